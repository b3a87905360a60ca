// The one parser of rdx450-cli: it finds the command's name on the command
// line, builds the command's options from the command table (its own, the
// link's it takes, --lang and --help), refuses anything else, checks the
// number of arguments and runs the command.
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "cli/trace.h"
#include "common/numbers.h"
#include "common/version.h"
#include "shell/core/language.h"

namespace rdx::cli {

namespace {

const QString kLang = QStringLiteral("lang");
const QString kHelp = QStringLiteral("help");

QCommandLineOption option(const OptionSpec &o)
{
    const QString name = QString::fromLatin1(o.name);
    const QString description = QString::fromUtf8(o.description);
    if (!o.value)
        return {name, description};
    return {name, description, QString::fromLatin1(o.value),
        o.defaultValue ? QString::fromLatin1(o.defaultValue) : QString()};
}

// --trace goes with the commands that send requests (not ports, which only opens).
bool takesTrace(const Command &c) { return c.port != PortUse::None && c.slave != SlaveUse::None; }

// The link's options in the order the help lists them, as the command takes them.
QList<OptionSpec> linkOptions(const Command &c)
{
    QList<OptionSpec> list;
    if (c.port != PortUse::None)
        list.append({"port", "DEVICE",
            c.port == PortUse::Optional && c.slave == SlaveUse::None
                ? "Only this serial device (a name without '/' is in /dev), or tcp://HOST:PORT."
                : "Serial device of the module (a name without '/' is in /dev), or tcp://HOST:PORT: a serial "
                  "device server in its raw TCP (transparent) mode."});
    switch (c.slave) {
    case SlaveUse::None:
        break;
    case SlaveUse::Module:
        list.append({"slave", "N", "Module address 1..254 (default 1)."});
        break;
    case SlaveUse::Configured:
        list.append({"slave", "N", "Address 1..254 the module answers at now (default: the configuration's)."});
        break;
    case SlaveUse::Any:
        list.append({"slave", "N", "Slave address 0..255 (default 1)."});
        break;
    case SlaveUse::Broadcast:
        list.append({"slave", "N", "Slave address 0..255 (default 0)."});
        break;
    }
    if (c.retries)
        list.append({"retries", "N", "Answer Retry to a failed write up to N times (default 0)."});
    if (takesTrace(c))
        list.append({"net-allowance", "MS",
            "Added to the time-outs (1000 ms read, 400 ms write) over tcp:// only (default 200)."});
    if (takesTrace(c))
        list.append({"trace", nullptr, "Print every transaction on the line (bytes both ways, outcome) on stderr."});
    return list;
}

void addOptions(QCommandLineParser &p, const Command &c)
{
    p.addOption({{QStringLiteral("h"), kHelp}, QStringLiteral("Show the arguments and options of this command.")});
    for (const OptionSpec &o : c.options)
        p.addOption(option(o));
    for (const OptionSpec &o : linkOptions(c))
        p.addOption(option(o));
    p.addOption({kLang, QStringLiteral("Language of texts: en or zh."), QStringLiteral("LANG"), QStringLiteral("en")});
    p.setApplicationDescription(QString::fromUtf8(c.summary));
}

QString usageLine(const Command &c)
{
    QString line = QStringLiteral("Usage: rdx450-cli %1 [options]").arg(QString::fromLatin1(c.name));
    if (*c.arguments)
        line += QLatin1Char(' ') + QString::fromLatin1(c.arguments);
    return line;
}

// Qt's help with the usage line naming the command.
QString commandHelp(const QCommandLineParser &p, const Command &c)
{
    QString text = p.helpText();
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    return usageLine(c) + (firstBreak < 0 ? QString(QLatin1Char('\n')) : text.mid(firstBreak));
}

void printProgramHelp()
{
    out() << "Usage: rdx450-cli COMMAND [options]\n"
             "Configuration files and the RDX450 module over Modbus RTU, from scripts and terminals.\n\n"
             "Commands:\n";
    for (const Command &c : commands())
        out() << "  " << QString::fromLatin1(c.name).leftJustified(14) << QString::fromUtf8(c.summary) << '\n';
    out() << "\nrdx450-cli COMMAND --help shows the arguments and options of a command.\n"
             "rdx450-cli --version prints the version.\n";
    out().flush();
}

// Options that take a value, whichever command they belong to: the command's
// name is the first word that is neither an option nor such an option's value.
bool takesValue(const QString &arg)
{
    if (!arg.startsWith(QLatin1String("--")) || arg.contains(QLatin1Char('=')))
        return false;
    const QString name = arg.mid(2);
    if (name == kLang)
        return true;
    for (const Command &c : commands()) {
        for (const OptionSpec &o : c.options)
            if (o.value && name == QLatin1String(o.name))
                return true;
        for (const OptionSpec &o : linkOptions(c))
            if (o.value && name == QLatin1String(o.name))
                return true;
    }
    return false;
}

bool applyLanguage(const QCommandLineParser &p)
{
    const QString lang = p.value(kLang);
    if (lang != QLatin1String("en") && lang != QLatin1String("zh")) {
        usage(QStringLiteral("--lang takes en or zh"));
        return false;
    }
    if (!setLanguage(lang == QLatin1String("zh") ? Language::Chinese : Language::English)) {
        // A build without Qt's Linguist tools carries no Chinese texts.
        err() << "rdx450-cli: this build has no Chinese interface; the texts stay English\n";
        err().flush();
    }
    return true;
}

int runWithOptions(const Command &c, QStringList args, int nameIndex)
{
    setUsageCommand(QString::fromLatin1(c.name));
    QCommandLineParser p;
    addOptions(p, c);
    args.removeAt(nameIndex);
    if (!p.parse(args))
        return usage(p.errorText());
    if (p.isSet(kHelp)) {
        out() << commandHelp(p, c);
        out().flush();
        return 0;
    }
    if (!applyLanguage(p))
        return 2;
    const QStringList arguments = p.positionalArguments();
    if (c.maxArguments >= 0 && arguments.size() > c.maxArguments)
        return usage(QStringLiteral("unexpected argument '%1'").arg(arguments.at(c.maxArguments)));
    setTraceEnabled(takesTrace(c) && p.isSet(QStringLiteral("trace")));
    return c.run(CommandLine(c, p, arguments));
}

} // namespace

bool CommandLine::intOption(const QString &name, int lo, int hi, int &value) const
{
    if (!isSet(name))
        return true;
    qint64 v = 0;
    if (!parseDecimal(this->value(name), v) || v < lo || v > hi) {
        usage(QStringLiteral("--%1 takes a whole number from %2 to %3").arg(name).arg(lo).arg(hi));
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

bool CommandLine::require(const QString &name, int &exitCode) const
{
    if (isSet(name))
        return true;
    exitCode = usage(QStringLiteral("--%1 is required").arg(name));
    return false;
}

bool CommandLine::refuse(const QStringList &names, const QString &what, int &exitCode) const
{
    for (const QString &name : names)
        if (isSet(name)) {
            exitCode = usage(QStringLiteral("--%1 does not go with %2").arg(name, what));
            return false;
        }
    return true;
}

int runCommandLine(const QStringList &args)
{
    int nameIndex = -1;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--")) {
            nameIndex = i + 1 < args.size() ? i + 1 : -1;
            break;
        }
        if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            if (takesValue(a))
                ++i;
            continue;
        }
        nameIndex = i;
        break;
    }
    if (nameIndex < 0) {
        const QStringList words = args.mid(1);
        if (words == QStringList{QStringLiteral("--version")}) {
            out() << "rdx450-cli " << RDX450_VERSION << '\n';
            out().flush();
            return 0;
        }
        if (words.contains(QLatin1String("--help")) || words.contains(QLatin1String("-h"))) {
            printProgramHelp();
            return 0;
        }
        return usage(QStringLiteral("no command given"));
    }
    const QString name = args.at(nameIndex);
    for (const Command &c : commands())
        if (name == QLatin1String(c.name))
            return runWithOptions(c, args, nameIndex);
    return usage(QStringLiteral("unknown command '%1'").arg(name));
}

} // namespace rdx::cli
