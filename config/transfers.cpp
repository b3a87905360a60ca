#include "config/transfers.h"

#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/deliverdialog.h"
#include "config/reminder.h"
#include "link/controllerlink.h"
#include "link/prompt.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace rdx {

namespace {
// The configuration block: registers 256..447, read in two parts.
constexpr int kImageSize = 390;
constexpr int kRead1Start = 256, kRead1Count = 100, kRead1Length = 205;
constexpr int kRead2Start = 356, kRead2Count = 92, kRead2Length = 189;
constexpr int kRead2Offset = 203; // image index of register 356
// The write first proves that the module answers by reading register 50.
constexpr int kProbeRegister = 50, kProbeLength = 7;
// Single-register writes go to the broadcast address with function 6.
constexpr quint8 kWriteAddress = 0, kWriteFunction = 6, kReadFunction = 3;
constexpr int kFinalWaitMs = 1000;

// Percentage shown after register r: it follows the register number over the
// 192 registers of the block, not the count of registers sent.
int percentAfter(int reg) { return 100 * (reg - 256) / 192; }

qint32 toWriteValue(qint64 v)
{
    // Values outside 0..65535 (a list without a selection gives -1) are
    // passed on: the write transaction cannot send them and asks the user.
    return static_cast<qint32>(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(),
                                                  std::numeric_limits<qint32>::max()));
}

// Waits without blocking the window (timers and clicks keep running). The
// timer is precise: a coarse one may end the wait up to 5 % early or late.
void waitResponsive(QObject *owner, int ms)
{
    QEventLoop loop;
    QTimer timer(owner);
    timer.setObjectName(QStringLiteral("WriteEnd_Timer"));
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec();
}

const QString kFilter = QStringLiteral("Config Files (*.Tqv)");
} // namespace

struct ConfigTransfers::Private {
    Private(ControllerLink &l, ConfigModel &m, QWidget *w) : link(l), model(m), mainWindow(w) {}
    ControllerLink &link;
    ConfigModel &model;
    QPointer<QWidget> mainWindow;
    bool running = false;
    bool cancel = false;
    QPointer<DeliverDialog> dialog;
};

namespace {
// Marks a transfer as running for its whole duration, and on every way out
// gives the main window back to the user.
class Running {
public:
    Running(ConfigTransfers &t, bool &flag, QPointer<QWidget> &window, QPointer<DeliverDialog> &dialog)
        : m_t(t), m_flag(flag), m_window(window), m_dialog(dialog)
    {
        m_flag = true;
        emit m_t.inProgressChanged(true);
    }
    ~Running()
    {
        if (m_dialog) {
            m_dialog->dismiss();
            m_dialog->deleteLater();
        }
        if (m_window) {
            m_window->setEnabled(true);
            m_window->activateWindow();
            m_window->setFocus();
        }
        m_flag = false;
        emit m_t.inProgressChanged(false);
    }

private:
    ConfigTransfers &m_t;
    bool &m_flag;
    QPointer<QWidget> &m_window;
    QPointer<DeliverDialog> &m_dialog;
};
} // namespace

ConfigTransfers::ConfigTransfers(ControllerLink &link, ConfigModel &model, QWidget *mainWindow, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(link, model, mainWindow))
{
}

ConfigTransfers::~ConfigTransfers() = default;

bool ConfigTransfers::inProgress() const { return d->running; }

void ConfigTransfers::cancelWrite()
{
    d->cancel = true;
}

bool ConfigTransfers::readFromController()
{
    if (d->running || d->link.busy())
        return false;
    Running running(*this, d->running, d->mainWindow, d->dialog);

    bool succeeded = false;
    for (;;) {
        bool attempt = false;
        if (d->link.openPort()) {
            QByteArray image(kImageSize, '\0');
            const quint8 address = static_cast<quint8>(d->model.moduleAddress());
            if (d->link.Read(address, kReadFunction, kRead1Start, kRead1Count, kRead1Length)) {
                image.replace(0, kRead1Length, d->link.responseBuffer().left(kRead1Length));
                if (d->link.Read(address, kReadFunction, kRead2Start, kRead2Count, kRead2Length)) {
                    image.replace(kRead2Offset, kRead2Length - 5, d->link.responseBuffer().mid(3, kRead2Length - 5));
                    // The controls change only now, after both parts have arrived.
                    d->link.setResponseBuffer(image);
                    d->model.EditConfig_Value(image);
                    attempt = true;
                }
            }
        }
        if (attempt) {
            inform(UserPrompt::Icon::None, tr("Complete"), tr("Read the config successfully!"));
            d->model.setLabelText(QStringLiteral("FileLoad_Label"), tr("Module current config"));
            succeeded = true;
            break;
        }
        // Retry starts a whole new attempt with both reads.
        if (!askRetry(tr("Read the config error"), tr("Communication failure!")))
            break;
    }
    if (d->link.isOpen())
        d->link.closePort();
    return succeeded;
}

