#include "cli/linksetup.h"

#include "cli/commands.h"
#include "cli/trace.h"
#include "config/configmodel.h"
#include "link/controllerlink.h"
#include "link/serialports.h"
#include "monitor/pollcycle.h"

namespace rdx::cli {

QString ModuleLink::device() const { return link.portMap().device(1); }

namespace {

// The range of --slave and the address without it.
struct SlaveRange {
    int lo, hi, fallback;
};

SlaveRange slaveRange(SlaveUse use)
{
    switch (use) {
    case SlaveUse::Module:
        return {1, 254, 1};
    case SlaveUse::Configured:
        return {1, 254, 0};
    case SlaveUse::Any:
        return {0, 255, 1};
    case SlaveUse::Broadcast:
        return {0, 255, 0};
    case SlaveUse::None:
        break;
    }
    return {0, 0, 0};
}

} // namespace

bool setUpLink(const CommandLine &cl, ModuleLink &m, int &exitCode)
{
    const Command &c = cl.command();
    const SlaveRange range = slaveRange(c.slave);
    m.slave = range.fallback;
    int retries = 0;
    int allowance = ControllerLink::DefaultNetworkAllowanceMs;
    if ((c.slave != SlaveUse::None && !cl.intOption(kSlave, range.lo, range.hi, m.slave))
        || (c.retries && !cl.intOption(kRetries, 0, 1000, retries))
        || (c.slave != SlaveUse::None && !cl.intOption(kNetAllowance, 0, 60000, allowance))) {
        exitCode = 2;
        return false;
    }
    PortMap map;
    if (!portOption(cl, map, exitCode))
        return false;
    m.prompt.setRetries(retries);
    m.link.setNetworkAllowance(allowance);
    m.link.setPortMap(map);
    m.link.setSelectedEntry(map.entryName(1));
    traceLink(m.link);
    return true;
}

QString openFailureText(const ControllerLink &link)
{
    // The port's own error already names the device, as do the words of a
    // connection that did not come about.
    if (link.lastFailure() == ControllerLink::Failure::OpenFailed || link.isNetworkPort())
        return linkFailureText(link);
    return QStringLiteral("cannot open %1: %2").arg(link.portMap().device(1), linkFailureText(link));
}

bool openLink(const CommandLine &cl, ModuleLink &m, int &exitCode)
{
    if (!setUpLink(cl, m, exitCode))
        return false;
    if (!m.link.openPort()) {
        exitCode = fail(openFailureText(m.link));
        return false;
    }
    return true;
}

void applySlave(ConfigModel &model, int slave, bool keepSetting)
{
    if (slave == 0)
        return;
    const Param current = Param::Soft_Addr_HScroll_0;
    const Param setting = Param::Soft_Addr_HScroll_1;
    const int configured = model.value(setting);
    model.setValue(current, slave);
    if (keepSetting)
        model.setValue(setting, configured);
}

void enterLivePage(PollCycle &poll, int slave)
{
    poll.setModuleAddress(slave);
    poll.pageChanged(MainPage::RemoteSupervision);
    poll.stopTimers();
}

bool enterSupervision(PollCycle &poll, const ControllerLink &link, int slave, int &exitCode)
{
    enterLivePage(poll, slave);
    if (!poll.linkLost())
        return true;
    exitCode = fail(noAnswerText(link, slave));
    return false;
}

QString noAnswerText(const ControllerLink &link, int slave)
{
    // A module that answers with an exception is there, and says no.
    if (link.lastFailure() == ControllerLink::Failure::Refused)
        return QStringLiteral("the module at address %1 on %2 refused the request: %3")
            .arg(slave)
            .arg(link.portMap().device(1), exceptionText(link.lastAnswerFault().exceptionCode, Wording::English));
    // The line or the connection itself failed: that is the news, not the module.
    switch (link.lastFailure()) {
    case ControllerLink::Failure::DeviceGone:
    case ControllerLink::Failure::ConnectionLost:
    case ControllerLink::Failure::LineBusy:
        return QStringLiteral("no answer from address %1: %2").arg(slave).arg(linkFailureText(link, 0));
    default:
        break;
    }
    return QStringLiteral("the module does not answer at address %1 on %2").arg(slave).arg(link.portMap().device(1));
}

} // namespace rdx::cli
