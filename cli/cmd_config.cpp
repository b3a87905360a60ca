// Configuration-file commands of rdx450-cli. They need no module: each starts
// from the factory state the main window starts from and works through the
// same model and file code as the "Config Manager" page.
#include "cli/commands.h"
#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/curvecells.h"
#include "config/paramtable.h"
#include "config/registers.h"
#include "config/session.h"

#include <QFileInfo>

using namespace rdx;
using namespace rdx::cli;

namespace {

const QString outOption = QStringLiteral("out");

bool parseWithOut(QCommandLineParser &p, const QStringList &args, int &exitCode)
{
    addCommonOptions(p);
    p.addOption({outOption, QStringLiteral("Configuration file to write."), QStringLiteral("FILE")});
    return parse(p, args, exitCode);
}

// Loads a file into a model in its factory state; reports a failure and returns its exit code, or 0.
int loadInto(ConfigModel &model, const QString &path)
{
    const Outcome outcome = loadConfigFile(model, path);
    if (outcome == Outcome::WrongFile)
        return fail(wrongFileText());
    return outcome == Outcome::Done ? 0 : fail(fileOutcomeText(outcome, path));
}

int save(const ConfigModel &model, const QString &path)
{
    const ConfigSave saved = saveConfigFile(model, path);
    return saved.outcome == Outcome::Done ? 0 : fail(saveOutcomeText(saved, path));
}

int runDefaults(const QStringList &args)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Writes the factory-default configuration file."));
    int code = 0;
    if (!parseWithOut(p, args, code))
        return code;
    if (!p.isSet(outOption))
        return usage(QStringLiteral("defaults needs --out FILE"));
    ConfigModel model;
    loadFactoryState(model);
    return save(model, p.value(outOption));
}

int runResave(const QStringList &args)
{
    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Loads a configuration file over the factory defaults and saves it again."));
    p.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("Configuration file to load."));
    int code = 0;
    if (!parseWithOut(p, args, code))
        return code;
    const QStringList pos = p.positionalArguments();
    if (pos.size() != 2 || !p.isSet(outOption))
        return usage(QStringLiteral("resave needs IN.Tqv and --out OUT.Tqv"));
    ConfigModel model;
    loadFactoryState(model);
    if (const int rc = loadInto(model, pos.at(1)))
        return rc;
    return save(model, p.value(outOption));
}

QString checkText(int v) { return v ? QStringLiteral("checked") : QStringLiteral("unchecked"); }

// One line: register, control, the value the control holds, what the editor shows.
void line(int reg, const QString &control, const QString &value, const QString &shown)
{
    out() << reg << '\t' << control << '\t' << value << '\t' << shown << '\n';
}

void showRegister(const ConfigModel &model, int reg)
{
    if (const std::optional<CurveCell> cell = curveCell(reg)) { // named by its table: the register and the cell
        const SenderCurveTable &t = model.curves()[cell->table];
        qint64 v = 0;
        model.encodeRegister(reg, v);
        line(reg, curveTableName(cell->table), QString::number(v),
            cell->resistance ? t.ohms(cell->point, 1) : t.value(cell->point, 1));
        return;
    }
    const QList<const ParamDef *> rows = paramsForRegister(reg);
    const ParamDef &first = *rows.first();
    if (first.kind == ControlKind::Option) { // one line for the selected option of the group
        for (const ParamDef *row : rows)
            if (model.value(row->id) == 1) {
                line(reg, QString::fromLatin1(row->name), QStringLiteral("1"), paramCaption(*row));
                return;
            }
        line(reg, QString::fromLatin1(first.name), QStringLiteral("0"), QString());
        return;
    }
    for (const ParamDef *row : rows) {
        const QString name = QString::fromLatin1(row->name);
        const Param p = row->id;
        switch (row->kind) {
        case ControlKind::TextBox:
            line(reg, name, model.text(p), model.text(p));
            break;
        case ControlKind::List:
            line(reg, name, QString::number(model.value(p)), model.text(p));
            break;
        case ControlKind::Check:
            line(reg, name, QString::number(model.value(p)), checkText(model.value(p)));
            break;
        case ControlKind::ScrollBar:
        case ControlKind::UpDown: {
            const QString label = row->valueLabel ? model.labelText(QString::fromLatin1(row->valueLabel))
                                                  : QString::number(model.value(p));
            line(reg, name, QString::number(model.value(p)), label);
            break;
        }
        case ControlKind::Option:
            break;
        }
    }
}

int runShow(const QStringList &args)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Loads a configuration file over the factory defaults and prints every register-carried parameter: "
        "register, control, value, shown text (tab-separated)."));
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Configuration file (*.Tqv)."));
    addCommonOptions(p);
    int code = 0;
    if (!parse(p, args, code))
        return code;
    const QStringList pos = p.positionalArguments();
    if (pos.size() != 2)
        return usage(QStringLiteral("show needs one configuration file"));
    ConfigModel model;
    loadFactoryState(model);
    if (const int rc = loadInto(model, pos.at(1)))
        return rc;
    for (int reg = ConfigFirstRegister; reg <= ConfigLastRegister; ++reg)
        if (!isFreeRegister(reg))
            showRegister(model, reg);
    out().flush();
    return 0;
}

Registrar regDefaults({"defaults", "Write the factory-default configuration file (--out FILE).", runDefaults});
Registrar regShow({"show", "Print the parameters of a configuration file.", runShow});
Registrar regResave({"resave", "Load a configuration file and save it again (--out FILE).", runResave});

} // namespace
