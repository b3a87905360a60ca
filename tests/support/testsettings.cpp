#include "support/testsettings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace rdx::test {

void useTemporarySettings()
{
    static QTemporaryDir dir;
    QStandardPaths::setTestModeEnabled(true);
    for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, dir.path());
}

} // namespace rdx::test
