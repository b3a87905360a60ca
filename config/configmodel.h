#pragma once
// The module's configuration as the editor holds it: one parameter per editor
// control (config/paramids.h), holding exactly the state that control holds.
// The model runs without any window: the editor's widgets bind to it, the
// transfers and files encode and decode through it, and every rule is
// testable headless.
//
// Assigning a value from code runs the same change behaviour as a user's
// action (value labels, the module address, CT primary / full load, crank
// disconnect rows, the auxiliary sensor kind, module-type options), and the
// model tells its observers what changed through its signals. The model is a
// facade over the form state (config/formstate.h), the change rules
// (config/changerules.h) and the codecs (config/configcodec.h).
#include "config/formstate.h"
#include "config/paramtable.h"
#include "curves/curvehost.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>

namespace rdx {

class ConfigModel : public QObject, public CurveHost {
    Q_OBJECT
public:
    // Every control at its design-time state (the Initial column), lists empty.
    explicit ConfigModel(QObject *parent = nullptr);
    ~ConfigModel() override;
    // A new model in exactly the state of this one (controls, lists, labels,
    // rule-made visibility, curves), without parent or connections: much
    // cheaper than running loadFactoryState() again for every model.
    std::unique_ptr<ConfigModel> clone() const;

    // ---- controls ----
    // Scroll bar / up-down position, list index (-1 = no selection),
    // check box 0/1, option 0/1 (selected); a text box's leading number.
    int value(Param p) const;
    // Assigns as code does and runs the change behaviour. Returns false and
    // changes nothing when v is outside the control's range or list.
    // Selecting an option clears the others of its group.
    bool setValue(Param p, int v);
    // Text boxes (also the text box that shows an up-down control); the
    // selected entry of a list; else the number.
    QString text(Param p) const;
    // Writes a box as code does: no validation, spin controls do not move.
    void setText(Param p, const QString &t);
    // The user leaves a text box: leading-number rewrite, bounds, spin value.
    void leaveTextBox(Param p);
    // A spin button of a text box pressed: +1 up, -1 down (one increment).
    void stepSpin(Param spin, int direction);

    int minimum(Param p) const;
    int maximum(Param p) const;
    int pageStep(Param p) const;
    QStringList entries(Param list) const;
    bool isEnabled(Param p) const;
    bool isVisible(Param p) const;
    // The same for any widget the rules show or enable, by objectName
    // (a parameter's control, its labels, a curve button).
    bool isEnabled(const QString &widget) const;
    bool isVisible(const QString &widget) const;

    // ---- labels the model writes (value labels, bound labels, information
    // lines: config/labelnames.h) ----
    QString labelText(const QString &label) const;
    using LabelState = rdx::LabelState;
    LabelState labelState(const QString &label) const;
    void setLabelText(const QString &label, const QString &text);
    // Text of the lower (upper = false) or upper bound label of a scroll bar.
    QString boundText(Param p, bool upper) const;

    // The module address used by Read transactions and remote commands.
    int moduleAddress() const;
    // Module type text of the poll state ("RDX450").
    QString moduleType() const;

    // The main window's own settings made while it loads, before the lists
    // are filled and the defaults applied: the four voltage bars get the
    // maximum 620 and their upper bound labels read "620V". The constructor
    // leaves the design-time state; loadFactoryState() (config/session.h)
    // runs this step in its place in the loading order.
    void applyWindowLoadSettings();
    // FileLoad_Label after a read from the module: "Module current config".
    void setLoadedFromModule();

    // ---- unsaved changes ----
    // True while the configuration holds changes made by the user (controls
    // and curve edits) that have been neither written to the module nor
    // saved to a file. What code assigns while it decodes a read, a loaded
    // file or the defaults, fills the lists or reserves list entries is not
    // a change of the user's: those operations leave the mark as it was,
    // and the transfers clear it when a read, load, write or save succeeds.
    bool isModified() const;
    void setModified(bool modified);

    // ---- whole-configuration operations ----
    // List filling, in the current language; then the initial selections.
    void fillLists();
    void reserveMainsEntries();
    // Factory defaults in table order (module address last), then the caller
    // runs StandCurve_Value.
    void Stand_Value();
    void StandCurve_Value();
    // Decodes a configuration image (laid out like a read answer, register
    // 256 + k at bytes 3 + 2k, 4 + 2k; at least 387 bytes) in register order.
    void EditConfig_Value(const QByteArray &image);

    struct RegisterValue {
        int reg;
        qint64 value; // may be outside 0..65535 (-1 for a list without selection)
    };
    // Index of the auxiliary kind list (0 when it has no selection) and the
    // crank-disconnect code the three boxes show.
    int auxKind() const;
    int crankDisconnectCode() const;
    // Sets the three crank-disconnect boxes from a code 0..5 as a decode does.
    void setCrankDisconnectCode(int code);

    // The register writer's list in order (159 registers, 160 at access
    // levels 4 and 5 with 355 = 0). Returns false when a text box does not
    // hold a number; out then holds the registers before it.
    bool writerList(int accessLevel, QList<RegisterValue> &out) const;
    // The registers of that list, whatever the controls hold.
    static QList<int> writerRegisters(int accessLevel);
    // The value one register encodes to (free registers 0, 355 as 11 or 10).
    bool encodeRegister(int reg, qint64 &value) const;

    // File text without the line end: "RDX4500000" + 192 five-digit fields.
    // false when a text box does not hold a number.
    bool SaveConfigVal1(QString &text) const;
    // FileError is reported only by loadConfigFile() (config/configfile.h).
    enum class LoadResult { Decoded, WrongFile, FieldOutOfRange, FileError };
    // Checks the signature, sets FileLoad_Label to fileName, converts the
    // fields and decodes. WrongFile: the caller shows the wrong-file message.
    LoadResult LoadConfigVal1(const QString &configVal, const QString &fileName);

    // The sender curve tables, and what the curve editors need of the model.
    SenderCurves &curves() override;
    const SenderCurves &curves() const;
    int senderType(SenderList list) const override;
    void selectCustomCurve(SenderList list) override;
    // A curve editor's OK is an edit; a decode's curve rows are not.
    void announceCurvesEdited() override;
    // The list control a curve editor's sender list is.
    static Param senderListParam(SenderList list);

signals:
    // Value, text, entries, range, enabled or visible state of a widget
    // (a control by its objectName, or a label or button a rule shows).
    void controlChanged(const QString &control);
    void labelChanged(const QString &label);
    void moduleAddressChanged(int address);
    void curvesChanged();
    void modifiedChanged(bool modified);

private:
    class CodeChanges;
    struct Blank { };
    // A model whose state is still to be copied in (clone()).
    explicit ConfigModel(Blank);
    void connectForm();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace rdx
