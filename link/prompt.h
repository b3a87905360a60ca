#pragma once
// Every question or notice the tool puts to the user goes through UserPrompt.
// The GUI answers with a message box, the command-line tool with a line on
// stderr and a fixed answer, and the tests with a scripted answer, so that no
// code path waits on a real click and every message can be checked.
#include <QString>

namespace rdx {

class UserPrompt {
public:
    enum class Icon { None, Information, Warning };
    enum class Buttons { Ok, OkCancel, RetryCancel };
    enum class Answer { Ok, Cancel, Retry };

    virtual ~UserPrompt() = default;
    // Shows one message and returns the user's answer. A Buttons::Ok message
    // always answers Ok.
    virtual Answer ask(Icon icon, Buttons buttons, const QString &title, const QString &text) = 0;
};

// The prompt used by the whole program. Never null: until something is
// installed, a silent prompt answers Ok, and Cancel to Retry/Cancel questions.
UserPrompt &prompt();
// Installs p (not owned); nullptr restores the silent default. Returns the
// previous prompt so that a caller can restore it.
UserPrompt *setPrompt(UserPrompt *p);

// Convenience wrappers.
void inform(UserPrompt::Icon icon, const QString &title, const QString &text);
bool askRetry(const QString &title, const QString &text);            // true = Retry
bool askOkCancel(UserPrompt::Icon icon, const QString &title, const QString &text); // true = OK

} // namespace rdx
