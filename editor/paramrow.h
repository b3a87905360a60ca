#pragma once
// Base of the editor's row widgets. A row shows one configuration control of
// the model (a scroll bar with its labels, a list, a check box, an option, a
// text box with spin buttons, a curve button) and does nothing but bind: a
// user action goes to the model, and a change in the model is read back into
// the widgets by refresh(). The editor page calls refresh() whenever the
// model reports a change of one of the names the row watches.
//
// Rows place their widgets into the grid of their frame, one column per
// widget, so that the captions, bars and value labels of a frame line up.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "config/paramids.h"

class QGridLayout;
class QLabel;
class QWidget;

namespace rdx {

class ConfigModel;
struct ParamDef;

class ParamRow : public QObject {
    Q_OBJECT
public:
    // A row of a configuration parameter: its widget takes the control's objectName.
    ParamRow(ConfigModel &model, Param param, QObject *parent = nullptr);
    // A row of a widget that is not a parameter (a curve button).
    ParamRow(ConfigModel &model, const QString &widget, QObject *parent = nullptr);
    ~ParamRow() override;

    const QString &control() const { return m_control; }

    // Model controls and labels whose change makes this row refresh.
    virtual QStringList watchedControls() const;
    virtual QStringList watchedLabels() const;

    // Adds the row's widgets to grid at row, starting at column; returns the
    // next free column.
    virtual int place(QGridLayout *grid, int row, int column) = 0;

    // Reads everything the row shows from the model.
    virtual void refresh() = 0;

    // The caption label of the line, shown and hidden with the row.
    void setCaptionLabel(QLabel *label) { m_caption = label; }

protected:
    // Shows or hides the widgets (and the caption) and enables or disables
    // them as the model says. A row of a control nothing ever shows stays
    // hidden but keeps binding its value.
    void applyState(const QList<QWidget *> &widgets) const;
    bool rowVisible() const;
    // A value control under a scrolling page changes only by the wheel when
    // the user has given it the focus: a wheel turn meant to scroll the page
    // must not move a bar or a list it happens to pass over.
    static void guardWheel(QWidget *control);

    // The parameter of a parameter row.
    Param id() const { return m_param.value_or(Param::HScroll3_1); }

    ConfigModel &m_model;
    const std::optional<Param> m_param;
    const QString m_control; // objectName of the row's control
    const ParamDef *m_def = nullptr;
    QLabel *m_caption = nullptr;
};

} // namespace rdx
