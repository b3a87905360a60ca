#pragma once
// How a write of several registers ended. The module takes one register per
// request, so a write that stops early (a request the user gave up on after
// it failed, Cancel in the progress window, a text box that is not a number)
// leaves the registers before that point with their new values and the rest
// with their old ones: the module then holds a mix of both until the write
// is made again. A request whose answer did not come may still have been
// taken, so that one register is neither written nor unwritten: unknown.
// The outcome carries the three groups; the words below say what they mean,
// the same for the window and the command-line tool.
#include "config/outcome.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rdx {

struct [[nodiscard("a write says how far it came: a write that stopped part-way must be told")]] WriteOutcome
{
    Outcome outcome = Outcome::Done;
    QList<int> written;      // confirmed by the module, in the order sent
    int failedRegister = -1; // sent and not confirmed (the user gave up on it), -1 none
    QList<int> notSent;      // due after them and never sent, in order

    // The write ended before every register due was confirmed.
    bool stoppedEarly() const { return failedRegister >= 0 || !notSent.isEmpty(); }
    // Some registers have their new values and others surely their old ones.
    bool mixed() const { return !written.isEmpty() && !notSent.isEmpty(); }
};

// What is said about a write that stopped early: a title and lines, which a
// window shows one under the other and the command-line tool on one line.
struct WriteStopWords {
    QString title;
    QStringList lines;
    QString text() const { return lines.join(QLatin1Char('\n')); }
    QString line() const { return lines.join(QLatin1Char(' ')); }
};

// The last line, by what the module holds now; each says what to do.
struct WriteStopAdvice {
    QString mixed;        // some registers new, later ones surely old
    QString perhapsMixed; // some new, the unconfirmed last one unknown
    QString perhapsOne;   // none confirmed, the unconfirmed first one unknown
    QString unchanged;    // nothing was sent
};

// "300" for one register, "256..299" for more (first and last of the list).
QString registerSpan(const QList<int> &registers);
// Why the write stopped, which registers were written and which were never
// sent, and the advice that fits. Empty when the write did not stop early.
WriteStopWords writeStopWords(const WriteOutcome &w, const QString &title, const WriteStopAdvice &advice);
// "Write to controller" that stopped early. Empty unless the write stopped
// after it had started sending (Cancelled, NotANumber); a refusal before the
// first register is worded by its outcome alone.
WriteStopWords configWriteStopWords(const WriteOutcome &w);

} // namespace rdx
