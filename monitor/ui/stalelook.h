#pragma once
// The look of values that are no longer live: while the module is silent
// the supervision pages keep the last values read, drawn greyed out, so
// they are not taken for the present.
class QWidget;

namespace rdx {

// Greys w and everything in it (stale) or shows it as it is.
void setStaleLook(QWidget *w, bool stale);
bool hasStaleLook(const QWidget *w);

} // namespace rdx
