/*
 * Maps identifiers to objectNames through paramName, and objectNames back to identifiers through a
 * name hash that is built from ParamNames on the first lookup and kept for later calls.
 */
#include "config/paramids.h"

#include <QHash>

namespace rdx {

QString paramObjectName(Param p) { return QString::fromLatin1(paramName(p)); }

std::optional<Param> paramId(const QString &name)
{
    static const QHash<QString, Param> index = [] {
        QHash<QString, Param> h;
        for (int i = 0; i < ParamCount; ++i)
            h.insert(QString::fromLatin1(ParamNames[i]), Param(i));
        return h;
    }();
    const auto it = index.constFind(name);
    if (it == index.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace rdx
