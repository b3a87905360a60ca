#pragma once
// "Compare with file..." of the "Config Manager" page: the user picks a
// configuration file; it is decoded on its own (over the factory state, as a
// load would decode it, without touching the editor), and while the
// comparison is open the editor marks every control whose value differs from
// the file and a small window lists the differences. Double-clicking a line
// shows the parameter's page. Closing the window ends the comparison and
// clears the marks.
#include "config/outcome.h"
#include "config/ui/comparewindow.h"
#include "editor/editorpage.h"

#include <QObject>
#include <QPointer>
#include <QTabWidget>
#include <memory>

namespace rdx {

class CompareMarks;
class ConfigModel;
class LiveComparison;
class TransferWindows;
class UserPrompt;

class CompareController : public QObject {
    Q_OBJECT
public:
    // pages is SSTab1, which holds editor; window parents the dialogs.
    CompareController(ConfigModel &model, EditorPage &editor, QTabWidget &pages, UserPrompt &prompt,
        TransferWindows &words, QWidget *window, QObject *parent = nullptr);
    ~CompareController() override;

    // The button: the file dialog, then compareWithFile().
    void chooseFile();
    // Starts a comparison with the file at path (ending any earlier one).
    // A file that cannot be compared is reported as a load reports it.
    Outcome compareWithFile(const QString &path);
    // Ends the comparison: closes the window and clears the marks.
    void close();

    bool isOpen() const;
    LiveComparison *comparison() const { return m_comparison.get(); }
    CompareWindow *window() const { return m_window; }
    CompareMarks *marks() const { return m_marks.get(); }

    // Shows a parameter in the editor (SSTab1 on "Edit Config" when the
    // access level allows that page).
    void showParameter(const QString &control);

private:
    ConfigModel &m_model;
    QPointer<EditorPage> m_editor;
    QPointer<QTabWidget> m_pages;
    UserPrompt &m_prompt;
    TransferWindows &m_words;
    QPointer<QWidget> m_parentWindow;
    std::unique_ptr<LiveComparison> m_comparison;
    std::unique_ptr<CompareMarks> m_marks;
    QPointer<CompareWindow> m_window;
};

} // namespace rdx
