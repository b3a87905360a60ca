// The GUI's memory over a day of supervision history: the main window on the
// built-in module simulator, on "Remote supervision" with its Events view and
// the Traffic window shown, fed a day's events and transactions at once
// (faster than real time: one event every 5 s, two transactions a second,
// one poll's worth of bytes each). The history keeps a bounded number of
// events and transactions, so the process's resident memory after the day
// must stay close to where it was once the window was up and warm.
#include "bench/benchrun.h"
#include "link/trafficlog.h"
#include "link/transactionreport.h"
#include "monitor/eventlog.h"
#include "monitor/events.h"
#include "monitor/pollcycle.h"
#include "shell/frmmain.h"
#include "shell/supervisionpage.h"
#include "sim/embeddedmodule.h"

#include <QApplication>
#include <QDateTime>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

using namespace rdx;
using namespace rdx::bench;

namespace {

// The process's resident memory now, in MiB.
double residentMiB()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

TransactionReport pollRead(const QDateTime &time, quint8 function, int answerBytes)
{
    TransactionReport r;
    r.time = time;
    r.slave = 1;
    r.function = function;
    r.request = QByteArray(8, '\x01');
    r.answer = QByteArray(answerBytes, '\x5a');
    r.answerMs = 110;
    return r;
}

// Feeds `seconds` of history from `start`: an alarm raised or cleared every
// 5 s (cycling over a few coils), a status and a coil read every second.
void feed(FrmMain &main, const QDateTime &start, int seconds)
{
    static const int kCoils[] = {8, 17, 24, 31};
    for (int s = 0; s < seconds; ++s) {
        const QDateTime t = start.addSecs(s);
        if (s % 5 == 0) {
            const int n = s / 5;
            main.events().add(
                makeEvent(t, n % 2 == 0 ? EventType::AlarmRaised : EventType::AlarmCleared, kCoils[(n / 2) % 4]));
        }
        main.trafficLog().add(pollRead(t, 3, 109));
        main.trafficLog().add(pollRead(t.addMSecs(200), 1, 15));
        if (s % 600 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QString error;
    std::unique_ptr<EmbeddedModule> simulator = EmbeddedModule::start(&error);
    if (!dir.isValid() || !simulator) {
        progress(QStringLiteral("eventbench: cannot start: %1").arg(error));
        return 1;
    }
    FrmMain main(FrmMain::Options{PortMap(QStringList{simulator->devicePath()}), DataPlaces(dir.path()), 3, nullptr});
    main.load();
    main.show();
    main.SSTab1()->setCurrentIndex(FrmMain::RemoteSupervision);
    main.poll().stopTimers();
    main.supervisionPage()->SSTab9()->setCurrentIndex(2); // "Events"
    main.showTraffic();
    QCoreApplication::processEvents();

    // Warm up: an hour of history, so that the views, the store's day file
    // and the allocator's pools are made before the start figure is taken.
    const QDateTime start = QDateTime::currentDateTime().addDays(-1);
    feed(main, start.addSecs(-3600), 3600);
    const double before = residentMiB();
    const int day = 86400;
    feed(main, start, day);
    const double after = residentMiB();
    progress(QStringLiteral("eventbench: %1 events kept, %2 transactions kept")
                 .arg(main.events().size())
                 .arg(main.trafficLog().reports().size()));
    const double growth = after - before;
    printRow(
        QStringLiteral("GUI memory growth over a day of history (17,280 events, 172,800 transactions, fed at once)"),
        mib(growth), mib(before) + QStringLiteral(" at start"), -1, QStringLiteral("<= 10 MiB"), growth <= 10.0);
    // The history is full now: a second day replaces what it keeps.
    feed(main, start.addDays(1), day);
    const double second = residentMiB() - after;
    printRow(QStringLiteral("GUI memory growth over a second day of history (the history full)"), mib(second),
        mib(after) + QStringLiteral(" after the first"), -1, QStringLiteral("<= 1 MiB"), second <= 1.0);
    return 0;
}
