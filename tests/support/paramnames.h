#pragma once
// Tests that build a parameter's objectName (indexed controls in a loop, a
// name taken from a widget) resolve it here; a name that is no parameter
// stops the test program at once instead of reading a silent default.
#include "config/paramids.h"

#include <QString>
#include <QtGlobal>

namespace rdx::test {

inline Param paramNamed(const QString &name)
{
    const std::optional<Param> p = paramId(name);
    if (!p)
        qFatal("no parameter named %s", qPrintable(name));
    return *p;
}

} // namespace rdx::test
