/*
 * Builds the configuration editor from the static page layout. Each layout page becomes a tab of
 * SSTab2, holding nested tab widgets, a ColumnFlow or a fixed grid of group boxes, possibly inside
 * a scroll area. Every parameter or curve-button cell becomes a ParamRow, which places its widgets
 * in the frame's grid and is kept in Private::rows; notes and set buttons become plain widgets.
 * After building, the constructor indexes the rows by the controls and labels they watch. The
 * model's controlChanged and labelChanged signals then refresh only the matching rows, and every
 * row is refreshed once to show the current values.
 */
#include "editor/editorpage.h"

#include "config/configmodel.h"
#include "config/pagelayout.h"
#include "config/paramtable.h"
#include "editor/checkrow.h"
#include "editor/columnflow.h"
#include "editor/curvebutton.h"
#include "editor/listrow.h"
#include "editor/optionrow.h"
#include "editor/scrollrow.h"
#include "editor/spinboxrow.h"
#include "monitor/ui/counterpresets.h"
#include "monitor/ui/counterreadings.h"
#include "monitor/ui/displaybinder.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rdx {

namespace {
// The texts of the page layout, translated in its context.
QString layoutText(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("ParamPlace", text, comment);
}

QString captionOf(const ParamDef *def) { return def ? paramCaption(*def) : QString(); }
} // namespace

// Holds the editor's state: the model reference, the top tab widget, every row created, and two
// lookup tables from control and label names to the rows that must refresh for them.
struct EditorPage::Private {
    Private(EditorPage *page, ConfigModel &m) : q(page), model(m) { }

    EditorPage *q;
    ConfigModel &model;
    QTabWidget *tab2 = nullptr;
    QList<ParamRow *> rows;
    QHash<QString, QList<ParamRow *>> byControl;
    QHash<QString, QList<ParamRow *>> byLabel;

    QWidget *buildPage(const layout::Page &page, QObject *owner);
    QGroupBox *buildFrame(const layout::Frame &frame, QObject *owner);
    ParamRow *makeRow(const layout::Cell &cell, QObject *owner);
};

ParamRow *EditorPage::Private::makeRow(const layout::Cell &cell, QObject *owner)
{
    if (cell.kind == layout::CellKind::CurveButton)
        return new CurveButtonRow(model, cell.name, owner);
    // Curve buttons carry only a name; every other cell names a parameter whose definition picks
    // the row class.
    const ParamDef *def = &paramDef(cell.param);
    const QString ownText = cell.text ? layoutText(cell.text, cell.textComment) : QString();
    switch (def->kind) {
    case ControlKind::ScrollBar:
        return new ScrollRow(model, def->id, owner);
    case ControlKind::List:
        return new ListRow(model, def->id, owner);
    case ControlKind::Check:
        // Check and option boxes show their own caption: the cell's text when it has one, else the
        // parameter's caption.
        return new CheckRow(model, def->id, cell.text ? ownText : captionOf(def), owner);
    case ControlKind::Option:
        return new OptionRow(model, def->id, cell.text ? ownText : captionOf(def), owner);
    case ControlKind::TextBox:
    case ControlKind::UpDown:
        // Text boxes and up-downs share SpinBoxRow, which gets only the cell's own text, possibly
        // empty.
        return new SpinBoxRow(model, def->id, ownText, owner);
    }
    // Reached only for a kind outside the listed cases; buildFrame skips a null row.
    return nullptr;
}

