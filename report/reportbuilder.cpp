// Assembles the commissioning report: the styles, the header, then the
// sections in the order a reader checks a set (configuration, curves,
// calibration, module readings, differences from a reference).
#include "report/reportbuilder.h"

#include "common/version.h"
#include "config/compare.h"
#include "config/configmodel.h"
#include "report/htmlparts.h"
#include "report/modulesnapshot.h"

namespace rdx::report {

namespace {

// A4 portrait for print: every block (a heading with its table) stays on one
// page, a table's heading row repeats when a long table has to go on, and
// the page margins carry the header line and the page number.
const char *const kStyle = R"(
body { font-family: "Noto Sans", "DejaVu Sans", "Noto Sans CJK SC", "WenQuanYi Micro Hei", sans-serif;
       font-size: 10pt; color: #111; margin: 16px; }
h1 { font-size: 15pt; border-bottom: 2px solid #1f5fa8; margin: 18px 0 6px; break-after: avoid; }
h2 { font-size: 13pt; margin: 14px 0 4px; color: #1f5fa8; break-after: avoid; }
h3 { font-size: 11.5pt; margin: 10px 0 4px; break-after: avoid; }
h4 { font-size: 10.5pt; margin: 8px 0 3px; break-after: avoid; }
table { border-collapse: collapse; margin: 2px 0 8px; page-break-inside: avoid; break-inside: avoid; }
thead { display: table-header-group; }
tr { page-break-inside: avoid; break-inside: avoid; }
th, td { border: 1px solid #bbb; padding: 2px 6px; text-align: left; vertical-align: top; }
th { background: #e8eef6; }
table.side, table.side > tbody > tr > td { border: none; padding: 0 12px 0 0; }
table.header td { border: none; padding: 1px 12px 1px 0; }
td.c { min-width: 16em; }
td.inactive { color: #777; }
span.off { font-size: 8.5pt; }
td.note, p.note { color: #444; font-style: italic; }
.keep { page-break-inside: avoid; break-inside: avoid; }
@media print { body { margin: 0; } }
)";

// The page margins of a printed page: the header line at the top, the page
// number at the bottom (CSS strings: quotes, backslashes and '<' escaped).
QString pageRules(const ReportInput &in)
{
    // Turns any text into a quoted CSS string. Backslashes are doubled before quotes are escaped,
    // so the backslashes added for quotes are not doubled again. A newline becomes a space because
    // a CSS string cannot hold a raw one.
    auto cssString = [](QString s) {
        s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        s.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The space after the hex escape ends it, so a hex digit that follows the '<' is not read
        // as part of the escape.
        s.replace(QLatin1Char('<'), QStringLiteral("\\3c ")); // never "</style>" inside the style
        return QLatin1Char('"') + s + QLatin1Char('"');
    };
    QString counter;
    // "Page %1 of %2" with the counters in place of the numbers.
    const QString text = tr("Page %1 of %2");
    // Example: for "Page %1 of %2", first is 5 and second is 11, giving "Page " counter(page) " of
    // " counter(pages) "".
    const int first = text.indexOf(QStringLiteral("%1")), second = text.indexOf(QStringLiteral("%2"));
    if (first >= 0 && second > first)
        counter = cssString(text.left(first)) + QStringLiteral(" counter(page) ")
            + cssString(text.mid(first + 2, second - first - 2)) + QStringLiteral(" counter(pages) ")
            + cssString(text.mid(second + 2));
    else
        counter = QStringLiteral("counter(page)");
    return QStringLiteral("@page { size: A4 portrait; margin: 18mm 14mm 16mm 14mm;\n"
                          "  @top-center { content: %1; font-size: 8pt; color: #444; }\n"
                          "  @bottom-center { content: %2; font-size: 8pt; } }\n")
        .arg(cssString(pageHeaderText(in)), counter);
}

QString headerTable(const ReportInput &in)
{
    // Null when no module is connected, so every read of m is guarded.
    const ModuleSnapshot *m = in.module;
    // The module type comes from the connected module's label when it has one, else from the
    // configuration, and the row shows "RDX450" when both are empty.
    const QString type = m && !m->item(DisplayId::ModInf_Type_Label).text.isEmpty()
        ? m->item(DisplayId::ModInf_Type_Label).text
        : in.config->moduleType();
    const QString version = m ? m->item(DisplayId::ModInf_Ver_Label).text : tr("(no module connected)");
    const QStringList rows = {
        row({tr("Date and time"), in.generated.toString(QStringLiteral("yyyy-MM-dd HH:mm"))}),
        row({tr("Tool version"), QStringLiteral("RDX450 " RDX450_VERSION)}),
        row({tr("Module type"), type.isEmpty() ? QStringLiteral("RDX450") : type}),
        row({tr("Module software version"), version}),
        row({tr("Configuration"), in.source}),
        row({tr("Site"), in.site}),
        row({tr("Technician"), in.technician}),
    };
    // The cells were already escaped by row(), so the joined rows go in as they are.
    return QStringLiteral("<table class=\"header\" cellpadding=\"2\"><tbody>%1</tbody></table>\n")
        .arg(rows.join(QString()));
}

QString differencesSection(const ReportInput &in)
{
    // Owns the factory model only when no reference was given, and lives to the end of the
    // function so reference stays valid for the comparison.
    std::unique_ptr<ConfigModel> defaults;
    const ConfigModel *reference = in.reference;
    if (!reference) {
        defaults = factoryModel();
        reference = defaults.get();
    }
    // The name is keyed on in.reference, not on in.compare: with a null reference, referenceName
    // is ignored.
    const QString name = in.reference ? in.referenceName : tr("the factory defaults");
    QString html
        = QStringLiteral("<section class=\"diff\"><h1>%1</h1>\n").arg(esc(tr("Differences from %1").arg(name)));
    const QList<ParamDifference> diffs = compareConfigurations(*in.config, *reference);
    // With no differences, a note replaces the table so the section is never empty.
    if (diffs.isEmpty())
        return html + note(tr("The configuration equals %1.").arg(name)) + QStringLiteral("</section>\n");
    QStringList rows;
    for (const ParamDifference &d : diffs)
        rows << row({QString::number(d.reg), d.title(), d.shownA, d.shownB});
    html += table({tr("Register"), tr("Parameter"), tr("This configuration"), name}, rows, QStringLiteral("diff"));
    return html + QStringLiteral("</section>\n");
}

} // namespace

// Escapes every cell, so callers pass plain text, never markup.
QString row(const QStringList &cells)
{
    QString r = QStringLiteral("<tr>");
    for (const QString &c : cells)
        r += QStringLiteral("<td>%1</td>").arg(esc(c));
    return r + QStringLiteral("</tr>");
}

QString table(const QStringList &headings, const QStringList &rows, const QString &cssClass)
{
    QString head;
    for (const QString &h : headings)
        head += QStringLiteral("<th>%1</th>").arg(esc(h));
    // An empty class adds no attribute at all, rather than class="".
    const QString cls = cssClass.isEmpty() ? QString() : QStringLiteral(" class=\"%1\"").arg(cssClass);
    // The attributes are what Qt's rich text (the PDF) draws the grid by; a
    // browser follows the styles.
    return QStringLiteral("<table%1 border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>%2</tr></thead>"
                          "<tbody>%3</tbody></table>\n")
        .arg(cls, head, rows.join(QString()));
}

QString note(const QString &text) { return QStringLiteral("<p class=\"note\">%1</p>\n").arg(esc(text)); }

// The site is left out when empty, but the source always appears, even when empty, so the header
// line can contain two separators in a row.
QString pageHeaderText(const ReportInput &in)
{
    QStringList parts = {tr("Commissioning report"), in.source};
    if (!in.site.isEmpty())
        parts << in.site;
    parts << in.generated.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return parts.join(QStringLiteral(" — "));
}

// Uses the same translatable string as pageRules, so the browser and the PDF number pages in the
// same words.
QString pageNumberText(int page, int pages) { return tr("Page %1 of %2").arg(page).arg(pages); }

QString buildHtml(const ReportInput &in)
{
    // The language tag and the title are escaped like any other text.
    QString html
        = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\"><head><meta charset=\"utf-8\"/>\n<title>%2</title>\n")
              .arg(esc(in.languageTag), esc(pageHeaderText(in)));
    // Only the browser gets these styles; the TextDocument flavour is styled by the stylesheet the
    // PDF renderer sets on its document.
    if (in.flavour == Flavour::Browser)
        html += QStringLiteral("<style>%1%2</style>\n").arg(QString::fromUtf8(kStyle), pageRules(in));
    html += QStringLiteral("</head><body>\n");
    html += QStringLiteral("<h1 class=\"title\">%1</h1>\n").arg(esc(tr("Commissioning report")));
    html += headerTable(in);
    // in.config is dereferenced here and below without a check, so it must be set.
    html += configSection(*in.config, in.module);
    html += curvesSection(*in.config, in.flavour);
    html += calibrationSection(in.module);
    html += moduleSection(in.module);
    // The differences section is added only when compare is set, whether or not a reference is
    // given.
    if (in.compare)
        html += differencesSection(in);
    return html + QStringLiteral("</body></html>\n");
}

// Encodes as UTF-8 to match the charset declared in the page's head.
SaveOutcome saveHtml(const QString &path, const QString &html) { return saveFileAtomically(path, html.toUtf8()); }

} // namespace rdx::report
