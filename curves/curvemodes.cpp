/*
 * Defines the two dialog mode globals, each starting at mode 1.
 */
#include "curves/curvemodes.h"

namespace rdx {

int OPCurve_Mode = 1;
int TemFuelCurve_Mode = 1;

} // namespace rdx
