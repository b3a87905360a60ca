#include "link/prompt.h"

namespace rdx {

namespace {
class SilentPrompt final : public UserPrompt {
public:
    Answer ask(Icon, Buttons buttons, const QString &, const QString &) override
    {
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
};
} // namespace

UserPrompt &UserPrompt::silent()
{
    static SilentPrompt prompt;
    return prompt;
}

void UserPrompt::inform(Icon icon, const QString &title, const QString &text) { ask(icon, Buttons::Ok, title, text); }

bool UserPrompt::askRetry(const QString &title, const QString &text)
{
    return ask(Icon::Warning, Buttons::RetryCancel, title, text) == Answer::Retry;
}

bool UserPrompt::askOkCancel(Icon icon, const QString &title, const QString &text)
{
    return ask(icon, Buttons::OkCancel, title, text) == Answer::Ok;
}

} // namespace rdx
