// The sender curves of the report: for each resistive sender, the curve its
// sender type selects (the custom curve for "User defined resistive type"),
// as a table of its eight points and a small plot of value over resistance.
#include "config/configmodel.h"
#include "config/paramplaces.h"
#include "report/htmlparts.h"

#include <algorithm>

namespace rdx::report {

namespace {

struct Sender {
    CurveId table;
    Param list; // the sender-type list whose index is the curve's row
};

constexpr Sender kSenders[] = {
    {CurveId::Temp, Param::Edit_TemIn_Combo},
    {CurveId::Oil, Param::Edit_OilIn_Combo},
    {CurveId::Fuel, Param::Edit_BA1In_Combo},
    {CurveId::Aux, Param::Edit_Aux1_Combo_1},
};

// The unit of a curve's values: the auxiliary sensor's follows its kind.
QString valueUnit(const ConfigModel &m, CurveId table)
{
    static const QString units[] = {QStringLiteral("°C"), QStringLiteral("kPa"), QStringLiteral("%")};
    switch (table) {
    case CurveId::Temp:
        return units[0];
    case CurveId::Oil:
        return units[1];
    case CurveId::Fuel:
        return units[2];
    case CurveId::Aux:
        return m.auxKind() >= 1 && m.auxKind() <= 3 ? units[m.auxKind() - 1] : QString();
    }
    return QString();
}

// The row of the table in use; -1 when the sender is not used.
int rowInUse(const ConfigModel &m, const Sender &s)
{
    if (s.table == CurveId::Aux && m.auxKind() == 0)
        return -1;
    const int row = m.value(s.list);
    return row > 0 && row < m.curves()[s.table].rows() ? row : -1;
}

QString plotTitle(const ConfigModel &m, const Sender &s)
{
    return curveTableCaption(s.table) + QStringLiteral(" — ") + m.text(s.list);
}

QString num(double v) { return QString::number(v, 'g', 6); }

// Value over resistance, both axes from their smallest to their largest point.
QString svgPlot(const CurvePlot &plot)
{
    constexpr double left = 44, right = 8, top = 8, bottom = 22;
    const double w = PlotWidth - left - right, h = PlotHeight - top - bottom;
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    if (!plot.points.isEmpty()) {
        const auto [xa, xb] = std::minmax_element(
            plot.points.cbegin(), plot.points.cend(), [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
        const auto [ya, yb] = std::minmax_element(
            plot.points.cbegin(), plot.points.cend(), [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
        x0 = xa->x(), x1 = xb->x(), y0 = ya->y(), y1 = yb->y();
    }
    if (x1 <= x0)
        x1 = x0 + 1;
    if (y1 <= y0)
        y1 = y0 + 1;
    auto px = [&](double x) { return left + (x - x0) / (x1 - x0) * w; };
    auto py = [&](double y) { return top + h - (y - y0) / (y1 - y0) * h; };
    QStringList line;
    QString dots;
    for (const QPointF &p : plot.points) {
        line << QStringLiteral("%1,%2").arg(num(px(p.x())), num(py(p.y())));
        dots += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"2.5\"/>").arg(num(px(p.x())), num(py(p.y())));
    }
    QString svg = QStringLiteral("<svg class=\"plot\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %1 %2\" role=\"img\" aria-label=\"%3\">")
                      .arg(PlotWidth)
                      .arg(PlotHeight)
                      .arg(esc(plot.title));
    svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"none\" stroke=\"#999\"/>")
               .arg(num(left), num(top), num(w), num(h));
    svg += QStringLiteral("<g font-size=\"9\" fill=\"#333\">"
                          "<text x=\"%1\" y=\"%2\" text-anchor=\"end\">%3</text>"
                          "<text x=\"%1\" y=\"%4\" text-anchor=\"end\">%5</text>"
                          "<text x=\"%6\" y=\"%7\" text-anchor=\"start\">%8 Ω</text>"
                          "<text x=\"%9\" y=\"%7\" text-anchor=\"end\">%10 Ω</text></g>")
               .arg(num(left - 3), num(top + h), num(y0), num(top + 8), num(y1), num(left), num(PlotHeight - 6),
                   num(x0), num(left + w))
               .arg(num(x1));
    svg += QStringLiteral("<polyline fill=\"none\" stroke=\"#1f5fa8\" stroke-width=\"1.5\" points=\"%1\"/>")
               .arg(line.join(QLatin1Char(' ')));
    svg += QStringLiteral("<g fill=\"#1f5fa8\">%1</g></svg>").arg(dots);
    return svg;
}

} // namespace

QList<CurvePlot> curvePlots(const ConfigModel &config)
{
    QList<CurvePlot> plots;
    for (const Sender &s : kSenders) {
        const int row = rowInUse(config, s);
        if (row < 0)
            continue;
        CurvePlot plot{plotTitle(config, s), {}};
        const SenderCurveTable &t = config.curves()[s.table];
        for (int i = 0; i < SenderCurveTable::Points; ++i)
            plot.points << QPointF(t.ohmsNumber(i, row), t.valueNumber(i, row));
        plots << plot;
    }
    return plots;
}

QString curvesSection(const ConfigModel &config, Flavour flavour)
{
    QString html = QStringLiteral("<section class=\"curves\"><h1>%1</h1>\n").arg(esc(tr("Sender curves")));
    const QList<CurvePlot> plots = curvePlots(config);
    int plotIndex = 0;
    for (const Sender &s : kSenders) {
        const int type = rowInUse(config, s);
        const QString caption = curveTableCaption(s.table);
        if (type < 0) {
            html += block(QStringLiteral("<h4>%1</h4>").arg(esc(caption)) + note(tr("Not used")));
            continue;
        }
        const SenderCurveTable &t = config.curves()[s.table];
        const QString unit = valueUnit(config, s.table);
        QStringList rows;
        for (int i = 0; i < SenderCurveTable::Points; ++i)
            rows << row({QString::number(i + 1), t.ohms(i, type), t.value(i, type)});
        const QString valueHeading = unit.isEmpty() ? tr("Value") : tr("Value (%1)").arg(unit);
        const QString points = table({tr("Point"), tr("Resistance (Ω)"), valueHeading}, rows, QStringLiteral("curve"));
        const QString picture = flavour == Flavour::Browser
            ? svgPlot(plots.at(plotIndex))
            : QStringLiteral("<img src=\"rdxplot:%1\" width=\"%2\" height=\"%3\"/>")
                  .arg(plotIndex)
                  .arg(PlotWidth)
                  .arg(PlotHeight);
        ++plotIndex;
        html += block(QStringLiteral("<h4>%1</h4>").arg(esc(plotTitle(config, s)))
            + QStringLiteral("<table class=\"side\"><tr><td>%1</td><td class=\"pic\">%2</td></tr></table>")
                  .arg(points, picture));
    }
    return html + QStringLiteral("</section>\n");
}

} // namespace rdx::report
