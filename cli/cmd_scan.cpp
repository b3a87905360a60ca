// rdx450-cli scan: which addresses of the line answer. Every address of
// --from..--to gets the connection test of the supervision page with a short
// probe time-out (monitor/busscan.h); one line per address that answered,
// then a summary line. Ctrl-C or SIGTERM ends the scan after the probe under
// way, and what was found so far is printed all the same.
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "cli/livepolling.h"
#include "link/controllerlink.h"
#include "link/transactionreport.h"
#include "monitor/busscan.h"
#include "monitor/connectiontest.h"
#include "monitor/measurementdecode.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace rdx::cli {
namespace {

const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");
const QString kProbeTimeout = QStringLiteral("probe-timeout");
const QString kJson = QStringLiteral("json");

// What answered at an address, after the address: "RDX450  version 1.0",
// "answered, not an RDX450: exception 4 (server device failure)".
QString hitText(const ScanHit &hit)
{
    if (hit.kind == ScanHit::Kind::Module)
        return hit.moduleType + QStringLiteral("  ")
            + (hit.versionRead ? QStringLiteral("version ") + monitor::softwareVersionText(hit.version)
                               : QStringLiteral("version not read"));
    return QStringLiteral("answered, not an RDX450: ") + [&] {
        const int expected = monitor::kConnectionTest.answerLength;
        switch (hit.reason) {
        case ScanHit::Reason::Refused:
            return exceptionText(hit.exceptionCode, Wording::English);
        case ScanHit::Reason::BadCrc:
            return QStringLiteral("bad CRC");
        case ScanHit::Reason::WrongLength:
            return QStringLiteral("answer longer than %1 bytes").arg(expected);
        case ScanHit::Reason::Incomplete:
            return QStringLiteral("incomplete answer, %1 of %2 bytes").arg(hit.byteCount).arg(expected);
        case ScanHit::Reason::OtherAddress:
            return QStringLiteral("the answer names address %1").arg(hit.answeredAs);
        case ScanHit::Reason::None:
            break;
        }
        return QString();
    }();
}

QString plural(qsizetype n, const char *one, const char *many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

// "1 module found at 254 addresses in 23.4 s", with the other devices that
// answered and a scan that did not run to its end.
QString summary(const BusScan &scan, int total, double seconds, BusScan::Outcome outcome)
{
    const auto modules = std::count_if(
        scan.hits().begin(), scan.hits().end(), [](const ScanHit &h) { return h.kind == ScanHit::Kind::Module; });
    const qsizetype others = scan.hits().size() - modules;
    QString text
        = modules == 0 ? QStringLiteral("no module answered") : plural(modules, "module", "modules") + " found";
    text += QStringLiteral(" at %1 in %2 s").arg(plural(scan.probed(), "address", "addresses")).arg(seconds, 0, 'f', 1);
    if (others > 0)
        text += QStringLiteral("; %1 answered, not as an RDX450")
                    .arg(plural(others, "other address", "other addresses"));
    if (outcome == BusScan::Outcome::Cancelled)
        text += QStringLiteral(" (interrupted: %1 not probed)").arg(total - scan.probed());
    return text;
}

QJsonObject hitJson(const ScanHit &hit)
{
    QJsonObject o{{QStringLiteral("address"), hit.address}};
    if (hit.kind == ScanHit::Kind::Module) {
        o.insert(QStringLiteral("type"), hit.moduleType);
        o.insert(QStringLiteral("version"),
            hit.versionRead ? QJsonValue(monitor::softwareVersionText(hit.version)) : QJsonValue());
    } else {
        o.insert(QStringLiteral("type"), QJsonValue());
        o.insert(QStringLiteral("answer"), hitText(hit).section(QStringLiteral(": "), 1));
    }
    return o;
}

} // namespace

int runScan(const CommandLine &p)
{
    int from = BusScan::FirstAddress, to = BusScan::LastAddress, probeMs = BusScan::DefaultProbeTimeoutMs;
    if (!p.intOption(kFrom, BusScan::FirstAddress, BusScan::LastAddress, from)
        || !p.intOption(kTo, BusScan::FirstAddress, BusScan::LastAddress, to)
        || !p.intOption(kProbeTimeout, BusScan::MinProbeTimeoutMs, BusScan::MaxProbeTimeoutMs, probeMs))
        return 2;
    if (from > to)
        return usage(QStringLiteral("--from %1 is above --to %2").arg(from).arg(to));

    // Outlives the link: a signal while the port closes is still only noted.
    StopSignals stop;
    if (!stop.install())
        return fail(QStringLiteral("cannot watch for Ctrl-C"));
    ModuleLink m;
    if (int code = 0; !openLink(p, m, code))
        return code;

    BusScan scan(m.link);
    stop.setHandler([&scan] { scan.cancel(); });
    const bool json = p.isSet(kJson);
    const bool progress = progressWanted();
    const int total = to - from + 1;
    QObject::connect(&scan, &BusScan::probing, &scan, [&](int address, int done, int) {
        if (progress)
            err() << "\rprobing address " << address << " (" << done << " of " << total << " done)" << Qt::flush;
    });
    QObject::connect(&scan, &BusScan::found, &scan, [&](const ScanHit &hit) {
        if (progress)
            err() << "\r\033[K" << Qt::flush;
        if (!json)
            out() << hit.address << "  " << hitText(hit) << Qt::endl;
    });

    QElapsedTimer clock;
    clock.start();
    const BusScan::Outcome outcome = scan.run(from, to, probeMs);
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    stop.setHandler({});
    if (progress)
        err() << "\r\033[K" << Qt::flush;

    if (json) {
        QJsonArray found;
        for (const ScanHit &hit : scan.hits())
            found.append(hitJson(hit));
        const QJsonObject o{{QStringLiteral("from"), from}, {QStringLiteral("to"), to},
            {QStringLiteral("probeTimeoutMs"), probeMs}, {QStringLiteral("probed"), scan.probed()},
            {QStringLiteral("complete"), outcome == BusScan::Outcome::Completed},
            {QStringLiteral("seconds"), qRound(seconds * 10) / 10.0}, {QStringLiteral("found"), found}};
        out() << QJsonDocument(o).toJson(QJsonDocument::Compact) << '\n';
    } else {
        out() << summary(scan, total, seconds, outcome) << '\n';
    }
    if (outcome == BusScan::Outcome::LinkFailed)
        return fail(QStringLiteral("the scan stopped at address %1: %2")
                        .arg(from + scan.probed())
                        .arg(linkFailureText(m.link, monitor::kConnectionTest.answerLength)));
    return 0;
}

} // namespace rdx::cli
