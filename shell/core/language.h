#pragma once
// The language flag of the program. The user interface is written with
// English source texts in tr(); choosing Chinese installs the compiled
// Chinese translations of the tool and of Qt's own dialogs, choosing English
// removes them. Widgets that are alive when the flag changes receive a
// QEvent::LanguageChange and recaption themselves.
#include <QString>

namespace rdx {

enum class Language { Chinese, English };

Language language();
bool isChinese();
// "Chinese" or "English", as the flag is spelled.
QString languageFlag();
// Sets the flag and installs or removes the translators. Needs a
// QCoreApplication. Returns false when a Chinese translation could not be
// loaded (the flag is set all the same).
bool setLanguage(Language lang);

} // namespace rdx