QGroupBox *EditorPage::Private::buildFrame(const layout::Frame &frame, QObject *owner)
{
    auto *box = new QGroupBox(frame.caption ? layoutText(frame.caption, frame.captionComment) : QString());
    box->setObjectName(frame.objectName);
    auto *grid = new QGridLayout(box);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    // A frame with headings keeps grid row 0 for them and starts its lines at row 1.
    const int firstLine = frame.headers.isEmpty() ? 0 : 1;
    QList<int> cellColumns; // starting column of each cell of the first line, for the headings
    int lastColumn = 0;
    bool showsARow = false; // false while every line so far holds only rows nothing ever shows

    for (int i = 0; i < frame.lines.size(); ++i) {
        const layout::Line &line = frame.lines.at(i);
        const int gridRow = firstLine + i;
        int column = 0;

        QLabel *caption = nullptr;
        const ParamDef *firstDef = line.cells.isEmpty() || line.cells.first().kind != layout::CellKind::Param
            ? nullptr
            : &paramDef(line.cells.first().param);
        // A caption label in column 0 takes the line's own text. A line marked captionFromParam,
        // or one that only names a label, takes the first parameter's caption instead.
        if (line.caption || line.captionFromParam || !line.captionLabel.isEmpty()) {
            QString text = line.caption ? layoutText(line.caption, line.captionComment) : captionOf(firstDef);
            // A negative captionArg leaves the text as it is; otherwise it fills the first
            // placeholder, e.g. captionArg 2 turns "Input %1" into "Input 2".
            if (line.captionArg >= 0)
                text = text.arg(line.captionArg);
            caption = new QLabel(text);
            caption->setObjectName(line.captionLabel);
            grid->addWidget(caption, gridRow, 0);
            column = 1;
        } else if (line.cells.size() == 1 && line.cells.first().kind == layout::CellKind::Param && firstDef
            && firstDef->kind != ControlKind::Check && firstDef->kind != ControlKind::Option) {
            // Reached only for a single uncaptioned parameter that is neither a check nor an
            // option box; those two start at column 0 because they carry their own text.
            column = 1; // keep the controls in the control column
        }

        bool captionGiven = false;
        for (const layout::Cell &cell : line.cells) {
            // Only the first line records where its cells start; the headings are placed over
            // these columns.
            if (i == 0)
                cellColumns << column;
            if (cell.kind == layout::CellKind::Note) {
                auto *note = new QLabel(layoutText(cell.text, cell.textComment));
                note->setObjectName(cell.name);
                note->setWordWrap(true);
                // A note spans the whole line from column 0 (span -1), whatever column it was
                // reached at, and counts as visible content.
                grid->addWidget(note, gridRow, 0, 1, -1);
                column += 1;
                showsARow = true;
                continue;
            }
            if (cell.kind == layout::CellKind::SetButton) {
                const QString text = layoutText(cell.text, cell.textComment);
                const int index = cell.index;
                // A negative index gives an invisible spacer as wide as the button would be, so
                // later cells keep the same columns on lines with and without a button.
                if (index >= 0) {
                    auto *button = new QPushButton(text);
                    button->setObjectName(cell.name);
                    // The index is captured by value, so each button emits gainSetClicked with its
                    // own index.
                    QObject::connect(
                        button, &QPushButton::clicked, q, [this, index] { emit q->gainSetClicked(index); });
                    grid->addWidget(button, gridRow, column);
                } else {
                    // As wide as the button, without its height.
                    auto *gap = new QWidget;
                    gap->setFixedSize(QPushButton(text).sizeHint().width(), 0);
                    grid->addWidget(gap, gridRow, column);
                }
                column += 1;
                continue;
            }
            ParamRow *row = makeRow(cell, owner);
            if (!row)
                continue;
            const ParamDef *def = cell.kind == layout::CellKind::Param ? &paramDef(cell.param) : nullptr;
            // Curve buttons (no definition) and parameters not marked hidden count as visible; a
            // frame without any is hidden below.
            showsARow = showsARow || !def || !def->hidden;
            // Only the first row of a line is tied to the line's caption label.
            if (!captionGiven && caption) {
                row->setCaptionLabel(caption);
                captionGiven = true;
            }
            const int start = column;
            // place() returns the next free column, so the rows of one line sit side by side.
            column = row->place(grid, gridRow, column);
            // The column just after the scroll row's first column gets stretch 1, so it takes a
            // share of the free width.
            if (qobject_cast<ScrollRow *>(row))
                grid->setColumnStretch(start + 1, 1);
            rows << row;
        }
        lastColumn = qMax(lastColumn, column);
    }

    // Heading h goes above first-line cell h; headings beyond the number of those cells are
    // dropped.
    for (int h = 0; h < frame.headers.size() && h < cellColumns.size(); ++h) {
        auto *heading = new QLabel(layoutText(frame.headers.at(h)));
        heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        QFont f = heading->font();
        f.setBold(true);
        heading->setFont(f);
        grid->addWidget(heading, 0, cellColumns.at(h));
    }
    // The free width is shared between the bars and an empty last column, so
    // that the bars neither shrink to nothing nor run across a wide screen.
    grid->setColumnStretch(lastColumn, 1);
    // A frame of hidden rows only (the mains thresholds) would show as an
    // empty box; it is hidden with its rows, which still hold their values.
    if (!frame.lines.isEmpty() && !showsARow)
        box->hide();
    return box;
}

