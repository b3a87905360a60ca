#pragma once
// Base of the configuration transfer tests: the module simulator on a
// pseudo-terminal, the link attached to it (short time-outs), a model in its
// factory state, a ScriptedPrompt that answers every message and the
// ConfigTransfers under test. A test class derives from it, calls
// setUpTransfers() from init() and tearDownTransfers() from cleanup(), and
// uses the members directly; nothing waits on a click.
#include "config/configmodel.h"
#include "config/transfers.h"
#include "config/ui/transferwindows.h"
#include "link/controllerlink.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <memory>

namespace rdx::test {

// The write progress (percent) once register reg has gone out.
inline int percentAfter(int reg) { return 100 * (reg - 256) / 192; }

class TransferTestCase : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<SimFixture> sim;
    std::unique_ptr<ControllerLink> link;
    std::unique_ptr<ConfigModel> model;
    std::unique_ptr<ScriptedPrompt> prompt;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<ConfigTransfers> transfers;
    TransferWindows *windows = nullptr; // owned by window

    // English, a fresh simulator, link, model, prompt and transfers.
    void setUpTransfers();
    void tearDownTransfers();

    // Everything the editor holds that a transfer could change.
    QString editorState() const;
    // Shows a main window and puts the transfer windows on it.
    void useWindow();
    // Makes the module stop answering from the request that matches.
    void silenceFrom(int function, int address);
};

} // namespace rdx::test
