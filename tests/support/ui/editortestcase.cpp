#include "support/ui/editortestcase.h"

#include "config/session.h"
#include "editor/curvebutton.h"
#include "shell/core/language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

namespace rdx::test {

QString shown(QWidget *w)
{
    if (auto *bar = qobject_cast<QScrollBar *>(w))
        return QString::number(bar->value());
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return QString::number(combo->currentIndex());
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    return QStringLiteral("<unknown widget>");
}

void EditorTestCase::setUpEditor()
{
    setLanguage(Language::English);
    model = std::make_unique<ConfigModel>();
    loadFactoryState(*model);
    page = std::make_unique<EditorPage>(*model);
    page->resize(1280, 800);
}

void EditorTestCase::tearDownEditor()
{
    page.reset();
    model.reset();
    setCurveEditorOpener(nullptr);
}

} // namespace rdx::test
