#include "cli/linksetup.h"

#include "cli/commands.h"
#include "cli/trace.h"
#include "config/configmodel.h"
#include "link/controllerlink.h"
#include "link/serialports.h"
#include "monitor/pollcycle.h"

#include <QTimer>

namespace rdx::cli {

bool setUpLink(const QCommandLineParser &p, ControllerLink &link, int &exitCode)
{
    PortMap map;
    if (!portOption(p, map, exitCode))
        return false;
    link.setPortMap(map);
    link.setSelectedEntry(map.entryName(1));
    traceLink(link);
    return true;
}

bool slaveOption(const QCommandLineParser &p, int &slave, int &exitCode)
{
    slave = 0;
    if (intOption(p, kSlave, 1, 254, slave))
        return true;
    exitCode = 2;
    return false;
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

bool openLink(const QCommandLineParser &p, ControllerLink &link, int &exitCode)
{
    if (!setUpLink(p, link, exitCode))
        return false;
    if (!link.openPort()) {
        exitCode = fail(QStringLiteral("cannot open %1: %2").arg(link.portMap().device(1), linkFailureText(link)));
        return false;
    }
    return true;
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

bool onlyOptionsWithPort(const QCommandLineParser &p, int &exitCode)
{
    if (p.positionalArguments().size() > 1)
        exitCode = usage(QStringLiteral("unexpected argument '%1'").arg(p.positionalArguments().at(1)));
    else if (!p.isSet(kPort))
        exitCode = usage(QStringLiteral("--port is required"));
    else
        return true;
    return false;
}

QString noAnswerText(const ControllerLink &link, int slave)
{
    // A module that answers with an exception is there, and says no.
    if (link.lastFailure() == ControllerLink::Failure::Refused)
        return QStringLiteral("the module at address %1 on %2 refused the request: %3")
            .arg(slave)
            .arg(link.portMap().device(1), exceptionText(link.lastAnswerFault().exceptionCode, Wording::English));
    return QStringLiteral("the module does not answer at address %1 on %2").arg(slave).arg(link.portMap().device(1));
}

} // namespace rdx::cli
