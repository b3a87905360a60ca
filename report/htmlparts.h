#pragma once
// Pieces the sections of the commissioning report are written with. Every
// text of the report is translated in the context "rdx::report" (the one Qt's lupdate gives a tr() of this namespace),
// except the editor's own captions, which keep their contexts ("ParamPlace", "Param", "Lists").
#include "report/reportbuilder.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace rdx {
class ConfigModel;
}

namespace rdx::report {

struct ModuleSnapshot;

inline QString tr(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("rdx::report", text, comment);
}

inline QString esc(const QString &s) { return s.toHtmlEscaped(); }

// A heading, a table and any note that belong together: never split over two
// printed pages (the browser keeps the block whole; the PDF printer moves a
// table that would cross a page edge to the next page).
inline QString block(const QString &inner)
{
    return QStringLiteral("<div class=\"keep\">") + inner + QStringLiteral("</div>\n");
}

// A table with a heading row that repeats on every printed page it spans.
QString table(const QStringList &headings, const QStringList &rows, const QString &cssClass = QString());
// One row of escaped cells.
QString row(const QStringList &cells);
// A paragraph of escaped text in the style of a note.
QString note(const QString &text);

// The configuration pages as the editor shows them; the "Engine  Run" page
// holds the module's counters.
QString configSection(const ConfigModel &config, const ModuleSnapshot *module);
// The counters of the module as the "Engine  Run" page reads them.
QString countersBlock(const ModuleSnapshot *module);
// The sender curves in use, each a table and a plot.
QString curvesSection(const ConfigModel &config, Flavour flavour);
// The calibration coefficients (read from the module when there is one).
QString calibrationSection(const ModuleSnapshot *module);
// The counters, the measurements, the state and the alarms of the module.
QString moduleSection(const ModuleSnapshot *module);

} // namespace rdx::report
