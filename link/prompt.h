#pragma once
// Every question or notice the tool puts to the user goes through a
// UserPrompt handed to the object that asks. The GUI answers with a message
// box, the command-line tool with a line on stderr and a fixed answer, and the
// tests with a scripted answer, so that no code path waits on a real click and
// every message can be checked.
#include <QString>

namespace rdx {

class UserPrompt {
public:
    enum class Icon { None, Information, Warning };
    // SaveDiscardCancel: changes that would be lost; Save keeps them first,
    // Discard lets them go, Cancel keeps everything as it is.
    enum class Buttons { Ok, OkCancel, RetryCancel, SaveDiscardCancel };
    enum class Answer { Ok, Cancel, Retry, Save, Discard };

    virtual ~UserPrompt() = default;
    // Shows one message and returns the user's answer. A Buttons::Ok message
    // always answers Ok.
    virtual Answer ask(Icon icon, Buttons buttons, const QString &title, const QString &text) = 0;

    void inform(Icon icon, const QString &title, const QString &text);
    bool askRetry(const QString &title, const QString &text);               // true = Retry
    bool askOkCancel(Icon icon, const QString &title, const QString &text); // true = OK

    // A prompt that shows nothing: Ok to notices, Cancel to questions. What
    // an object uses until it is given another.
    static UserPrompt &silent();

protected:
    UserPrompt() = default;
    UserPrompt(const UserPrompt &) = default;
    UserPrompt &operator=(const UserPrompt &) = default;
};

} // namespace rdx
