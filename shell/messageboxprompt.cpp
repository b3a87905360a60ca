#include "shell/messageboxprompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace rdx {

UserPrompt::Answer MessageBoxPrompt::ask(Icon icon, Buttons buttons, const QString &title, const QString &text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return Answer::Ok;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
    case Buttons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Retry);
        box.setEscapeButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Retry ? Answer::Retry : Answer::Cancel;
    case Buttons::SaveDiscardCancel: {
        // Worded by the tool, so that both languages read the same on every
        // desktop whatever Qt's own translations hold.
        QPushButton *save
            = box.addButton(QCoreApplication::translate("MessageBoxPrompt", "Save…"), QMessageBox::AcceptRole);
        QPushButton *discard
            = box.addButton(QCoreApplication::translate("MessageBoxPrompt", "Discard"), QMessageBox::DestructiveRole);
        QPushButton *cancel
            = box.addButton(QCoreApplication::translate("MessageBoxPrompt", "Cancel"), QMessageBox::RejectRole);
        save->setObjectName(QStringLiteral("SaveButton"));
        discard->setObjectName(QStringLiteral("DiscardButton"));
        cancel->setObjectName(QStringLiteral("CancelButton"));
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == save   ? Answer::Save
            : box.clickedButton() == discard ? Answer::Discard
                                             : Answer::Cancel;
    }
    }
    return Answer::Cancel;
}

} // namespace rdx
