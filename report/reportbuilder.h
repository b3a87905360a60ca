#pragma once
// The commissioning report: the document a technician leaves with the
// customer once a set is configured and calibrated. One HTML page, complete
// in itself (styles and plots inline, no outside files), in the language
// installed now:
//  - a header: date and time, tool version, module type and software
//    version, the configuration's origin, site and technician;
//  - the configuration as the editor shows it, page by page and frame by
//    frame, every parameter the editor shows once, in the editor's words and
//    engineering units (read from the editor's page layout);
//  - the sender curves in use, as tables with a small plot each;
//  - the calibration coefficients and what each means (a gain or an offset);
//  - the counters and, with a snapshot of a connected module, its
//    measurements, state and active alarms;
//  - optionally what differs from a reference configuration, as the
//    comparison of configurations reports it.
// Printed on A4 portrait, no table is cut at a page edge, table headings
// repeat, and every page carries the header line and its number.
#include "common/guardedsave.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>

namespace rdx {
class ConfigModel;
}

namespace rdx::report {

struct ModuleSnapshot;

// Who reads the HTML: a web browser (plots as inline SVG, print rules in
// CSS), or Qt's rich-text document that the PDF is printed from (plots as
// images named "rdxplot:N", added by the printer; no SVG).
enum class Flavour { Browser, TextDocument };

struct ReportInput {
    const ConfigModel *config = nullptr; // the configuration reported (required)
    QString source;                      // the file's name, or where it came from
    QString site;
    QString technician;
    QDateTime generated;
    const ModuleSnapshot *module = nullptr; // a connected module, or none
    // With compare set: the differences from reference, named referenceName
    // (the factory defaults when reference is null).
    bool compare = false;
    const ConfigModel *reference = nullptr;
    QString referenceName;
    QString languageTag = QStringLiteral("en"); // the html lang attribute
    Flavour flavour = Flavour::Browser;
};

// The whole page.
QString buildHtml(const ReportInput &in);
// The line repeated at the top of every printed page.
QString pageHeaderText(const ReportInput &in);
// "Page %1 of %2" in the current language.
QString pageNumberText(int page, int pages);

// The plots of the sender curves, in the order the report shows them; plot i
// is the image "rdxplot:i" of the TextDocument flavour.
struct CurvePlot {
    QString title;
    QList<QPointF> points; // resistance (ohms), value
};
QList<CurvePlot> curvePlots(const ConfigModel &config);
// Plot size in CSS pixels.
inline constexpr int PlotWidth = 240;
inline constexpr int PlotHeight = 140;

// Writes the page through the guarded save (UTF-8).
SaveOutcome saveHtml(const QString &path, const QString &html);

} // namespace rdx::report
