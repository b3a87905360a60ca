#pragma once
// The command-line tool's UserPrompt: every message becomes one line on
// stderr ("rdx450-cli: <title>: <text>") and gets a fixed answer, so nothing
// ever waits for a person. Retry/Cancel questions are answered Retry as many
// times as --retries allows, then Cancel; OK/Cancel questions get the answer
// set with setOkCancelAnswer() (OK unless changed).
#include "link/prompt.h"

namespace rdx::cli {

class CliPrompt final : public UserPrompt {
public:
    explicit CliPrompt(int retries = 0);
    CliPrompt(const CliPrompt &) = delete;
    CliPrompt &operator=(const CliPrompt &) = delete;

    Answer ask(Icon icon, Buttons buttons, const QString &title, const QString &text) override;

    void setOkCancelAnswer(Answer a) { m_okCancel = a; }
    void setRetries(int retries) { m_retries = retries; }
    int retriesLeft() const { return m_retries; }
    // Number of messages shown so far.
    int shown() const { return m_shown; }

private:
    int m_retries;
    int m_shown = 0;
    Answer m_okCancel = Answer::Ok;
};

} // namespace rdx::cli
