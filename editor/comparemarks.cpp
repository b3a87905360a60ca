#include "editor/comparemarks.h"

#include "config/paramtable.h"
#include "editor/editorpage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace rdx {

namespace {

// The frame: a sibling laid over the control, following it, letting every
// mouse event through to it.
class MarkFrame final : public QWidget {
public:
    explicit MarkFrame(QWidget *target) : QWidget(target->parentWidget()), m_target(target)
    {
        setObjectName(target->objectName() + QStringLiteral("_CompareMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        target->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_target) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                follow();
                break;
            default:
                break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(224, 140, 0), 2));
        p.setBrush(QColor(224, 140, 0, 28));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }

private:
    void follow()
    {
        if (!m_target)
            return;
        QRect r = m_target->geometry();
        // A check box or option spans its line; the mark keeps to its text.
        if (qobject_cast<QAbstractButton *>(m_target.data()) && !qobject_cast<QToolButton *>(m_target.data()))
            r.setWidth(qMin(r.width(), m_target->sizeHint().width() + 8));
        setGeometry(r);
        // Hidden by a rule (a crank-disconnect row) hides the mark; a page
        // that is not in front hides both alike.
        setVisible(!m_target->isHidden());
        raise();
    }

    QPointer<QWidget> m_target;
};

const char *curveButton(const QString &table)
{
    if (table == QLatin1String("TempCurve"))
        return "TemFuelCurve_Command";
    if (table == QLatin1String("OilCurve"))
        return "OPCurve_Command";
    if (table == QLatin1String("FuelCurve"))
        return "Analog1_Command";
    if (table == QLatin1String("AuxCurve"))
        return "Aux1_Command";
    return nullptr;
}

} // namespace

CompareMarks::CompareMarks(EditorPage &page, const QString &referenceName, QObject *parent)
    : QObject(parent), m_page(&page), m_reference(referenceName)
{
}

CompareMarks::~CompareMarks() { clear(); }

QWidget *CompareMarks::widgetFor(EditorPage &page, const QString &control)
{
    QString name = control;
    if (const char *button = curveButton(control))
        name = QString::fromLatin1(button);
    else if (const ParamDef *def = findParam(control); def && def->kind == ControlKind::UpDown)
        name = def->partner ? paramObjectName(*def->partner)        // the box that shows the up-down's value
                            : QString::fromLatin1(def->displayBox); // or its display box
    return page.findChild<QWidget *>(name);
}

void CompareMarks::show(const QList<ParamDifference> &differences)
{
    if (!m_page)
        return;
    // One tooltip per widget: a curve button gathers the points of its curve.
    QList<QWidget *> order;
    QHash<QWidget *, QStringList> lines;
    for (const ParamDifference &d : differences) {
        const bool curve = curveButton(d.control) != nullptr;
        for (const QString &control : d.controls) {
            QWidget *w = widgetFor(*m_page, control);
            if (!w)
                continue;
            if (!lines.contains(w))
                order << w;
            lines[w] << (curve ? d.caption + QStringLiteral(": ") + d.shownB : d.shownB);
        }
    }

    // Keep the marks that stay, drop the others, add the new ones.
    for (int i = m_marks.size() - 1; i >= 0; --i) {
        if (!m_marks[i].target || !lines.contains(m_marks[i].target)) {
            unmark(m_marks[i]);
            m_marks.removeAt(i);
        }
    }
    QList<Mark> marks;
    for (QWidget *w : std::as_const(order)) {
        auto it = std::find_if(m_marks.begin(), m_marks.end(), [w](const Mark &m) { return m.target == w; });
        Mark mark = it != m_marks.end() ? *it : Mark{w, new MarkFrame(w), w->toolTip()};
        const QStringList &l = lines.value(w);
        mark.target->setToolTip(l.size() == 1
                ? QCoreApplication::translate("CompareMarks", "In %1: %2").arg(m_reference, l.first())
                : QCoreApplication::translate("CompareMarks", "In %1:").arg(m_reference) + QLatin1Char('\n')
                    + l.join(QLatin1Char('\n')));
        marks << mark;
    }
    m_marks = marks;
}

void CompareMarks::unmark(Mark &mark)
{
    if (mark.target)
        mark.target->setToolTip(mark.oldToolTip);
    delete mark.frame.data();
}

void CompareMarks::clear()
{
    for (Mark &m : m_marks)
        unmark(m);
    m_marks.clear();
}

QStringList CompareMarks::marked() const
{
    QStringList names;
    for (const Mark &m : m_marks)
        if (m.target)
            names << m.target->objectName();
    return names;
}

bool CompareMarks::reveal(EditorPage &page, const QString &control)
{
    QWidget *w = widgetFor(page, control);
    if (!w)
        return false;
    QList<QTabWidget *> tabs = page.findChildren<QTabWidget *>();
    for (QTabWidget *t : std::as_const(tabs))
        for (int i = 0; i < t->count(); ++i)
            if (t->widget(i)->isAncestorOf(w))
                t->setCurrentIndex(i);
    // Scrolled and focused once the page in front has its layout.
    QPointer<QWidget> target(w);
    QTimer::singleShot(0, w, [target] {
        if (!target)
            return;
        for (QWidget *p = target->parentWidget(); p; p = p->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(p); area && area->widget()) {
                // The start of the control, not its far end: a check box
                // spans its whole line.
                const QPoint at = target->mapTo(area->widget(), QPoint(0, target->height() / 2));
                area->ensureVisible(at.x(), at.y(), 20, target->height() / 2 + 20);
            }
        if (target->isVisible() && target->isEnabled() && target->focusPolicy() != Qt::NoFocus)
            target->setFocus(Qt::OtherFocusReason);
    });
    return true;
}

} // namespace rdx
