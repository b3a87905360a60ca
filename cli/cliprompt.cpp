#include "cli/cliprompt.h"

#include "cli/commands.h"

namespace rdx::cli {

CliPrompt::CliPrompt(int retries) : m_retries(retries) { }

UserPrompt::Answer CliPrompt::ask(Icon, Buttons buttons, const QString &title, const QString &text)
{
    ++m_shown;
    Answer a = Answer::Ok;
    QString note;
    switch (buttons) {
    case Buttons::Ok:
        a = Answer::Ok;
        break;
    case Buttons::OkCancel:
        a = m_okCancel;
        break;
    case Buttons::SaveDiscardCancel: // nothing is given up unasked
        a = Answer::Cancel;
        break;
    case Buttons::RetryCancel:
        if (m_retries > 0) {
            --m_retries;
            a = Answer::Retry;
            note = QStringLiteral(" (retrying)");
        } else {
            a = Answer::Cancel;
        }
        break;
    }
    // Message texts may carry padding and line breaks meant for a dialog.
    const QString line = text.simplified();
    out().flush();
    err() << "rdx450-cli: " << title.simplified() << ": " << line << note << Qt::endl;
    return a;
}

} // namespace rdx::cli
