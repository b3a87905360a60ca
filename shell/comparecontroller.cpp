/*
 * Runs a comparison's lifetime: compareWithFile() decodes the file into a fresh model, then builds
 * the live comparison, the editor marks and the window, in that order. close() tears them down and
 * runs when the window finishes, before a new comparison and in the destructor. The marks redraw
 * whenever the comparison reports changed differences.
 */
#include "shell/comparecontroller.h"

#include "config/compare.h"
#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/ui/comparewindow.h"
#include "config/ui/transferwindows.h"
#include "editor/comparemarks.h"
#include "editor/editorpage.h"
#include "link/prompt.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QTabWidget>

namespace rdx {

CompareController::CompareController(ConfigModel &model, EditorPage &editor, QTabWidget &pages, UserPrompt &prompt,
    TransferWindows &words, QWidget *window, QObject *parent)
    : QObject(parent),
      m_model(model),
      m_editor(&editor),
      m_pages(&pages),
      m_prompt(prompt),
      m_words(words),
      m_parentWindow(window)
{
    setObjectName(QStringLiteral("CompareController"));
}

CompareController::~CompareController() { close(); }

void CompareController::chooseFile()
{
    QFileDialog dialog(m_parentWindow, tr("Compare with file"), QString(), tr("Config Files (*.Tqv)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // A file that does not load has been reported to the user already.
    static_cast<void>(compareWithFile(dialog.selectedFiles().constFirst()));
}

Outcome CompareController::compareWithFile(const QString &path)
{
    // The reference starts from factory state, so the file is decoded as a load would decode it,
    // without touching m_model.
    std::unique_ptr<ConfigModel> reference = factoryModel();
    const Outcome outcome = loadConfigFile(*reference, path);
    if (outcome == Outcome::WrongFile)
        m_prompt.inform(UserPrompt::Icon::Information, wrongFileTitle(), wrongFileText());
    else
        m_words.report(outcome, path);
    // On any outcome but Done, an earlier comparison stays open untouched.
    if (outcome != Outcome::Done)
        return outcome;

    // The old window and marks go before the new comparison replaces them.
    close();
    const QString name = QFileInfo(path).fileName();
    m_comparison = std::make_unique<LiveComparison>(m_model, std::move(reference), name);
    m_marks = std::make_unique<CompareMarks>(*m_editor, name);
    m_marks->show(m_comparison->differences());
    connect(m_comparison.get(), &LiveComparison::differencesChanged, m_marks.get(),
        [this] { m_marks->show(m_comparison->differences()); });

    m_window = new CompareWindow(*m_comparison, m_parentWindow);
    connect(m_window, &CompareWindow::parameterActivated, this, &CompareController::showParameter);
    connect(m_window, &QDialog::finished, this, &CompareController::close);
    // In the lower right corner of the main window, clear of the pages'
    // captions and of most of their rows.
    if (m_parentWindow) {
        QRect main = m_parentWindow->geometry();
        if (const QScreen *screen = m_parentWindow->screen())
            main = main.intersected(screen->availableGeometry());
        // With the visible main area spanning x 0..1279 and a 400 px window, left is 1279 - 400 -
        // 24 = 855; qMax pins it to the left edge when the window is wider than the area.
        m_window->move(qMax(main.left(), main.right() - m_window->width() - 24),
            qMax(main.top(), main.bottom() - m_window->height() - 24));
    }
    m_window->show();
    return Outcome::Done;
}

void CompareController::close()
{
    if (m_window) {
        // The pointer is cleared and the signals are cut before hiding, so nothing the window
        // emits while going away re-enters close(); deleteLater defers the deletion past any slot
        // still running on it.
        CompareWindow *w = m_window;
        m_window = nullptr;
        w->disconnect(this);
        w->hide();
        w->deleteLater();
    }
    // The marks go before the comparison whose differences they draw.
    m_marks.reset();
    m_comparison.reset();
}

bool CompareController::isOpen() const { return m_comparison != nullptr; }

void CompareController::showParameter(const QString &control)
{
    if (!m_editor)
        return;
    if (m_pages) {
        const int page = m_pages->indexOf(m_editor);
        // Returns quietly when the editor is not on SSTab1 or its tab is disabled at this access
        // level.
        if (page < 0 || !m_pages->isTabEnabled(page))
            return;
        m_pages->setCurrentIndex(page);
    }
    CompareMarks::reveal(*m_editor, control);
}

} // namespace rdx
