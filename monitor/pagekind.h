#pragma once
// The pages of the main window as the supervision logic knows them. Which
// page is shown decides whether the serial port is open and which timers run;
// the windows tell the logic the kind of the page they show, so the logic
// never depends on the order in which a window adds its tabs.
#include "config/editpages.h"

namespace rdx {

// The pages of the main window.
enum class MainPage { ConfigManager, EditConfig, RemoteSupervision, Setup, Adjust };

// "Engine  Run" and "Speed Control" show live readings and poll.
constexpr bool showsLiveReadings(EditPage page)
{
    return page == EditPage::EngineRun || page == EditPage::SpeedControl;
}

} // namespace rdx
