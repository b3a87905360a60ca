#pragma once
// Access levels. The password typed at login decides the level for the whole
// run: 1 operator, 2 technician, 3 engineer (the three lines of pw.dat), 4 and
// 5 superuser (the two master passwords); 0 means no password matched. The
// level decides which pages of the main window the user reaches.
#include <QList>
#include <QString>

namespace rdx {

enum AccessLevel : int {
    LevelNone = 0,
    LevelOperator = 1,
    LevelTechnician = 2,
    LevelEngineer = 3,
    LevelSuperuser1 = 4,
    LevelSuperuser2 = 5,
};

// What a level gets in the main window (page numbers of SSTab1).
struct LevelRules {
    int startPage;
    QList<int> hiddenPages;
    bool passwordGroup; // the "Change password" group on the Setup page
};
// Rules of levels 1..5; anything else gets the operator's rules, the most
// restrictive ones.
LevelRules levelRules(int level);

// The level's name as the "Access level" line shows it, in the current language.
QString levelName(int level);

} // namespace rdx
