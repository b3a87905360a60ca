#pragma once
// The GUI's answer to UserPrompt: a modal message box with the requested icon
// and buttons, parented to the active window.
#include "link/prompt.h"

namespace rdx {

class MessageBoxPrompt final : public UserPrompt {
public:
    Answer ask(Icon icon, Buttons buttons, const QString &title, const QString &text) override;
};

} // namespace rdx
