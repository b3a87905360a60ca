#include "monitor/ui/frmteechart.h"

#include "link/prompt.h"
#include "monitor/chartdata.h"
#include "monitor/ui/realtimechart.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace rdx {

namespace {

const QColor kAnnotationText = Qt::black;

// Where the save dialogs start: the documents folder, else the home folder.
QString saveFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(docs).exists() ? docs : QDir::homePath();
}

QString stamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")); }

} // namespace

Frm_TeeChart::Frm_TeeChart(ChartData &data, UserPrompt *prompt, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_data(data),
      m_prompt(prompt)
{
    setObjectName(QStringLiteral("Frm_TeeChart"));
    setAttribute(Qt::WA_DeleteOnClose);

    const QColor red = Qt::red, blue = Qt::blue, green = Qt::darkGreen, plain = kAnnotationText;
    RealtimeChart::Setup speed{ChartData::SpeedChart, "TChart1", 4500, 0, QStringLiteral("[RPM]"),
        QColor(0x10, 0x18, 0x20),
        {{0, {70, 5}, plain}, {ChartData::TimeTool, {70, 25}, plain}, {2, {600, 25}, plain}, {3, {600, 45}, plain},
            {4, {490, 35}, plain}, {5, {600, 5}, red}, {6, {490, 5}, blue}}};
    RealtimeChart::Setup throttle{ChartData::ThrottleChart, "TChart2", 100, 1, QStringLiteral("[ %]"), Qt::black,
        {{0, {70, 8}, plain}, {ChartData::TimeTool, {70, 28}, plain}, {2, {490, 15}, blue}, {3, {600, 5}, red},
            {4, {600, 25}, green}}};
    m_charts[0] = new RealtimeChart(data, speed, this);
    m_charts[1] = new RealtimeChart(data, throttle, this);

    m_legend = new QCheckBox(tr("Legend"), this);
    m_legend->setObjectName(QStringLiteral("Legend_Check"));
    m_timeAxis = new QCheckBox(tr("Time axis"), this);
    m_timeAxis->setObjectName(QStringLiteral("TimeAxis_Check"));
    m_autoScale = new QCheckBox(tr("Y autoscale"), this);
    m_autoScale->setObjectName(QStringLiteral("AutoScale_Check"));
    m_runProblem = new QLabel(this);
    m_runProblem->setObjectName(QStringLiteral("RunProblem_Label"));
    m_runProblem->setStyleSheet(QStringLiteral("color: #C00000;"));
    m_runProblem->setVisible(false);

    auto *saveDataButton = new QPushButton(tr("Save data…"), this);
    saveDataButton->setObjectName(QStringLiteral("SaveData_Command"));
    auto *rangeMenu = new QMenu(saveDataButton);
    connect(rangeMenu->addAction(tr("Range in view…")), &QAction::triggered, this,
        [this] { saveData(DataRange::Visible); });
    connect(
        rangeMenu->addAction(tr("Whole run…")), &QAction::triggered, this, [this] { saveData(DataRange::WholeRun); });
    saveDataButton->setMenu(rangeMenu);
    auto *savePictureButton = new QPushButton(tr("Save picture…"), this);
    savePictureButton->setObjectName(QStringLiteral("SavePicture_Command"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_legend);
    buttons->addWidget(m_timeAxis);
    buttons->addWidget(m_autoScale);
    buttons->addWidget(m_runProblem, 1);
    buttons->addStretch(1);
    buttons->addWidget(saveDataButton);
    buttons->addWidget(savePictureButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_charts[0], 1);
    layout->addWidget(m_charts[1], 1);
    layout->addLayout(buttons);
    resize(800, 580);
    setMinimumSize(640, 420);

    for (int i = 0; i < 2; ++i) {
        connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(&m_data, &ChartData::fed, m_charts[i], &RealtimeChart::sync);
        connect(&m_data, &ChartData::wasReset, m_charts[i], &RealtimeChart::reload);
    }
    connect(&m_data, &ChartData::runningChanged, this, [this](int chart, bool) { captionButton(chart); });
    // The cursors of both charts at the same instant.
    connect(m_charts[0], &RealtimeChart::pointerAtTick, m_charts[1], &RealtimeChart::showLinkedCursor);
    connect(m_charts[1], &RealtimeChart::pointerAtTick, m_charts[0], &RealtimeChart::showLinkedCursor);
    for (RealtimeChart *c : m_charts) {
        connect(m_legend, &QCheckBox::toggled, c, &RealtimeChart::setLegendShown);
        connect(m_timeAxis, &QCheckBox::toggled, c, &RealtimeChart::setTimeAxis);
        connect(m_autoScale, &QCheckBox::toggled, c, &RealtimeChart::setAutoScaleY);
    }
    connect(&m_data, &ChartData::runKeepingFailed, this, &Frm_TeeChart::showRunProblem);
    connect(savePictureButton, &QPushButton::clicked, this, &Frm_TeeChart::savePicture);

    Load();
}

QPushButton *Frm_TeeChart::Command1(int index) const { return m_charts[index]->button(); }

void Frm_TeeChart::Load()
{
    // Every text goes through tr(): the translator of the chosen language is
    // installed, so the English and the Chinese forms come out alike.
    setWindowTitle(tr("RDX450 Monitoring Interface"));
    m_charts[0]->setTitle(tr("Engine Speed Real-time Curve"));
    m_charts[1]->setTitle(tr("Throttle Position Real-time Curve"));

    RealtimeChart *speed = m_charts[0];
    speed->setToolText(0, QStringLiteral("X:   Y:"));
    speed->setToolText(2, tr("Actual Position(1):00.0%"));
    speed->setToolText(3, tr("Actual Position(2):00.0%"));
    speed->setToolText(4, tr("Target Position:00.0%"));
    speed->setToolText(5, tr("Actual Speed:0000RPM"));
    speed->setToolText(6, tr("Target Speed:0000RPM"));
    RealtimeChart *throttle = m_charts[1];
    throttle->setToolText(0, QStringLiteral("X:   Y:"));
    throttle->setToolText(2, tr("Target Position: 0%"));
    throttle->setToolText(3, tr("Actual Position(1): 0%"));
    throttle->setToolText(4, tr("Actual Position(2): 0%"));
    speed->setSeriesNames({tr("Target speed"), tr("Actual speed")});
    throttle->setSeriesNames({tr("Target position"), tr("Actual position(1)"), tr("Actual position(2)")});
    showRunProblem();

    // Both charts running, each fed series back to its starting point.
    m_data.reset();
    captionButton(0);
    captionButton(1);
}

void Frm_TeeChart::Command1_Click(int index) { m_data.toggleRunning(index); }

void Frm_TeeChart::captionButton(int index)
{
    // The caption names the action the button offers.
    Command1(index)->setText(m_data.isRunning(index) ? tr("Pause") : tr("Run"));
}

void Frm_TeeChart::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    for (RealtimeChart *c : m_charts)
        c->sync();
    if (!m_centred) {
        m_centred = true;
        const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
}

QString Frm_TeeChart::defaultDataName() { return QStringLiteral("RDX450-charts-%1.csv").arg(stamp()); }
QString Frm_TeeChart::defaultPictureName() { return QStringLiteral("RDX450-charts-%1.png").arg(stamp()); }

QPair<int, int> Frm_TeeChart::visibleTicks() const
{
    int first = INT_MAX, last = 0;
    for (int c = 0; c < 2; ++c) {
        const int from = qMax(1, m_charts[c]->firstVisiblePoint());
        const int to = m_charts[c]->lastVisiblePoint();
        if (from > to)
            continue;
        first = qMin(first, m_data.tickOfPoint(c, from));
        last = qMax(last, m_data.tickOfPoint(c, to));
    }
    return {first, last};
}

SaveOutcome Frm_TeeChart::saveDataTo(const QString &path, DataRange range) const
{
    if (range == DataRange::WholeRun)
        return m_data.saveWholeRun(path);
    const QPair<int, int> ticks = visibleTicks();
    return m_data.saveCsv(path, ticks.first, ticks.second);
}

void Frm_TeeChart::showRunProblem()
{
    const QString problem = m_data.runKeepingProblem();
    m_runProblem->setText(problem.isEmpty() ? QString() : tr("The run is not kept: %1").arg(problem));
    m_runProblem->setVisible(!problem.isEmpty());
}

void Frm_TeeChart::keyPressEvent(QKeyEvent *event)
{
    // Keys the focused control leaves go to the speed chart.
    if (m_charts[0]->handleKey(event->key()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

SaveOutcome Frm_TeeChart::savePictureTo(const QString &path)
{
    for (RealtimeChart *c : m_charts)
        c->replotNow();
    // The picture is encoded in memory first; the file is then written like
    // every other.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !grab().save(&buffer, "PNG"))
        return SaveOutcome::failed(tr("the picture could not be encoded as PNG"));
    return saveFileAtomically(path, png);
}

void Frm_TeeChart::saveData(DataRange range)
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save data"), QDir(saveFolder()).filePath(defaultDataName()), tr("CSV files (*.csv)"));
    if (!path.isEmpty())
        reportFailure(saveDataTo(path, range), path);
}

void Frm_TeeChart::savePicture()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save picture"), QDir(saveFolder()).filePath(defaultPictureName()), tr("PNG pictures (*.png)"));
    if (!path.isEmpty())
        reportFailure(savePictureTo(path), path);
}

void Frm_TeeChart::reportFailure(const SaveOutcome &saved, const QString &path)
{
    if (saved.ok())
        return;
    UserPrompt &prompt = m_prompt ? *m_prompt : UserPrompt::silent();
    prompt.inform(UserPrompt::Icon::Warning, tr("Error"),
        tr("The file %1 could not be written: %2.").arg(QFileInfo(path).fileName(), saved.localizedReason()));
}

} // namespace rdx
