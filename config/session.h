#pragma once
// The configuration state the main window starts from, shared by the GUI and
// the command line so both begin from the same factory state.
namespace rdx {

class ConfigModel;

// In the order of the main window's loading: the window's own settings
// (voltage maxima 620), the list filling in the current language, the
// factory defaults (Stand_Value) and the standard sender curves.
void loadFactoryState(ConfigModel &model);

} // namespace rdx