// Frames stacked in one column of a page line up: each column is as wide in every frame
// as its widest cell in any of them (captions, bound labels, value labels).
static void alignColumns(const QList<QGroupBox *> &boxes)
{
    QList<int> widest;
    QList<QGridLayout *> grids;
    for (QGroupBox *box : boxes) {
        auto *grid = qobject_cast<QGridLayout *>(box->layout());
        if (!grid)
            continue;
        grids << grid;
        for (int i = 0; i < grid->count(); ++i) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QWidget *w = grid->itemAt(i)->widget();
            // Spanning widgets such as notes, and scroll bars, are left out of the measure, so a
            // long note or a bar does not set a column's width.
            if (!w || columnSpan != 1 || qobject_cast<QScrollBar *>(w))
                continue;
            while (widest.size() <= column)
                widest << 0;
            // E.g. captions 80 and 120 wide in column 0 of two frames give both grids a minimum
            // width of 120 for column 0.
            widest[column] = qMax(widest[column], w->sizeHint().width());
        }
    }
    for (QGridLayout *grid : std::as_const(grids))
        for (int c = 0; c < widest.size(); ++c)
            grid->setColumnMinimumWidth(c, widest.at(c));
}

QWidget *EditorPage::Private::buildPage(const layout::Page &page, QObject *owner)
{
    // A page with inner tabs consists only of its sub-pages, built recursively; its own frames and
    // column count are not used.
    if (!page.innerTabs.isEmpty()) {
        auto *tabs = new QTabWidget;
        tabs->setObjectName(page.innerTabs);
        for (const layout::Page &sub : page.subPages)
            tabs->addTab(buildPage(sub, owner), layoutText(sub.caption));
        return tabs;
    }

    const int columns = qMax(1, page.columns);
    QList<QGroupBox *> boxes;
    for (int i = 0; i < page.frames.size(); ++i)
        boxes << buildFrame(page.frames.at(i), owner);
    // Frames c, c + columns and so on stack in column c, so only they are aligned together; with 2
    // columns, frames 0, 2 and 4 share widths.
    for (int c = 0; c < columns; ++c) {
        QList<QGroupBox *> column;
        for (int i = c; i < boxes.size(); i += columns)
            column << boxes.at(i);
        alignColumns(column);
    }

    QWidget *content = nullptr;
    // Only scrolling pages with several columns can fold into one column; other pages keep a fixed
    // grid.
    if (columns > 1 && page.scroll) {
        // Side by side when the page is wide enough, else one below the other.
        content = new ColumnFlow(boxes, columns);
    } else {
        content = new QWidget;
        auto *outer = new QVBoxLayout(content);
        auto *grid = new QGridLayout;
        grid->setSpacing(10);
        outer->addLayout(grid);
        outer->addStretch(1);
        for (int i = 0; i < boxes.size(); ++i)
            grid->addWidget(boxes.at(i), i / columns, i % columns, Qt::AlignTop);
        for (int c = 0; c < columns; ++c)
            grid->setColumnStretch(c, 1);
    }

    // A non-scrolling page is the content itself, whose layout is the QVBoxLayout that
    // attachDisplay and attachRemoteControl insert into.
    if (!page.scroll)
        return content;
    auto *area = new QScrollArea;
    // A resizable area gives the content the viewport's width, so a ColumnFlow receives width
    // changes and can re-arrange.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    return area;
}

