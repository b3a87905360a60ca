#include "cli/trace.h"

#include "cli/commands.h"
#include "link/controllerlink.h"

namespace rdx::cli {

namespace {
bool &traceFlag()
{
    static bool on = false;
    return on;
}
} // namespace

void setTraceEnabled(bool on) { traceFlag() = on; }
bool traceEnabled() { return traceFlag(); }

void traceLink(ControllerLink &link)
{
    // Once per link, however many set-up steps hand it over.
    if (!traceEnabled() || link.property("rdxTraced").toBool())
        return;
    link.setProperty("rdxTraced", true);
    QObject::connect(&link, &ControllerLink::transactionEnded, &link,
        [](const TransactionReport &r) { err() << "trace: " << reportLine(r) << Qt::endl; });
}

} // namespace rdx::cli
