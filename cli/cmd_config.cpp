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

} // namespace

int rdx::cli::runDefaults(const CommandLine &p)
{
    if (!p.isSet(outOption))
        return usage(QStringLiteral("defaults needs --out FILE"));
    ConfigModel model;
    loadFactoryState(model);
    return save(model, p.value(outOption));
}

int rdx::cli::runResave(const CommandLine &p)
{
    const QStringList pos = p.arguments();
    if (pos.size() != 1 || !p.isSet(outOption))
        return usage(QStringLiteral("resave needs IN.Tqv and --out OUT.Tqv"));
    ConfigModel model;
    loadFactoryState(model);
    if (const int rc = loadInto(model, pos.at(0)))
        return rc;
    return save(model, p.value(outOption));
}

namespace {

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

} // namespace

int rdx::cli::runShow(const CommandLine &p)
{
    const QStringList pos = p.arguments();
    if (pos.size() != 1)
        return usage(QStringLiteral("show needs one configuration file"));
    ConfigModel model;
    loadFactoryState(model);
    if (const int rc = loadInto(model, pos.at(0)))
        return rc;
    for (int reg = ConfigFirstRegister; reg <= ConfigLastRegister; ++reg)
        if (!isFreeRegister(reg))
            showRegister(model, reg);
    out().flush();
    return 0;
}