bool ConfigTransfers::writeToController(int accessLevel)
{
    if (d->running || d->link.busy())
        return false;
    Running running(*this, d->running, d->mainWindow, d->dialog);

    if (!d->link.openPort()) {
        inform(UserPrompt::Icon::Warning, tr("Error"), tr("The COM can't open!"));
        return false;
    }
    // The module must answer before anything is written; a silent one ends
    // the write without a word.
    if (!d->link.Read(static_cast<quint8>(d->model.moduleAddress()), kReadFunction, kProbeRegister, 1, kProbeLength))
        return false;

    QList<ConfigModel::RegisterValue> registers;
    const bool complete = d->model.writerList(accessLevel, registers);

    d->cancel = false;
    if (d->mainWindow) {
        d->dialog = new DeliverDialog(d->mainWindow);
        connect(d->dialog, &DeliverDialog::cancelled, this, &ConfigTransfers::cancelWrite);
        d->dialog->show();
        d->mainWindow->setEnabled(false);
        d->dialog->setEnabled(true); // a window stays usable while its parent is disabled
    }
    // After a cancel the dialog puts its value back to 0; the signal reports
    // what the dialog shows.
    auto setProgress = [this](int percent) {
        if (d->dialog)
            d->dialog->setProgress(percent);
        emit writeProgress(percent);
        if (d->cancel && percent != 0) {
            if (d->dialog)
                d->dialog->setProgress(0);
            emit writeProgress(0);
        }
    };

    for (const ConfigModel::RegisterValue &r : std::as_const(registers)) {
        const qint32 value = toWriteValue(r.value);
        // false: the user answered Cancel to the transaction's retry question.
        if (!d->link.WriteConfig_Value(kWriteAddress, kWriteFunction, static_cast<qint16>(r.reg), value))
            return false;
        emit registerWritten(r.reg, value);
        setProgress(percentAfter(r.reg));
        if (d->cancel)
            return false;
    }
    if (!complete) {
        // A text box that does not hold a number: the registers before it
        // have gone out; stop here.
        setProgress(0);
        if (d->link.isOpen())
            d->link.closePort();
        return false;
    }

    waitResponsive(this, kFinalWaitMs);
    setProgress(100); // the dialog closes itself at 100 %
    if (d->mainWindow) {
        Reminder hint(d->mainWindow);
        hint.exec();
    }
    return true;
}

void ConfigTransfers::saveToDisk()
{
    if (d->running)
        return;
    QFileDialog dialog(d->mainWindow, QString(), QString(), kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("Tqv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveToFile(dialog.selectedFiles().constFirst());
}

void ConfigTransfers::loadFromDisk()
{
    if (d->running)
        return;
    QFileDialog dialog(d->mainWindow, QString(), QString(), kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    loadFromFile(dialog.selectedFiles().constFirst());
}

bool ConfigTransfers::saveToFile(const QString &path)
{
    if (d->running)
        return false;
    // The text is built completely before the file is replaced, so a failure
    // never leaves an empty or half-written file behind.
    if (!saveConfigFile(d->model, path))
        return false;
    d->model.setLabelText(QStringLiteral("FileLoad_Label"), QFileInfo(path).fileName());
    return true;
}

bool ConfigTransfers::loadFromFile(const QString &path)
{
    if (d->running)
        return false;
    // An unreadable file and a field out of range end silently; only a file
    // that is not a configuration file is reported.
    const ConfigModel::LoadResult result = loadConfigFile(d->model, path);
    if (result == ConfigModel::LoadResult::WrongFile)
        inform(UserPrompt::Icon::Information, wrongFileTitle(), wrongFileText());
    return result == ConfigModel::LoadResult::Decoded;
}

} // namespace rdx
