#pragma once
// Qt's own file dialog shows the size and the date of each file in the
// system's locale, whatever the program's default locale is. Installed once,
// this makes every file dialog of the program show them in the default
// locale (the one that follows the language chosen at login) instead.
namespace rdx {

void followDefaultLocaleInFileDialogs();

} // namespace rdx
