// The configuration part of the report, read from the editor's page layout
// (config/pagelayout.h): one heading per page and inner page, one table per
// frame, one row per line, in the editor's order and words; a line of several
// parameters keeps them side by side, as the editor does. Rows nothing
// ever shows (the mains thresholds) stay out, as they do in the editor; rows
// a selection hides or disables are listed and marked as not in use.
#include "common/numbers.h"
#include "config/configmodel.h"
#include "config/pagelayout.h"
#include "config/paramplaces.h"
#include "config/paramtable.h"
#include "report/htmlparts.h"

namespace rdx::report {

namespace {

QString layoutText(const char *text, const char *comment = nullptr)
{
    return text ? QCoreApplication::translate("ParamPlace", text, comment) : QString();
}

QString latin(const char *s) { return QString::fromLatin1(s); }

// The value of a control as the editor shows it: a scroll bar's value label,
// a list's selected entry, a box's number with its unit, a check box or an
// option by its state.
QString shownValue(const ConfigModel &m, const layout::Cell &cell)
{
    const ParamDef &def = paramDef(cell.param);
    const Param p = cell.param;
    switch (def.kind) {
    case ControlKind::ScrollBar: {
        const QString label = def.valueLabel ? m.labelText(latin(def.valueLabel)) : QString();
        if (def.rule.kind == RuleKind::Overcurrent && !label.contains(QLatin1Char('%')))
            return overcurrentLabelText(m.value(p), leadingNumber(m.text(Param::Gen_FullLoad_Text)));
        return label.isEmpty() ? QString::number(m.value(p)) : label;
    }
    case ControlKind::List:
        return m.value(p) < 0 ? tr("(no selection)") : m.text(p);
    case ControlKind::Check:
        return m.value(p) ? tr("Checked") : tr("Unchecked");
    case ControlKind::Option:
        return m.value(p) ? tr("Selected") : tr("Not selected");
    case ControlKind::UpDown:
    case ControlKind::TextBox: {
        const QString number = def.kind == ControlKind::UpDown
            ? (def.displayBox ? m.labelText(latin(def.displayBox)) : QString::number(m.value(p)))
            : m.text(p);
        const QString unit = layoutText(cell.text, cell.textComment);
        return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
    }
    }
    return QString::number(m.value(p));
}

bool inUse(const ConfigModel &m, Param p) { return m.isVisible(p) && m.isEnabled(p); }

// A value cell, marked with the control it shows.
QString valueCell(const ConfigModel &m, const layout::Cell &cell)
{
    QString text = esc(shownValue(m, cell));
    QString cls = QStringLiteral("v");
    if (!inUse(m, cell.param)) {
        text += QStringLiteral(" <span class=\"off\">(%1)</span>").arg(esc(tr("not in use")));
        cls += QStringLiteral(" inactive");
    }
    return QStringLiteral("<td class=\"%1\" data-param=\"%2\">%3</td>")
        .arg(cls, esc(paramObjectName(cell.param)), text);
}

QString captionCell(const QString &caption) { return QStringLiteral("<td class=\"c\">%1</td>").arg(esc(caption)); }

// The caption a line shows in its first column, as the editor writes it.
QString lineCaption(const layout::Line &line)
{
    QString text;
    if (line.caption)
        text = layoutText(line.caption, line.captionComment);
    else if (line.captionFromParam && !line.cells.isEmpty() && line.cells.first().kind == layout::CellKind::Param)
        text = paramCaption(paramDef(line.cells.first().param));
    if (line.captionArg >= 0)
        text = text.arg(line.captionArg);
    return text;
}

// The parameters of a line that the editor can show (rows nothing ever
// shows stay out).
QList<const layout::Cell *> shownCells(const layout::Line &line)
{
    QList<const layout::Cell *> cells;
    for (const layout::Cell &cell : line.cells)
        if (cell.kind == layout::CellKind::Param && !paramDef(cell.param).hidden)
            cells << &cell;
    return cells;
}

// A check box or option captions itself; any other line's caption is its
// first column.
QString rowCaption(const layout::Line &line, const layout::Cell &first)
{
    const ParamDef &def = paramDef(first.param);
    if (def.kind == ControlKind::Check || def.kind == ControlKind::Option)
        return first.text ? layoutText(first.text, first.textComment) : paramCaption(def);
    return lineCaption(line);
}

// One table per frame, one row per line: the line's caption, then the value
// of each of its parameters (the digital inputs under their column headings,
// the auxiliary sensor's kind and sender type side by side).
QString frameTable(const ConfigModel &m, const layout::Frame &frame)
{
    int width = 1; // value columns
    for (const layout::Line &line : frame.lines)
        width = qMax(width, int(shownCells(line).size()));
    QStringList rows;
    for (const layout::Line &line : frame.lines) {
        const QList<const layout::Cell *> cells = shownCells(line);
        if (cells.isEmpty()) {
            for (const layout::Cell &cell : line.cells)
                if (cell.kind == layout::CellKind::Note)
                    rows << QStringLiteral("<tr><td class=\"note\" colspan=\"%1\">%2</td></tr>")
                                .arg(width + 1)
                                .arg(esc(layoutText(cell.text, cell.textComment)));
            continue;
        }
        QString r = captionCell(rowCaption(line, *cells.first()));
        for (const layout::Cell *cell : cells)
            r += valueCell(m, *cell);
        for (int i = int(cells.size()); i < width; ++i)
            r += QStringLiteral("<td></td>");
        rows << QStringLiteral("<tr>%1</tr>").arg(r);
    }
    if (rows.isEmpty())
        return QString(); // a frame of rows nothing shows
    QStringList headings;
    if (!frame.headers.isEmpty()) {
        headings << QString();
        for (const char *h : frame.headers)
            headings << layoutText(h);
    } else {
        headings << tr("Parameter") << tr("Value");
        while (headings.size() < width + 1)
            headings << QString();
    }
    const QString caption = layoutText(frame.caption, frame.captionComment).trimmed();
    const QString heading = caption.isEmpty() ? QString() : QStringLiteral("<h4>%1</h4>").arg(esc(caption));
    return block(heading + table(headings, rows, QStringLiteral("params")));
}

QString pageBody(const ConfigModel &m, const layout::Page &page, const ModuleSnapshot *module, int level)
{
    QString html;
    for (const layout::Page &sub : page.subPages)
        html += QStringLiteral("<h%1>%2</h%1>\n").arg(level + 1).arg(esc(layoutText(sub.caption).trimmed()))
            + pageBody(m, sub, module, level + 1);
    for (const layout::Frame &frame : page.frames)
        html += frameTable(m, frame);
    if (page.kind == EditPage::EngineRun && page.frames.isEmpty() && level == 2)
        html += countersBlock(module);
    return html;
}

} // namespace

QString configSection(const ConfigModel &config, const ModuleSnapshot *module)
{
    QString html = QStringLiteral("<section class=\"config\"><h1>%1</h1>\n").arg(esc(tr("Configuration")));
    for (const layout::Page &page : layout::editorPages())
        html += QStringLiteral("<h2>%1</h2>\n").arg(esc(layoutText(page.caption).trimmed()))
            + pageBody(config, page, module, 2);
    return html + QStringLiteral("</section>\n");
}

} // namespace rdx::report
