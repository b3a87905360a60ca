#pragma once
class QWidget;

namespace rdx {

// Moves a top-level window so that it sits in the middle of the screen it is
// on (the primary screen before it is shown).
void centreOnScreen(QWidget *window);

} // namespace rdx
