#pragma once
// A UserPrompt for tests: records every message and answers from a script.
#include "link/prompt.h"
#include <QList>
#include <QString>
#include <functional>

namespace rdx::test {

struct PromptRecord {
    UserPrompt::Icon icon;
    UserPrompt::Buttons buttons;
    QString title;
    QString text;
};

class ScriptedPrompt final : public UserPrompt {
public:
    // Answers are used in order; when the script runs out, OK questions get
    // Ok and the others Cancel.
    void script(QList<Answer> answers) { m_answers = std::move(answers); }
    // Called for every message before it is answered (for example to press a
    // button of a dialog while a question waits).
    std::function<void(const PromptRecord &)> onAsk;

    Answer ask(Icon icon, Buttons buttons, const QString &title, const QString &text) override
    {
        const PromptRecord r{icon, buttons, title, text};
        records.append(r);
        if (onAsk)
            onAsk(r);
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }

    QList<PromptRecord> records;

private:
    QList<Answer> m_answers;
};

} // namespace rdx::test
