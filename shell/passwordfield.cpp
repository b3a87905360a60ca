#include "shell/passwordfield.h"

#include "shell/core/passwordstore.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace rdx {

namespace {
// Follows the application style in everything but the mask character.
class AsteriskStyle final : public QProxyStyle {
public:
    int styleHint(
        StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

void makePasswordField(QLineEdit *edit)
{
    auto *style = new AsteriskStyle;
    style->setParent(edit); // deleted with the field
    edit->setStyle(style);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(PasswordStore::MaxPasswordLength);
}

} // namespace rdx
