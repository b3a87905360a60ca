/*
 * Renders the report as a PDF. The HTML in its TextDocument flavour is laid out in a QTextDocument
 * sized to the page body, with each curve plot registered as the image "rdxplot:i".
 * keepTablesWhole then forces page breaks before tables that a page edge would cut. Each page is
 * painted by shifting the document up by one body height per page and clipping, then the header
 * line, a rule and the page number are drawn into the margins. The bytes are built in memory and
 * saved atomically.
 */
#include "report/ui/reportpdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace rdx::report {

namespace {

// Layout units are CSS pixels: 96 per inch.
constexpr int kDpi = 96;
// About 3.78 pixels per millimetre, so the 14 mm side margin is about 52.9 px.
constexpr double kMm = kDpi / 25.4;
constexpr double kSideMargin = 14 * kMm, kTopMargin = 18 * kMm, kBottomMargin = 16 * kMm;

// What Qt's rich text understands of the page's styles.
const char *const kStyle = R"(
body { font-size: 9pt; }
h1 { font-size: 14pt; color: #1f5fa8; margin-top: 14px; margin-bottom: 4px; }
h2 { font-size: 12pt; color: #1f5fa8; margin-top: 10px; margin-bottom: 3px; }
h3 { font-size: 11pt; margin-top: 8px; margin-bottom: 3px; }
h4 { font-size: 10pt; margin-top: 6px; margin-bottom: 2px; }
table { border-collapse: collapse; margin-bottom: 6px; }
th { background-color: #e8eef6; font-weight: bold; }
td.inactive { color: #777777; }
p.note, td.note { color: #444444; font-style: italic; }
)";

// A plot as an image, twice the size it is shown at.
QImage plotImage(const CurvePlot &plot)
{
    // Drawn at twice the size and scaled by 2, so the drawing code works in CSS pixels and the
    // image stays sharp in print.
    QImage image(PlotWidth * 2, PlotHeight * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    // The frame leaves 44 px on the left for the value labels, 8 px on the right and 22 px below
    // for the resistance labels: 188 by 110 px at the default size.
    const QRectF area(44, 8, PlotWidth - 52, PlotHeight - 30);
    // With no points the axes run from 0 to 1.
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    if (!plot.points.isEmpty()) {
        x0 = x1 = plot.points.first().x();
        y0 = y1 = plot.points.first().y();
        for (const QPointF &pt : plot.points) {
            x0 = std::min(x0, pt.x()), x1 = std::max(x1, pt.x());
            y0 = std::min(y0, pt.y()), y1 = std::max(y1, pt.y());
        }
    }
    // A range of zero width is widened by one so map never divides by zero. For example, a single
    // point at 100 ohms gives an axis from 100 to 101.
    if (x1 <= x0)
        x1 = x0 + 1;
    if (y1 <= y0)
        y1 = y0 + 1;
    // The y axis is flipped, so larger values are drawn higher.
    auto map = [&](const QPointF &pt) {
        return QPointF(area.left() + (pt.x() - x0) / (x1 - x0) * area.width(),
            area.bottom() - (pt.y() - y0) / (y1 - y0) * area.height());
    };
    p.setPen(QColor(0x99, 0x99, 0x99));
    p.drawRect(area);
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(QColor(0x33, 0x33, 0x33));
    const QString ohm = QStringLiteral(" Ω");
    p.drawText(QRectF(0, area.bottom() - 10, area.left() - 3, 12), Qt::AlignRight, QString::number(y0, 'g', 6));
    p.drawText(QRectF(0, area.top(), area.left() - 3, 12), Qt::AlignRight, QString::number(y1, 'g', 6));
    p.drawText(QRectF(area.left(), area.bottom() + 4, 100, 12), Qt::AlignLeft, QString::number(x0, 'g', 6) + ohm);
    p.drawText(
        QRectF(area.right() - 100, area.bottom() + 4, 100, 12), Qt::AlignRight, QString::number(x1, 'g', 6) + ohm);
    QPainterPath path;
    for (int i = 0; i < plot.points.size(); ++i)
        i == 0 ? path.moveTo(map(plot.points.at(i))) : path.lineTo(map(plot.points.at(i)));
    const QColor blue(0x1f, 0x5f, 0xa8);
    p.setPen(QPen(blue, 1.5));
    p.drawPath(path);
    p.setBrush(blue);
    for (const QPointF &pt : plot.points)
        p.drawEllipse(map(pt), 2.5, 2.5);
    return image;
}

// The page (0-based) a layout position falls on.
int pageOf(double y, double pageHeight) { return int(std::floor(y / pageHeight)); }

// The first block of what goes with a table: the headings and notes right
// above it, back to the previous table (a few blocks at most).
QTextBlock leadOf(QTextDocument &doc, const QTextTable *table)
{
    QTextBlock lead;
    int blocks = 0;
    // Walks back from the block just before the table for at most 8 non-blank blocks and stops at
    // the previous table. Blank blocks that are not headings are skipped without counting. The
    // topmost block collected is returned, or an invalid block when there is none.
    for (QTextBlock b = doc.findBlock(table->firstPosition() - 1); b.isValid() && blocks < 8; b = b.previous()) {
        if (QTextCursor(b).currentTable())
            break;
        if (b.text().trimmed().isEmpty() && b.blockFormat().headingLevel() == 0)
            continue;
        lead = b;
        ++blocks;
    }
    return lead;
}

// Moves the first table of the body that, with the headings and notes above
// it, crosses a page edge and would fit on a page of its own, to the next
// page. Returns false when no such table is left.
bool moveOneCutTable(QTextDocument &doc, double pageHeight)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        const QRectF box = layout->frameBoundingRect(table);
        const QTextBlock lead = leadOf(doc, table);
        // The group starts at its lead block when there is one, so the headings count as part of
        // the table.
        const double top = lead.isValid() ? std::min(box.top(), layout->blockBoundingRect(lead).top()) : box.top();
        // A group at least 90% of a page tall is not moved, since moving would not help. A group
        // whose top and last pixel share a page is not cut. Example, page height 1000: top 950 and
        // bottom 1100 fall on pages 0 and 1 with height 150, so the group moves.
        if (box.bottom() - top >= pageHeight * 0.9 || pageOf(top, pageHeight) == pageOf(box.bottom() - 1, pageHeight))
            continue;
        // The break goes before the lead so the headings travel with the table. If the lead
        // already breaks before, the break goes on the table itself.
        if (lead.isValid() && !(lead.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
            QTextCursor cursor(lead);
            QTextBlockFormat f = lead.blockFormat();
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(f);
            return true;
        }
        QTextTableFormat f = table->format();
        // A table that already breaks before itself and is still cut is skipped, so the same table
        // cannot be returned again and again.
        if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue;
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(f);
        return true;
    }
    return false;
}

} // namespace

void keepTablesWhole(QTextDocument &doc)
{
    const double height = doc.pageSize().height();
    // Without a page size there are no page edges to keep tables from.
    if (height <= 0)
        return;
    // Each move can push later tables over an edge: one at a time, from the top.
    for (int guard = 0; guard < 10000 && moveOneCutTable(doc, height); ++guard) { }
}

QByteArray renderPdf(const ReportInput &input, int *pageCount)
{
    // A copy, so the caller's flavour is left unchanged.
    ReportInput in = input;
    in.flavour = Flavour::TextDocument;

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kDpi);
    writer.setTitle(pageHeaderText(in));
    writer.setCreator(QStringLiteral("RDX450"));
    // Full-page mode with zero margins, because the margins, header and page number are drawn by
    // this code.
    QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    page.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(page);
    // The whole A4 page in 96-dpi pixels; body is what the three margins leave.
    const QRectF full = writer.pageLayout().fullRectPixels(kDpi);
    const QRectF body(
        kSideMargin, kTopMargin, full.width() - 2 * kSideMargin, full.height() - kTopMargin - kBottomMargin);

    QTextDocument doc;
    // The writer is the paint device, so text is measured as it will be printed.
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setDefaultStyleSheet(QString::fromUtf8(kStyle));
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSizeF(9);
    doc.setDefaultFont(font);
    // Plots are registered before setHtml, indexed in the order curvePlots returns them, matching
    // the names the TextDocument flavour uses.
    const QList<CurvePlot> plots = curvePlots(*in.config);
    for (int i = 0; i < plots.size(); ++i)
        doc.addResource(
            QTextDocument::ImageResource, QUrl(QStringLiteral("rdxplot:%1").arg(i)), plotImage(plots.at(i)));
    doc.setHtml(buildHtml(in));
    doc.setDocumentMargin(0);
    // The page size must be set before keepTablesWhole, which reads it to find the page edges.
    doc.setPageSize(body.size());
    keepTablesWhole(doc);

    const int pages = doc.pageCount();
    const QString header = pageHeaderText(in);
    QPainter painter(&writer);
    QFont small = font;
    small.setPointSizeF(7.5);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        // Shifts the document up so page i's slice lands at the body's top-left, and clips to that
        // slice so neighbouring pages do not show.
        painter.translate(body.left(), body.top() - i * body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * body.height(), body.width(), body.height());
        painter.setClipRect(context.clip);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setFont(small);
        painter.setPen(QColor(0x44, 0x44, 0x44));
        // The header text sits from 10 mm to 4 mm above the body, with a rule 3 mm above it; the
        // page number sits 4 mm below the body.
        const QRectF top(body.left(), kTopMargin - 10 * kMm, body.width(), 6 * kMm);
        painter.drawText(top, Qt::AlignLeft | Qt::AlignBottom, header);
        painter.drawLine(QPointF(body.left(), kTopMargin - 3 * kMm), QPointF(body.right(), kTopMargin - 3 * kMm));
        const QRectF bottom(body.left(), body.bottom() + 4 * kMm, body.width(), 6 * kMm);
        painter.drawText(bottom, Qt::AlignHCenter | Qt::AlignTop, pageNumberText(i + 1, pages));
    }
    painter.end();
    // pageCount is optional; null skips it.
    if (pageCount)
        *pageCount = pages;
    return buffer.data();
}

// The whole PDF is rendered in memory before the atomic save writes it.
SaveOutcome savePdf(const QString &path, const ReportInput &in) { return saveFileAtomically(path, renderPdf(in)); }

} // namespace rdx::report
