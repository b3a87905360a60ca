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
SilentPrompt g_silent;
UserPrompt *g_prompt = &g_silent;
} // namespace

UserPrompt &prompt() { return *g_prompt; }

UserPrompt *setPrompt(UserPrompt *p)
{
    UserPrompt *old = g_prompt == &g_silent ? nullptr : g_prompt;
    g_prompt = p ? p : &g_silent;
    return old;
}

void inform(UserPrompt::Icon icon, const QString &title, const QString &text)
{
    prompt().ask(icon, UserPrompt::Buttons::Ok, title, text);
}

bool askRetry(const QString &title, const QString &text)
{
    return prompt().ask(UserPrompt::Icon::Warning, UserPrompt::Buttons::RetryCancel, title, text)
        == UserPrompt::Answer::Retry;
}

bool askOkCancel(UserPrompt::Icon icon, const QString &title, const QString &text)
{
    return prompt().ask(icon, UserPrompt::Buttons::OkCancel, title, text) == UserPrompt::Answer::Ok;
}

} // namespace rdx
