// rdx450-cli: scripting and diagnostics over the same code paths as the GUI.
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "cli/trace.h"
#include "config/configfile.h"
#include "shell/core/language.h"

#include <QCoreApplication>
#include <cstdio>

namespace rdx::cli {

namespace {
QList<Command> &registry()
{
    static QList<Command> r;
    return r;
}
} // namespace

void registerCommand(const Command &c) { registry().append(c); }
const QList<Command> &commands() { return registry(); }

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

int fail(const QString &message)
{
    out().flush();
    err() << "rdx450-cli: " << message << Qt::endl;
    return 1;
}

int usage(const QString &message)
{
    out().flush();
    err() << "rdx450-cli: " << message << " (see rdx450-cli --help)" << Qt::endl;
    return 2;
}

void addCommonOptions(QCommandLineParser &p)
{
    p.addHelpOption();
    p.addOption({kPort, QStringLiteral("Serial device of the module."), QStringLiteral("DEVICE")});
    p.addOption({kSlave, QStringLiteral("Slave address (module address)."), QStringLiteral("N")});
    p.addOption({QStringLiteral("retries"), QStringLiteral("Answer Retry to a failed write up to N times."),
        QStringLiteral("N")});
    p.addOption({QStringLiteral("trace"),
        QStringLiteral("Print every transaction on the line (bytes both ways, outcome) on stderr.")});
    p.addOption({QStringLiteral("lang"), QStringLiteral("Language of texts: en or zh."), QStringLiteral("LANG"),
        QStringLiteral("en")});
}

bool parse(QCommandLineParser &p, const QStringList &args, int &exitCode)
{
    if (!p.parse(args)) {
        exitCode = usage(p.errorText());
        return false;
    }
    if (p.isSet(QStringLiteral("help"))) {
        out() << p.helpText();
        out().flush();
        exitCode = 0;
        return false;
    }
    const QString lang = p.value(QStringLiteral("lang"));
    if (lang != QLatin1String("en") && lang != QLatin1String("zh")) {
        exitCode = usage(QStringLiteral("--lang takes en or zh"));
        return false;
    }
    if (!setLanguage(lang == QLatin1String("zh") ? Language::Chinese : Language::English)) {
        // A build without Qt's Linguist tools carries no Chinese texts.
        err() << "rdx450-cli: this build has no Chinese interface; the texts stay English\n";
        err().flush();
    }
    return true;
}

bool intOption(const QCommandLineParser &p, const QString &name, int lo, int hi, int &value)
{
    if (!p.isSet(name))
        return true;
    qint64 v = 0;
    if (!parseDecimal(p.value(name), v) || v < lo || v > hi) {
        usage(QStringLiteral("--%1 takes a whole number from %2 to %3").arg(name).arg(lo).arg(hi));
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

bool parseDecimal(const QString &text, qint64 &value)
{
    const QString t = text.trimmed();
    const int digitsFrom = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (t.size() <= digitsFrom || t.size() - digitsFrom > 12)
        return false;
    for (int i = digitsFrom; i < t.size(); ++i)
        if (t.at(i) < QLatin1Char('0') || t.at(i) > QLatin1Char('9'))
            return false;
    bool ok = false;
    value = t.toLongLong(&ok, 10);
    return ok;
}

} // namespace rdx::cli

using namespace rdx::cli;

static void printHelp()
{
    out() << "Usage: rdx450-cli [--port DEVICE] COMMAND [options]\n\nCommands:\n";
    for (const Command &c : commands())
        out() << "  " << QString::fromLatin1(c.name).leftJustified(14) << c.summary << '\n';
    out() << "\nrdx450-cli COMMAND --help shows the options of a command.\n";
    out().flush();
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rdx450-cli"));
    rdx::setLanguage(rdx::Language::English);
    const QStringList args = QCoreApplication::arguments();
    setTraceEnabled(args.contains(QStringLiteral("--trace")));

    // The command is the first word that is neither an option nor the value
    // of an option that takes one.
    static const QStringList valued = {"--port", "--slave", "--retries", "--lang", "--out", "--function", "--address",
        "--count", "--value", "--coil", "--level", "--data-dir", "--hours", "--minutes", "--kwh", "--seconds", "--row",
        "--target", "--default"};
    QString name;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a.startsWith(QLatin1Char('-'))) {
            if (valued.contains(a))
                ++i;
            continue;
        }
        name = a;
        break;
    }
    if (name.isEmpty()) {
        if (args.contains("--help") || args.contains("-h")) {
            printHelp();
            return 0;
        }
        return usage(QStringLiteral("no command given"));
    }
    for (const Command &c : commands())
        if (name == QLatin1String(c.name))
            return c.run(args);
    return usage(QStringLiteral("unknown command '%1'").arg(name));
}
