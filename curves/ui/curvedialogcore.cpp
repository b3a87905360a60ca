#include "curves/ui/curvedialogcore.h"

#include "common/numbers.h"
#include "curves/curvehost.h"
#include "curves/ui/curvegraph.h"
#include "curves/ui/updowncontrol.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace rdx {

namespace {
QString indexed(const char *name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }
} // namespace

CurveDialogCore::CurveDialogCore(QDialog &dlg, CurveHost &model, const CurveMode &mode, Options options)
    : QObject(&dlg), m_dlg(dlg), m_model(model), m_mode(mode), m_options(options)
{
    // No close box, no minimise or maximise box, fixed size.
    m_dlg.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_dlg.setModal(true);
    build();

    // The main window stays disabled while the editor is open (the dialog
    // may be opened from a widget inside it).
    QWidget *owner = m_dlg.parentWidget() ? m_dlg.parentWidget()->window() : nullptr;
    if (owner && owner->isEnabled()) {
        owner->setEnabled(false);
        m_disabledParent = owner;
        // Disabling a widget disables the windows it owns as well; the editor
        // itself stays usable.
        m_dlg.setEnabled(true);
    }
    connect(&m_dlg, &QDialog::finished, this, &CurveDialogCore::restoreParent);
}

CurveDialogCore::~CurveDialogCore() { restoreParent(); }

void CurveDialogCore::restoreParent()
{
    if (m_disabledParent)
        m_disabledParent->setEnabled(true);
    m_disabledParent = nullptr;
}

void CurveDialogCore::build()
{
    auto *outer = new QVBoxLayout(&m_dlg);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    for (int i = 0; i < int(m_label2.size()); ++i) {
        m_label2[i] = new QLabel(&m_dlg);
        m_label2[i]->setObjectName(indexed("Label2", i));
    }
    m_label2[0]->setText(m_mode.unit);
    m_label2[4]->setText(m_mode.unit);
    m_label2[2]->setText(tr("Value under cursor"));
    m_label2[3]->setText(QStringLiteral("Ohms"));

    // Title above the graph.
    QFont titleFont = m_label2[1]->font();
    titleFont.setBold(true);
    m_label2[1]->setFont(titleFont);
    m_label2[1]->setAlignment(Qt::AlignCenter);
    outer->addWidget(m_label2[1]);

    // Graph with the resistance boxes under its columns.
    m_graph = new CurveGraph(m_mode.geometry, &m_dlg);
    QList<QWidget *> boxes;
    for (int i = 0; i < CurveGeometry::Points; ++i) {
        auto *b = new QLineEdit(&m_dlg);
        b->setObjectName(indexed("Text1", i));
        b->setAlignment(Qt::AlignCenter);
        // Resistances are typed as digits key by key; text composed by an
        // input method would bypass the key filter.
        b->setAttribute(Qt::WA_InputMethodEnabled, false);
        b->setInputMethodHints(Qt::ImhDigitsOnly);
        m_boxes[i] = b;
        boxes << b;
    }
    m_graph->setUnitLabel(m_label2[4]);
    m_graph->setColumnWidgets(boxes, m_label2[3]);
    outer->addWidget(m_graph);

    // Readout row: value under cursor.
    m_readoutRow = new QHBoxLayout;
    m_readoutRow->addWidget(m_label2[2]);
    m_displayOhms = new QLabel(&m_dlg);
    m_displayOhms->setObjectName(QStringLiteral("display_Ohms"));
    m_displayOhms->setMinimumWidth(90);
    m_displayOhms->setFrameShape(QFrame::Panel);
    m_displayOhms->setFrameShadow(QFrame::Sunken);
    m_readoutRow->addWidget(m_displayOhms);
    m_displayPis = new QLineEdit(&m_dlg);
    m_displayPis->setObjectName(QStringLiteral("Display_PIS"));
    m_displayPis->setReadOnly(true);
    m_displayPis->setAlignment(Qt::AlignRight);
    m_displayPis->setFixedWidth(m_displayPis->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    m_displayPis->setText(QStringLiteral("0"));
    m_upDown = new UpDownControl(&m_dlg);
    m_upDown->setObjectName(QStringLiteral("UpDown1"));
    m_upDown->setRange(0, m_mode.geometry.fullScale);
    auto *spin = new QHBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(m_displayPis);
    spin->addWidget(m_upDown);
    m_readoutRow->addLayout(spin);
    m_readoutRow->addWidget(m_label2[0]);
    outer->addLayout(m_readoutRow);

    // Buttons. Cancel is the default and the cancel button: Enter and Esc
    // both cancel; OK only acts when it is clicked.
    m_ok = new QPushButton(tr("OK"), &m_dlg);
    m_ok->setObjectName(QStringLiteral("OK_Command"));
    m_ok->setAutoDefault(false);
    m_cancel = new QPushButton(tr("Cancel"), &m_dlg);
    m_cancel->setObjectName(QStringLiteral("Cancel_Command"));
    m_cancel->setAutoDefault(true);
    m_cancel->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    outer->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &CurveDialogCore::accept);
    connect(m_cancel, &QPushButton::clicked, &m_dlg, &QDialog::reject);
    connect(m_upDown, &UpDownControl::valueChanged, this, &CurveDialogCore::onUpDownChanged);
    connect(m_graph, &CurveGraph::pointPressed, this, &CurveDialogCore::selectPoint);
    connect(m_graph, &CurveGraph::selectedDragged, this,
        [this] { m_upDown->setValue(m_graph->valueOf(m_graph->selectedPoint())); });

    // The dialog sees every key before the focused control (the focusable
    // controls are all leaves, so a key reaches exactly one of them first),
    // and is told when it is shown so that it can centre itself.
    m_dlg.installEventFilter(this);
    for (QWidget *w : m_dlg.findChildren<QWidget *>()) {
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    }
}

