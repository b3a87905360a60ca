#pragma once
// Editor modes of the two curve dialogs. The main window sets the mode
// immediately before it opens a dialog; the dialog reads it once, when it is
// constructed.
//
//   OPCurve_Mode       1 oil pressure sender (OilCurve, Edit_OilIn_Combo)
//                      2 auxiliary sensor 1 as pressure (AuxCurve, Edit_Aux1_Combo(1))
//   TemFuelCurve_Mode  1 engine temperature sender (TempCurve, Edit_TemIn_Combo)
//                      2 fuel level sender (FuelCurve, Edit_BA1In_Combo)
//                      5 auxiliary sensor 1 as temperature (AuxCurve)
//                      6 auxiliary sensor 1 as fuel level (AuxCurve)

namespace rdx {

extern int OPCurve_Mode;
extern int TemFuelCurve_Mode;

} // namespace rdx
