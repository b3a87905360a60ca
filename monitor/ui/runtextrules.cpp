/*
 * Keeps the counter boxes to digit input and lets them step like spin boxes. apply gives a box a
 * digits-only validator, turns off input methods and installs a RunTextRules key filter parented
 * to the box. SpinArrows emits stepped from its two buttons and from plain Up and Down presses in
 * any box passed to attachTo.
 */
#include "monitor/ui/runtextrules.h"

#include "monitor/commandcodes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace rdx {

void RunTextRules::apply(QLineEdit *box)
{
    // Pasted or dropped text: all digits or nothing.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    // Composed text would pass the key rule without a key.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Parented to the box, the filter is deleted with it; nothing else holds a pointer to it.
    box->installEventFilter(new RunTextRules(box));
}

bool RunTextRules::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Keys that type a character: only digits and Backspace. Keys that
        // type nothing (arrows, Home, End, Delete) keep their editing role.
        auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        // Only the first character of the typed text is tested, so a press that types several
        // characters passes or is dropped as a whole. Delete is let through because it may carry
        // text of its own while it edits rather than types.
        if (!typed.isEmpty() && key->key() != Qt::Key_Delete && !commands::keyAccepted(typed.at(0)))
            return true; // dropped
    }
    // Every other event, and each allowed key, goes on to the box unchanged.
    return QObject::eventFilter(watched, event);
}

SpinArrows::SpinArrows(QWidget *parent) : QWidget(parent)
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_up = new QToolButton;
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton;
    m_down->setArrowType(Qt::DownArrow);
    // Auto-repeat makes a held button emit clicked, and so stepped, again and again; NoFocus keeps
    // the keyboard in the box.
    for (QToolButton *b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(18, 12);
        lay->addWidget(b);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { emit stepped(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

// The filter sits on the box, so eventFilter sees the box's keys before the box handles them.
void SpinArrows::attachTo(QWidget *box) { box->installEventFilter(this); }

bool SpinArrows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keypad arrows carry KeypadModifier; masking it lets them step like the main arrows,
        // while Shift, Ctrl or Alt with an arrow leave the key to the box.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            // The key is swallowed even while disabled, so the box's own Up and Down handling
            // never runs once attached.
            if (isEnabled())
                emit stepped(key->key() == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace rdx