void CurveDialogCore::load()
{
    // The dialog's own readouts are in the row by now; keep them together.
    m_readoutRow->addStretch(1);
    SenderCurveTable &table = m_model.curves()[m_mode.table];
    int row = m_model.senderType(m_mode.typeList);
    // A list without a selection (or an index the table lacks) shows the
    // custom curve, so that OK can never replace it with an unrelated row.
    if (row < 0 || row >= table.rows())
        row = 1;
    for (int i = 0; i < CurveGeometry::Points; ++i) {
        m_graph->setMarkerValue(i, table.valueNumber(i, row));
        m_boxes[i]->setText(table.ohms(i, row));
    }
    m_graph->selectPoint(0);
    m_displayOhms->setText(m_label2[3]->text());
    m_upDown->setValue(m_graph->valueOf(0));
}

int CurveDialogCore::selectedPoint() const { return m_graph->selectedPoint(); }

int CurveDialogCore::value() const { return m_upDown->value(); }

void CurveDialogCore::selectPoint(int i)
{
    m_graph->selectPoint(i);
    m_displayOhms->setText(m_boxes[i]->text() + QLatin1Char(' ') + m_label2[3]->text());
    const int v = m_graph->valueOf(i);
    m_upDown->setValue(v);
    // A value beyond the spin range (read from a module) is pinned to it even
    // when the spin buttons already stand there and report no change, so
    // that the point shows, and OK stores, the value Display_PIS reads.
    if (m_upDown->value() != v)
        onUpDownChanged(m_upDown->value());
}

// Any real change of UpDown1: the spin control writes its value into
// Display_PIS, the selected point (and the drag marker) go to the exact
// height of that value, then the dialog's readouts follow.
void CurveDialogCore::onUpDownChanged(int v)
{
    m_displayPis->setText(QString::number(v));
    const int shown = int(leadingNumber(m_displayPis->text()));
    const int sel = m_graph->selectedPoint();
    m_graph->setMarkerValue(sel, shown);
    m_graph->selectPoint(sel);
    emit valueChanged(shown);
}

