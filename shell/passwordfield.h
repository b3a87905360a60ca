#pragma once
// Masked password entry as the tool's windows use it: '*' as the mask
// character on every platform style, and at most 16 characters.
class QLineEdit;

namespace rdx {

void makePasswordField(QLineEdit *edit);

} // namespace rdx
