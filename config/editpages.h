#pragma once
// The inner pages of "Edit Config" by what they hold. The page layout
// (config/pagelayout.h) gives each its place among the tabs; the logic names
// a page by its kind, never by a tab index.
namespace rdx {

enum class EditPage { Module, Misc, InputsOutputs, Timers, Threshold, EngineRun, Maintenance, SpeedControl };

} // namespace rdx
