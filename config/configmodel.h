#pragma once
// The module's configuration as the editor holds it: one parameter per editor
// control, named by its control ("HScroll3(1)", "StartNum_Text",
// "Edit_TemIn_Combo", "hide_Check(2)", "Soft_Addr_HScroll(1)", ...), holding
// exactly the state that control holds. The model runs without any window:
// the editor's widgets bind to it, the transfers and files encode and decode
// through it, and every rule is testable headless.
//
// Assigning a value from code runs the same change behaviour as a user's
// action (value labels, the module address, CT primary / full load, crank
// disconnect rows, the auxiliary sensor kind, module-type options), and the
// model tells its observers what changed through its signals.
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

    // ---- controls ----
    bool has(const QString &control) const;
    const ParamDef *def(const QString &control) const;
    // Scroll bar / up-down position, list index (-1 = no selection),
    // check box 0/1, option 0/1 (selected).
    int value(const QString &control) const;
    // Assigns as code does and runs the change behaviour. Returns false and
    // changes nothing when v is outside the control's range or list.
    // Selecting an option clears the others of its group.
    bool setValue(const QString &control, int v);
    // Text boxes (also the text box that shows an up-down control).
    QString text(const QString &control) const;
    // Writes a box as code does: no validation, spin controls do not move.
    void setText(const QString &control, const QString &t);
    // The user leaves a text box: leading-number rewrite, bounds, spin value.
    void leaveTextBox(const QString &control);
    // A spin button of a text box pressed: +1 up, -1 down (one increment).
    void stepSpin(const QString &spin, int direction);

    int minimum(const QString &control) const;
    int maximum(const QString &control) const;
    int pageStep(const QString &control) const;
    QStringList entries(const QString &list) const;
    bool isEnabled(const QString &control) const;
    bool isVisible(const QString &control) const;

    // ---- labels the model writes (value labels, bound labels, information
    // lines: "Gens_OV_Label", "Aux_Sensor_1_Label(3)", "ADJ_Label(118)",
    // "OICurrent_Trip_Label", "Soft_ADDR_Label(0)", "FileLoad_Label",
    // "Module_Label", "Label55(0)") ----
    QString labelText(const QString &label) const;
    // How a label is to be shown: the overcurrent label turns to Warning when
    // the full load is changed and back to Normal when the trip bar moves.
    enum class LabelState { Normal, Warning };
    LabelState labelState(const QString &label) const;
    void setLabelText(const QString &label, const QString &text);
    // Text of the lower (upper = false) or upper bound label of a scroll bar.
    QString boundText(const QString &control, bool upper) const;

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

    // ---- whole-configuration operations ----
    // List filling, in the current language; then the initial selections.
    void fillLists();
    void reserveMainsEntries();
    // Factory defaults (module address last), then the caller runs StandCurve_Value.
    void Stand_Value();
    void StandCurve_Value();
    // Decodes a configuration image (laid out like a read answer, register
    // 256 + k at bytes 3 + 2k, 4 + 2k; at least 387 bytes) in register order.
    void EditConfig_Value(const QByteArray &image);

    struct RegisterValue {
        int reg;
        qint64 value; // may be outside 0..65535 (-1 for a list without selection)
    };
    // Index of Edit_Aux1_Combo(0) (0 when it has no selection) and the
    // crank-disconnect code the three boxes show.
    int auxKind() const;
    int crankDisconnectCode() const;

    // The register writer's list in order (159 registers, 160 at access
    // levels 4 and 5 with 355 = 0). Returns false when a text box does not
    // hold a number; out then holds the registers before it.
    bool writerList(int accessLevel, QList<RegisterValue> &out) const;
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
    int senderType(const QString &typeControl) const override { return value(typeControl); }
    void selectCustomCurve(const QString &typeControl) override { setValue(typeControl, 1); }
    void announceCurvesEdited() override { emit curvesChanged(); }

signals:
    // Value, text, entries, range, enabled or visible state of a control.
    void controlChanged(const QString &control);
    void labelChanged(const QString &label);
    void moduleAddressChanged(int address);
    void curvesChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace rdx
