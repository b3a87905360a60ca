#include "link/portaccess.h"

#include <QFile>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rdx {

bool deviceAccessDenied(const QString &device)
{
    const QByteArray path = QFile::encodeName(device);
    return ::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES;
}

DeviceOwnership deviceOwnership(const QString &device)
{
    DeviceOwnership o;
    struct stat st { };
    if (::stat(QFile::encodeName(device).constData(), &st) != 0)
        return o;
    o.known = true;
    const group *g = ::getgrgid(st.st_gid);
    o.group = g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid);
    o.groupMayUse = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    o.rootGroup = st.st_gid == 0;
    return o;
}

QString currentUserName()
{
    if (const passwd *pw = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? QStringLiteral("$USER") : user;
}

} // namespace rdx
