/*
 * Shows the three counters the module reports as read-only figures in a grid of caption, value and
 * unit. Each value is a FigureLabel marked with its kRunReadings id for the display binder to
 * fill. Captions are kept untranslated with QT_TR_NOOP and translated by tr() when the rows are
 * built.
 */
#include "monitor/ui/counterreadings.h"

#include "monitor/ui/displaybinder.h"
#include "monitor/ui/readout.h"

#include <QGridLayout>
#include <QLabel>

namespace rdx {

CounterReadings::CounterReadings(QWidget *parent) : QGroupBox(tr("Current module reading"), parent)
{
    setObjectName(QStringLiteral("CurrentReading_Frame"));
    const struct {
        const char *caption;
        const char *unit;
    } rows[] = {
        {QT_TR_NOOP("Engine Hours Run"), ""},
        {QT_TR_NOOP("Number of starts"), ""},
        {QT_TR_NOOP("Generator energy"), "kWh"},
    };
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(12);
    const QFont figure = figureFont(font(), 1.5);
    for (int i = 0; i < 3; ++i) {
        auto *value = new FigureLabel;
        markDisplayItem(value, displayitems::kRunReadings[std::size_t(i)]);
        value->setFont(figure);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The minimum width fits a value as wide as "0000000:00:00" in the enlarged figure font.
        value->setMinimumWidth(QFontMetrics(figure).horizontalAdvance(QStringLiteral("0000000:00:00")));
        grid->addWidget(new QLabel(tr(rows[i].caption)), i, 0);
        grid->addWidget(value, i, 1);
        grid->addWidget(new QLabel(QString::fromLatin1(rows[i].unit)), i, 2);
    }
    // The empty fourth column takes the spare width, keeping the three real columns packed to the
    // left.
    grid->setColumnStretch(3, 1);
}

} // namespace rdx
