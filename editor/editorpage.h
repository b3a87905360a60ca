#pragma once
// The "Edit Config" page: the inner tab control SSTab2 with its eight pages,
// built from the parameter table and bound to the configuration model.
#include "monitor/pagekind.h"

#include <QWidget>
#include <memory>

class QTabWidget;

namespace rdx {

class ConfigModel;
class DisplayState;
class RemoteControl;

class EditorPage : public QWidget {
    Q_OBJECT
public:
    explicit EditorPage(ConfigModel &model, QWidget *parent = nullptr);
    ~EditorPage() override;

    // SSTab2 and its nested tab controls SSTab3 (Inputs/Outputs), SSTab6
    // (Timers) and SSTab4 (Threshold), named by objectName.
    QTabWidget *SSTab2() const;
    QTabWidget *SSTab3() const;
    QTabWidget *SSTab6() const;
    QTabWidget *SSTab4() const;
    // The inner page SSTab2 shows, and the tab index of a page.
    EditPage currentPage() const;
    int pageIndex(EditPage page) const;

    // Shows the module's current counters on "Engine  Run", bound to the
    // display state that the poll cycle writes. Call once.
    void attachDisplay(DisplayState &display);
    // Adds the counter presets to "Engine  Run", their boxes and "Set"
    // buttons bound to remote. Call once.
    void attachRemoteControl(RemoteControl &remote);

signals:
    // Command6(index) "Set" pressed on "Speed Control", index 0..10.
    void gainSetClicked(int index);
    // The inner page changed (the poll cycle watches "Engine  Run" and
    // "Speed Control").
    void innerPageChanged(rdx::EditPage page);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace rdx
