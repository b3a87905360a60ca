#pragma once
// The commissioning report as a PDF on A4 portrait, printed from the same
// HTML as the browser page (its rich-text flavour) through Qt's text
// document and PDF writer. Qt's text document knows no CSS page rules, so
// the printer keeps them itself: a table (with the heading before it) that
// would cross a page edge starts on the next page instead, a long table
// repeats its heading row, and every page gets the header line at the top and
// its number at the bottom.
#include "common/guardedsave.h"
#include "report/reportbuilder.h"

#include <QByteArray>

class QTextDocument;

namespace rdx::report {

// Lays doc out on its page size so that no table that fits on one page
// crosses a page edge: such a table starts on the next page, together with
// the heading right above it. A longer table goes on over the edge between
// rows, repeating its heading row.
void keepTablesWhole(QTextDocument &doc);
// The PDF document's bytes; pageCount tells how many pages it has.
QByteArray renderPdf(const ReportInput &in, int *pageCount = nullptr);
// renderPdf() written through the guarded save.
SaveOutcome savePdf(const QString &path, const ReportInput &in);

} // namespace rdx::report