bool CurveDialogCore::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == &m_dlg) {
        if (e->type() == QEvent::Show) {
            // Centred on the screen rather than over the main window.
            if (QScreen *s = m_dlg.screen()) {
                QRect r = m_dlg.frameGeometry();
                r.moveCenter(s->availableGeometry().center());
                m_dlg.move(r.topLeft());
            }
        }
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        previewKey(k);
        for (int i = 0; i < CurveGeometry::Points; ++i) {
            if (watched == m_boxes[i])
                return boxKeyPress(i, k);
        }
        return false;
    }
    if (e->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(e)->reason();
        // Switching to another window is not leaving the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int i = 0; i < CurveGeometry::Points; ++i) {
                if (watched == m_boxes[i])
                    leaveBox(i);
            }
        }
    }
    return false;
}

// Keys the dialog handles before the focused control; the key still goes on
// to the control.
void CurveDialogCore::previewKey(QKeyEvent *e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    const int v = m_upDown->value();
    const int sel = m_graph->selectedPoint();
    switch (e->key()) {
    case Qt::Key_Up:
        if (v < m_mode.geometry.fullScale)
            m_upDown->setValue(v + 1);
        break;
    case Qt::Key_Down:
        if (v > 0)
            m_upDown->setValue(v - 1);
        break;
    case Qt::Key_Left:
        selectPoint(sel == 0 ? CurveGeometry::Points - 1 : sel - 1);
        break;
    case Qt::Key_Right:
        selectPoint(sel == CurveGeometry::Points - 1 ? 0 : sel + 1);
        break;
    default:
        break;
    }
}

// Typing into a resistance box: Backspace and the characters '.', '/' and
// '0'..'9' only. Returns true when the key is discarded.
bool CurveDialogCore::boxKeyPress(int i, QKeyEvent *e)
{
    const QString t = e->text();
    if (t.isEmpty())
        return false;
    const QChar c = t.front();
    if (e->key() == Qt::Key_Backspace || c == QChar(8)) {
        if (m_options.backspaceKeepsZero && m_boxes[i]->text().size() < 2) {
            m_boxes[i]->setText(QStringLiteral("0"));
            return true;
        }
        return false;
    }
    // Control characters (Enter, Esc, Tab, Ctrl shortcuts, Delete) keep
    // their usual meaning.
    if (c.unicode() < 32 || c.unicode() == 127)
        return false;
    for (QChar ch : t) {
        if (!isResistanceChar(ch))
            return true;
    }
    // The length limit applies to typing only (as a box's maximum length
    // would, without cutting a longer text the table already holds).
    const QLineEdit *b = m_boxes[i];
    if (m_options.boxMaxLength > 0 && b->text().size() - b->selectedText().size() + t.size() > m_options.boxMaxLength)
        return true;
    return false;
}

// Leaving box i: the leading number in plain text, at most 6000, then no
// lower than the point before it and no higher than the point after it.
void CurveDialogCore::leaveBox(int i)
{
    m_boxes[i]->setText(normalisedResistance(m_boxes[i]->text()));
    std::array<QString, CurveGeometry::Points> texts;
    for (int k = 0; k < CurveGeometry::Points; ++k)
        texts[k] = m_boxes[k]->text();
    m_boxes[i]->setText(orderedResistance(texts, i));
}

void CurveDialogCore::accept()
{
    // A box that still has the focus is left first, as when the focus moves
    // to the button.
    for (int i = 0; i < CurveGeometry::Points; ++i) {
        if (m_boxes[i]->hasFocus())
            leaveBox(i);
    }
    m_model.selectCustomCurve(m_mode.typeList);
    SenderCurveTable &table = m_model.curves()[m_mode.table];
    for (int i = 0; i < CurveGeometry::Points; ++i) {
        table.setValue(i, 1, QString::number(m_graph->valueOf(i)));
        table.setOhms(i, 1, m_boxes[i]->text());
    }
    m_model.announceCurvesEdited();
    m_dlg.accept();
}

} // namespace rdx
