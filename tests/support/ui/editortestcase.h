#pragma once
// Base of the "Edit Config" page tests: a configuration model in its factory
// state and the editor page bound to it, sized as the main window shows it
// (1280x800), in English. A test class derives from it, calls
// setUpEditor() from init() and tearDownEditor() from cleanup(), and finds
// the page's widgets by object name with widget().
#include "config/configmodel.h"
#include "editor/editorpage.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <memory>

namespace rdx::test {

// The state a widget shows, as text: bar position, list index, 0/1 for check
// boxes and options, the text of a box.
QString shown(QWidget *w);

class EditorTestCase : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<ConfigModel> model;
    std::unique_ptr<EditorPage> page;

    template <typename T = QWidget> T *widget(const QString &name)
    {
        T *w = page->findChild<T *>(name);
        if (!w)
            qWarning("no widget %s", qPrintable(name));
        return w;
    }

    // English, a model in its factory state and a fresh page on it.
    void setUpEditor();
    // Drops the page and the model, and any curve editor opener a test set.
    void tearDownEditor();
};

} // namespace rdx::test
