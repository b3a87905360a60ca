#pragma once
// Frm_TeeChart, the monitoring window: the engine speed chart TChart1 above
// the throttle position chart TChart2, each with its Run/Pause button
// Command1(0) / Command1(1) in its top-left corner, and two buttons that keep
// what was seen: the samples as a CSV table and the window as a PNG picture.
//
// The window views a ChartData that outlives it. Creating the window runs its
// Load, which starts the data afresh; closing it discards the window (and the
// next poll tick creates it again, see ChartWindowHost).
#include "common/guardedsave.h"
#include "config/outcome.h"

#include <QString>
#include <QWidget>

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

    // The file names the save dialogs offer, stamped with the time.
    static QString defaultDataName();
    static QString defaultPictureName();
    // The two saves, through the guarded save: a FIFO, a folder or a link to
    // nothing is refused and left as it is.
    SaveOutcome saveDataTo(const QString &path) const;
    SaveOutcome savePictureTo(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Load();
    void Command1_Click(int index);
    void captionButton(int index);
    void saveData();
    void savePicture();
    void reportFailure(const SaveOutcome &saved, const QString &path);

    ChartData &m_data;
    UserPrompt *m_prompt;
    RealtimeChart *m_charts[2];
    bool m_centred = false;
};

} // namespace rdx
