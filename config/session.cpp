/*
 * Builds the factory state in the main window's order: settings, lists, defaults, curves.
 */
#include "config/session.h"

#include "config/configmodel.h"

namespace rdx {

void loadFactoryState(ConfigModel &model)
{
    model.applyWindowLoadSettings();
    model.fillLists();
    model.Stand_Value();
    model.StandCurve_Value();
}

} // namespace rdx
