#pragma once
// Comparing two configurations parameter by parameter: "what was changed on
// this module?". Each side is a ConfigModel (the editor's, or one that a file
// or a read from the module was decoded into, starting from the factory
// state as the main window does), so each value is named and shown exactly
// as the editor would show it: the value label's text, the list entry, the
// check state, the text box with its unit, the selected option, the curve
// table cell. Registers no parameter uses are not compared; the curve
// registers are compared point by point.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace rdx {

class ConfigModel;

struct ParamDifference {
    int reg = 0;          // the register that carries the parameter
    QString control;      // the parameter: a control name, or "TempCurve".."AuxCurve" for a curve point
    QStringList controls; // the controls whose state differs (for an option group: the options that changed)
    QString group;        // the frame or page the editor shows it under
    QString caption;      // its caption there
    QString shownA;       // the value as the editor shows it on each side
    QString shownB;

    // "group / caption"
    QString title() const;
    bool operator==(const ParamDifference &o) const = default;
};

// Every parameter whose value differs between a and b, in register order.
QList<ParamDifference> compareConfigurations(const ConfigModel &a, const ConfigModel &b);

// A model in the main window's factory state (config/session.h), in the
// current language.
std::unique_ptr<ConfigModel> factoryModel();
// A factory-state model with a configuration image (laid out like a read
// answer) decoded into it.
std::unique_ptr<ConfigModel> modelFromImage(const QByteArray &image);
// Both images decoded on their own, then compared.
QList<ParamDifference> compareImages(const QByteArray &a, const QByteArray &b);

// The editor's configuration against a reference (a file) while the user
// goes on editing: the differences follow every change of the editor's
// model, collected once per turn of the event loop.
class LiveComparison : public QObject {
    Q_OBJECT
public:
    LiveComparison(const ConfigModel &editor, std::unique_ptr<ConfigModel> reference, const QString &referenceName,
        QObject *parent = nullptr);
    ~LiveComparison() override;

    // Side A is the editor, side B the reference.
    const QList<ParamDifference> &differences() const;
    const QString &referenceName() const;
    // Compares now instead of at the next turn of the event loop.
    void refresh();

signals:
    void differencesChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace rdx
