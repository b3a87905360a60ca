#include "shell/accesslevel.h"

#include <QCoreApplication>

namespace rdx {

namespace {
// One row per level 1..5.
const LevelRules kRules[] = {
    {2, {0, 1, 4}, false}, // operator: watch the module and pick the port only
    {0, {4}, false},       // technician
    {0, {4}, true},        // engineer
    {0, {4}, true},        // superuser (first master password)
    {0, {}, true},         // superuser (second master password): calibration too
};

const char *const kNames[] = {
    "",
    QT_TRANSLATE_NOOP("AccessLevel", "operator"),
    QT_TRANSLATE_NOOP("AccessLevel", "Technician"),
    QT_TRANSLATE_NOOP("AccessLevel", "Engineer"),
    QT_TRANSLATE_NOOP("AccessLevel", "Superuser"),
    QT_TRANSLATE_NOOP("AccessLevel", "Superuser"),
};
} // namespace

LevelRules levelRules(int level)
{
    if (level < LevelOperator || level > LevelSuperuser2)
        level = LevelOperator;
    return kRules[level - 1];
}

QString levelName(int level)
{
    if (level < LevelOperator || level > LevelSuperuser2)
        return QString();
    return QCoreApplication::translate("AccessLevel", kNames[level]);
}

} // namespace rdx
