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
    if (!traceEnabled())
        return;
    QObject::connect(&link, &ControllerLink::transactionEnded, &link,
        [](const TransactionReport &r) { err() << "trace: " << reportLine(r) << Qt::endl; });
}

} // namespace rdx::cli
