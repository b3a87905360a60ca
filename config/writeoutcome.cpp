/*
 * Words a register write that stopped part-way: writeStopWords builds a reason line, a progress
 * line and one advice line from advice texts the caller passes in, and configWriteStopWords
 * supplies the title and advice for the configuration write. Every text passes through
 * QCoreApplication::translate under the context WriteOutcome.
 */
#include "config/writeoutcome.h"

#include <QCoreApplication>

namespace rdx {

// Only the first and last entries are read, so 256, 257, 299 also reads "256..299". An empty list
// gives an empty string, which writeStopWords never puts into a line.
QString registerSpan(const QList<int> &registers)
{
    if (registers.isEmpty())
        return {};
    if (registers.size() == 1)
        return QString::number(registers.first());
    return QStringLiteral("%1..%2").arg(registers.first()).arg(registers.last());
}

WriteStopWords writeStopWords(const WriteOutcome &w, const QString &title, const WriteStopAdvice &advice)
{
    // A write that confirmed every due register gets default words: no title and no lines.
    if (!w.stoppedEarly())
        return {};
    WriteStopWords words;
    words.title = title;
    // Why it stopped.
    if (w.outcome == Outcome::NotANumber)
        words.lines << QCoreApplication::translate(
            "WriteOutcome", "A text box does not hold a number. The write was stopped.");
    else if (w.failedRegister >= 0)
        words.lines << QCoreApplication::translate("WriteOutcome", "The module did not confirm register %1.")
                           .arg(w.failedRegister);
    else
        words.lines << QCoreApplication::translate("WriteOutcome", "The write was cancelled.");
    // How far it came.
    const qsizetype due = w.written.size() + (w.failedRegister >= 0 ? 1 : 0) + w.notSent.size();
    const QString sent = registerSpan(w.written), notSent = registerSpan(w.notSent);
    // due counts the unconfirmed register too. For example, written 256..258, failed 259 and
    // notSent 260..263 give 3 + 1 + 4 = 8, which yields "(3 of 8). Not sent: 260..263."
    if (w.written.isEmpty() && w.notSent.isEmpty())
        words.lines << QCoreApplication::translate("WriteOutcome", "No register was written.");
    else if (w.written.isEmpty())
        words.lines
            << QCoreApplication::translate("WriteOutcome", "No register was written. Not sent: %1.").arg(notSent);
    else if (w.notSent.isEmpty())
        words.lines << QCoreApplication::translate("WriteOutcome", "Registers written: %1 (%2 of %3).")
                           .arg(sent)
                           .arg(w.written.size())
                           .arg(due);
    else
        words.lines << QCoreApplication::translate("WriteOutcome", "Registers written: %1 (%2 of %3). Not sent: %4.")
                           .arg(sent)
                           .arg(w.written.size())
                           .arg(due)
                           .arg(notSent);
    // What the module holds now, and what to do.
    if (w.mixed())
        words.lines << advice.mixed;
    else if (!w.written.isEmpty())
        words.lines << advice.perhapsMixed;
    else if (w.failedRegister >= 0)
        words.lines << advice.perhapsOne;
    else
        words.lines << advice.unchanged;
    // There are always three lines. Registers written with nothing left unsent only happens when
    // failedRegister is set, hence perhapsMixed; unchanged is kept for a write that sent nothing.
    return words;
}

WriteStopWords configWriteStopWords(const WriteOutcome &w)
{
    QString title;
    // Only NotANumber and Cancelled are worded here; any other outcome returns empty words.
    if (w.outcome == Outcome::NotANumber)
        title = QCoreApplication::translate("WriteOutcome", "Error");
    else if (w.outcome != Outcome::Cancelled)
        return {};
    else if (w.failedRegister >= 0)
        title = QCoreApplication::translate("WriteOutcome", "Write error");
    else
        title = QCoreApplication::translate("WriteOutcome", "Write cancelled");
    const WriteStopAdvice advice{
        QCoreApplication::translate(
            "WriteOutcome", "The module now holds a mix of old and new values. Write the configuration again."),
        QCoreApplication::translate(
            "WriteOutcome", "The module may now hold a mix of old and new values. Write the configuration again."),
        QCoreApplication::translate(
            "WriteOutcome", "The module may have taken that register only. Write the configuration again."),
        QCoreApplication::translate("WriteOutcome", "The module keeps its configuration."),
    };
    return writeStopWords(w, title, advice);
}

} // namespace rdx
