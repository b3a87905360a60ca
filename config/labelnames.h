#pragma once
// Names of the labels and other widgets the configuration model writes or
// shows and hides that are not the value or bound labels of a parameter row.
// The model keys its label texts by these objectNames; the editor finds the
// widgets by them.
#include <QLatin1String>

namespace rdx::labels {

inline constexpr QLatin1String OvercurrentTrip("OICurrent_Trip_Label");
inline constexpr QLatin1String AddressCurrent("Soft_ADDR_Label(0)");
inline constexpr QLatin1String AddressSetting("Soft_ADDR_Label(1)");
inline constexpr QLatin1String FileLoad("FileLoad_Label");
inline constexpr QLatin1String Module("Module_Label");
inline constexpr QLatin1String ModuleState("Label55(0)");
inline constexpr QLatin1String HighWaterLow("ADJ_Label(118)");
inline constexpr QLatin1String HighWaterHigh("ADJ_Label(121)");
inline constexpr QLatin1String MaintenanceHours("RunText(5)");
// The caption labels of the three crank-disconnect rows.
inline constexpr QLatin1String CrankFrequencyCaption("Label2(69)");
inline constexpr QLatin1String CrankPickupCaption("Label2(121)");
inline constexpr QLatin1String CrankPressureCaption("Label2(70)");
// The curve button of the auxiliary sender (enabled with the sensor).
inline constexpr QLatin1String AuxCurveButton("Aux1_Command");

} // namespace rdx::labels
