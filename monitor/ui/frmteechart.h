#pragma once
// Frm_TeeChart, the monitoring window: the engine speed chart TChart1 above
// the throttle position chart TChart2, each with its Run/Pause button
// Command1(0) / Command1(1) and its "Live" button in its top-left corner, and
// a row below them: the switches of the legends, the time axis and the
// vertical axes that follow the values (all off at first), and two buttons
// that keep what was seen: the samples as a CSV table (the range in view or
// the whole run) and the window as a PNG picture.
//
// The two charts' cursors stand at the same instant: the pointer over one
// puts the other's cursor on its point of the same poll tick.
//
// The window views a ChartData that outlives it. Creating the window runs its
// Load, which starts the data afresh; closing it discards the window (and the
// next poll tick creates it again, see ChartWindowHost).
#include "common/guardedsave.h"
#include "config/outcome.h"

#include <QPair>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace rdx {

class ChartData;
class RealtimeChart;
class UserPrompt;

class Frm_TeeChart : public QWidget {
    Q_OBJECT
public:
    // Runs Load: both charts running, every fed series back to (0, 0).
    Frm_TeeChart(ChartData &data, UserPrompt *prompt, QWidget *parent = nullptr);

    ChartData &data() const { return m_data; }
    RealtimeChart *TChart1() const { return m_charts[0]; }
    RealtimeChart *TChart2() const { return m_charts[1]; }
    RealtimeChart *chart(int index) const { return m_charts[index]; }
    QPushButton *Command1(int index) const;

    QCheckBox *legendSwitch() const { return m_legend; }
    QCheckBox *timeAxisSwitch() const { return m_timeAxis; }
    QCheckBox *autoScaleSwitch() const { return m_autoScale; }

    enum class DataRange { Visible, WholeRun };
    // The poll ticks in view in either chart (first > last when none).
    QPair<int, int> visibleTicks() const;

    // The file names the save dialogs offer, stamped with the time.
    static QString defaultDataName();
    static QString defaultPictureName();
    // The two saves, through the guarded save: a FIFO, a folder or a link to
    // nothing is refused and left as it is.
    SaveOutcome saveDataTo(const QString &path, DataRange range = DataRange::WholeRun) const;
    SaveOutcome savePictureTo(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Load();
    void Command1_Click(int index);
    void captionButton(int index);
    void saveData(DataRange range);
    void showRunProblem();
    void savePicture();
    void reportFailure(const SaveOutcome &saved, const QString &path);

    ChartData &m_data;
    UserPrompt *m_prompt;
    RealtimeChart *m_charts[2];
    QCheckBox *m_legend;
    QCheckBox *m_timeAxis;
    QCheckBox *m_autoScale;
    QLabel *m_runProblem;
    bool m_centred = false;
};

} // namespace rdx
