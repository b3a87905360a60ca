#pragma once
// Acting on the module while it is supervised: the remote commands (Start,
// Stop, Test, Auto, Manual), the single gain writes of the "Speed Control"
// page and the counter presets of the "Engine  Run" page.
//
// A click never talks to the module: it only queues its request in the poll
// state of the PollCycle, and the next poll tick calls back here, in its own
// order (command, gain, the two reads, charts, preset), to send it. So every
// request goes out between two polls and never cuts into a read. The main
// window and the command-line tool both drive the module through this class
// and the same poll tick.
//
// Sending:
//  - a command forces its coil with function 5 at the module address, value
//    bytes 00 FF;
//  - a gain writes its row's scroll bar value with function 6 at address 0;
//  - a preset writes its counters with function 6 at address 0, each write
//    only after the one before it succeeded.
// A write that is not echoed asks Retry or Cancel (the link's own question);
// Cancel ends that request. A counter that does not fit its two registers is
// refused with a message and nothing of it is written. A preset that stops at
// a failed write keeps the registers written before it: the module's counter
// then holds a mix of old and new values (98765 kWh whose low register did not
// go out reads 9 x 10000 + the old low part), which presetStopWords() says.
#include "config/outcome.h"
#include "config/writeoutcome.h"

#include <QObject>
#include <QStringList>

namespace rdx {

class ConfigModel;
class ControllerLink;
class PollCycle;

class RemoteControl : public QObject {
    Q_OBJECT
public:
    // Connects itself to the poll tick's hooks. The model gives the gains.
    RemoteControl(ControllerLink &link, ConfigModel &model, PollCycle &poll, QObject *parent = nullptr);
    ~RemoteControl() override;

    // ---- the counter boxes RunText(0) hours, (1) minutes, (2) starts, (3) energy ----
    QString runText(int box) const;
    QStringList runTexts() const { return m_runText; }
    // The box's text changes (typing or code); the change rule applies:
    // minutes above 59 read "59".
    void setRunText(int box, const QString &text);
    // The spin control UpDown14(box) pressed: one step from the box's number,
    // held to the control's range, written back into the box.
    void stepUpDown(int box, int direction);

    // ---- clicks; they only queue ----
    // Remote_Command(index), 0..4.
    void remoteCommandClicked(int index);
    // Command6(index), 0..10: the port must open, else "The COM can't open!"
    // is shown and nothing is queued (PortNotOpen).
    Outcome gainSetClicked(int index);
    // The preset "Set" buttons, which 1 run time, 2 starts, 3 energy. A value
    // that does not fit its registers is refused with a message
    // (ValueOutOfRange) and nothing is queued.
    Outcome counterPresetClicked(int which);

    // ---- sending, called from the poll tick (public for tests) ----
    // Done; Cancelled when the write failed and the user gave up; Busy when
    // another transaction holds the link.
    Outcome sendRemoteCommand(int coil);
    Outcome sendGain(int index);
    // As above, and ValueOutOfRange (message shown, nothing written); with
    // the registers the module confirmed and those it did not get.
    WriteOutcome sendCounterPreset(int which);
    // What to say about a preset that stopped before its last register
    // (which registers, the counter's mixed value, set it again); empty
    // when it did not stop early.
    static WriteStopWords presetStopWords(int which, const WriteOutcome &w);

signals:
    void runTextChanged(int box);
    // After each send, with how it ended.
    void remoteCommandSent(int coil, rdx::Outcome outcome);
    void gainSent(int index, rdx::Outcome outcome);
    void counterPresetSent(int which, const rdx::WriteOutcome &result);

private:
    Outcome write(quint8 slave, quint8 function, int address, int value);
    void tellTooLarge();

    ControllerLink &m_link;
    ConfigModel &m_model;
    PollCycle &m_poll;
    QStringList m_runText;
};

} // namespace rdx