EditorPage::EditorPage(ConfigModel &model, QWidget *parent) : QWidget(parent), d(std::make_unique<Private>(this, model))
{
    setObjectName(QStringLiteral("EditorPage"));
    d->tab2 = new QTabWidget(this);
    d->tab2->setObjectName(QStringLiteral("SSTab2"));
    // Tab index i is layout page i; currentPage and pageIndex rely on this order.
    for (const layout::Page &page : layout::editorPages())
        d->tab2->addTab(d->buildPage(page, this), layoutText(page.caption));

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(d->tab2);

    // Rows are indexed only after every page is built. A row is listed under each control or label
    // it watches, and one name can refresh several rows.
    for (ParamRow *row : std::as_const(d->rows)) {
        for (const QString &n : row->watchedControls())
            d->byControl[n].append(row);
        for (const QString &n : row->watchedLabels())
            d->byLabel[n].append(row);
    }
    connect(&model, &ConfigModel::controlChanged, this, [this](const QString &control) {
        for (ParamRow *row : d->byControl.value(control))
            row->refresh();
    });
    connect(&model, &ConfigModel::labelChanged, this, [this](const QString &label) {
        for (ParamRow *row : d->byLabel.value(label))
            row->refresh();
    });
    connect(d->tab2, &QTabWidget::currentChanged, this, [this] { emit innerPageChanged(currentPage()); });

    // The first refresh fills every control from the model's current values.
    for (ParamRow *row : std::as_const(d->rows))
        row->refresh();
}

EditorPage::~EditorPage() = default;

EditPage EditorPage::currentPage() const
{
    const QList<layout::Page> &pages = layout::editorPages();
    const int index = d->tab2->currentIndex();
    // With no current tab (index -1) the Module page is reported.
    return index >= 0 && index < pages.size() ? pages.at(index).kind : EditPage::Module;
}

int EditorPage::pageIndex(EditPage page) const
{
    const QList<layout::Page> &pages = layout::editorPages();
    for (int i = 0; i < pages.size(); ++i)
        if (pages.at(i).kind == page)
            return i;
    // -1 for a page the layout lacks; QTabWidget::widget(-1) then returns null and the attach
    // methods do nothing.
    return -1;
}

void EditorPage::attachDisplay(DisplayState &display)
{
    // Above the preset frames of the page, under its grid of frames.
    QWidget *page = d->tab2->widget(pageIndex(EditPage::EngineRun));
    auto *column = page ? qobject_cast<QVBoxLayout *>(page->layout()) : nullptr;
    if (!column)
        return;
    auto *readings = new CounterReadings;
    // Index 0 puts the readings above the page's grid of frames.
    column->insertWidget(0, readings);
    new DisplayBinder(display, readings);
}

void EditorPage::attachRemoteControl(RemoteControl &remote)
{
    // Under the current readings, the boxes and buttons that preset them.
    QWidget *page = d->tab2->widget(pageIndex(EditPage::EngineRun));
    auto *column = page ? qobject_cast<QVBoxLayout *>(page->layout()) : nullptr;
    if (!column)
        return;
    // The last item is the stretch added in buildPage, so inserting at count - 1 puts the presets
    // after everything else but before it. qMax keeps the index at 0 for an empty layout.
    const int stretch = column->count() - 1; // the page ends with a stretch
    column->insertWidget(qMax(0, stretch), new CounterPresets(remote));
}

QTabWidget *EditorPage::SSTab2() const { return d->tab2; }
// The inner tab widgets are found by the object names buildPage gives them from the layout's
// innerTabs; the result is null when no page uses that name.
QTabWidget *EditorPage::SSTab3() const { return findChild<QTabWidget *>(QStringLiteral("SSTab3")); }
QTabWidget *EditorPage::SSTab6() const { return findChild<QTabWidget *>(QStringLiteral("SSTab6")); }
QTabWidget *EditorPage::SSTab4() const { return findChild<QTabWidget *>(QStringLiteral("SSTab4")); }

} // namespace rdx
