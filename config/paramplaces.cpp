// The places of the parameters on the editor's pages, keyed by parameter and
// read from the page layout. Only parameters that a register carries are
// listed: they are the ones a configuration can differ in. The sender curve
// tables are placed by their table id.
#include "config/paramplaces.h"

#include "config/pagelayout.h"
#include "config/paramtable.h"

#include <QCoreApplication>
#include <QList>
#include <array>
#include <optional>

namespace rdx {

namespace {

QString translated(const char *text) { return text ? QCoreApplication::translate("ParamPlace", text) : QString(); }

// The places of the register-carried controls of a page and its inner pages,
// as the layout shows them.
void addPlaces(const layout::Page &page, QList<ParamPlace> &out)
{
    for (const layout::Page &sub : page.subPages)
        addPlaces(sub, out);
    for (const layout::Frame &frame : page.frames) {
        for (const layout::Line &line : frame.lines) {
            for (int c = 0; c < line.cells.size(); ++c) {
                const layout::Cell &cell = line.cells.at(c);
                if (cell.kind != layout::CellKind::Param)
                    continue;
                const ParamDef &def = paramDef(cell.param);
                if (def.reg < 0)
                    continue;
                ParamPlace place{cell.param, page.caption, frame.caption};
                if (line.caption) {
                    place.row = line.caption;
                    place.rowArg = line.captionArg;
                    if (c < frame.headers.size())
                        place.column = frame.headers.at(c);
                } else if (c > 0) {
                    place.row = cell.placeCaption;
                }
                // The text beside a box is its unit; check boxes and options
                // caption themselves with it.
                if (def.kind != ControlKind::Check && def.kind != ControlKind::Option)
                    place.unit = cell.text;
                out.append(place);
            }
        }
    }
}

} // namespace

const ParamPlace *findPlace(Param p)
{
    static const std::array<std::optional<ParamPlace>, ParamCount> places = [] {
        std::array<std::optional<ParamPlace>, ParamCount> a;
        QList<ParamPlace> places;
        for (const layout::Page &page : layout::editorPages())
            addPlaces(page, places);
        for (const ParamPlace &place : std::as_const(places))
            a[std::size_t(place.param)] = place;
        return a;
    }();
    const std::optional<ParamPlace> &place = places[std::size_t(p)];
    return place ? &*place : nullptr;
}

QString curveTableCaption(CurveId table)
{
    switch (table) {
    case CurveId::Temp:
        return QCoreApplication::translate("ParamPlace", "Temperature sender curve");
    case CurveId::Oil:
        return QCoreApplication::translate("ParamPlace", "Oil pressure sender curve");
    case CurveId::Fuel:
        return QCoreApplication::translate("ParamPlace", "Fuel level sender curve");
    case CurveId::Aux:
        return QCoreApplication::translate("ParamPlace", "Aux. Sensor 1 sender curve");
    }
    return QString();
}

QString curveTableTab()
{
    // The inner page of "Inputs/Outputs" whose senders have the curves.
    for (const layout::Page &page : layout::editorPages())
        for (const layout::Page &sub : page.subPages)
            for (const layout::Frame &frame : sub.frames)
                for (const layout::Line &line : frame.lines)
                    for (const layout::Cell &cell : line.cells)
                        if (cell.kind == layout::CellKind::CurveButton)
                            return translated(sub.caption);
    return QString();
}

QString placeTab(const ParamPlace &p) { return translated(p.tab); }

QString placeFrame(const ParamPlace &p) { return translated(p.frame).trimmed(); }

QString placeUnit(const ParamPlace &p) { return translated(p.unit); }

QString placeCaption(const ParamPlace &p)
{
    if (p.row) {
        QString text = translated(p.row);
        if (p.rowArg >= 0)
            text = text.arg(p.rowArg);
        return p.column ? text + QLatin1Char(' ') + translated(p.column) : text;
    }
    return paramCaption(paramDef(p.param));
}

QString placeGroup(const ParamPlace &p)
{
    const QString frame = placeFrame(p);
    return frame.isEmpty() || frame == placeCaption(p) ? placeTab(p) : frame;
}

QString curvePointCaption(int point, bool resistance)
{
    return resistance ? QCoreApplication::translate("ParamPlace", "Point %1 resistance").arg(point + 1)
                      : QCoreApplication::translate("ParamPlace", "Point %1 value").arg(point + 1);
}

} // namespace rdx
