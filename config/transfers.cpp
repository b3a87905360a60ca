#include "config/transfers.h"

#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/registers.h"
#include "link/controllerlink.h"
#include "link/prompt.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace rdx {

namespace {
// The configuration block is read in two parts.
constexpr int kRead1Start = ConfigFirstRegister, kRead1Count = ConfigFirstReadCount;
constexpr int kRead1Length = ConfigFirstReadLength;
constexpr int kRead2Start = kRead1Start + kRead1Count, kRead2Count = ConfigSecondReadCount;
constexpr int kRead2Length = ConfigSecondReadLength;
// The write first proves that the module answers by reading register 50.
constexpr int kProbeRegister = 50, kProbeLength = 7;
// Single-register writes go to the broadcast address with function 6.
constexpr quint8 kWriteAddress = 0, kWriteFunction = 6, kReadFunction = 3;
constexpr int kFinalWaitMs = 1000;

// Percentage shown after register r: it follows the register number over the
// 192 registers of the block, not the count of registers sent.
int percentAfter(int reg) { return 100 * (reg - ConfigFirstRegister) / ConfigRegisterCount; }

qint32 toWriteValue(qint64 v)
{
    // Values outside 0..65535 (a list without a selection gives -1) are
    // passed on: the write transaction cannot send them and asks the user.
    return static_cast<qint32>(
        std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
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

} // namespace

struct ConfigTransfers::Private {
    Private(ControllerLink &l, ConfigModel &m) : link(l), model(m) { }
    ControllerLink &link;
    ConfigModel &model;
    bool running = false;
    bool cancel = false;
};

namespace {
// Marks a transfer as running for its whole duration.
class Running {
public:
    Running(ConfigTransfers &t, bool &flag) : m_t(t), m_flag(flag)
    {
        m_flag = true;
        emit m_t.inProgressChanged(true);
    }
    ~Running()
    {
        m_flag = false;
        emit m_t.inProgressChanged(false);
    }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;

private:
    ConfigTransfers &m_t;
    bool &m_flag;
};
} // namespace

ConfigTransfers::ConfigTransfers(ControllerLink &link, ConfigModel &model, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(link, model))
{
}

ConfigTransfers::~ConfigTransfers() = default;

bool ConfigTransfers::inProgress() const { return d->running; }

void ConfigTransfers::cancelWrite() { d->cancel = true; }

Outcome ConfigTransfers::readNow()
{
    if (d->running || d->link.busy())
        return Outcome::Busy;
    Running running(*this, d->running);
    UserPrompt &prompt = d->link.prompt();

    Outcome outcome = Outcome::Cancelled;
    for (;;) {
        bool attempt = false;
        if (d->link.openPort()) {
            QByteArray image(ConfigImageSize, '\0');
            const quint8 address = static_cast<quint8>(d->model.moduleAddress());
            if (d->link.Read(address, kReadFunction, kRead1Start, kRead1Count, kRead1Length)) {
                image.replace(0, kRead1Length, d->link.responseBuffer().left(kRead1Length));
                if (d->link.Read(address, kReadFunction, kRead2Start, kRead2Count, kRead2Length)) {
                    image.replace(
                        imageIndex(kRead2Start), kRead2Length - 5, d->link.responseBuffer().mid(3, kRead2Length - 5));
                    // The controls change only now, after both parts have arrived.
                    d->link.setResponseBuffer(image);
                    d->model.EditConfig_Value(image);
                    attempt = true;
                }
            }
        }
        if (attempt) {
            prompt.inform(UserPrompt::Icon::None, tr("Complete"), tr("Read the config successfully!"));
            d->model.setLoadedFromModule();
            d->model.setModified(false);
            outcome = Outcome::Done;
            break;
        }
        // Retry starts a whole new attempt with both reads. A module that
        // refused a read is said to have refused (the link words it).
        QString text = tr("Communication failure!");
        if (const QString why = d->link.lastFaultSentence(); !why.isEmpty())
            text += QLatin1Char('\n') + why;
        if (!prompt.askRetry(tr("Read the config error"), text))
            break;
    }
    if (d->link.isOpen())
        d->link.closePort();
    return outcome;
}

ConfigModel &ConfigTransfers::model() const { return d->model; }

ControllerLink &ConfigTransfers::link() const { return d->link; }

WriteOutcome ConfigTransfers::writeNow(int accessLevel)
{
    // Every register of the list counts as not sent until it goes out.
    WriteOutcome result;
    result.notSent = ConfigModel::writerRegisters(accessLevel);
    auto nothingSent = [&result](Outcome outcome) {
        result.outcome = outcome;
        return result;
    };
    if (d->running || d->link.busy())
        return nothingSent(Outcome::Busy);
    Running running(*this, d->running);

    if (!d->link.openPort()) {
        d->link.prompt().inform(UserPrompt::Icon::Warning, tr("Error"), tr("The COM can't open!"));
        return nothingSent(Outcome::PortNotOpen);
    }
    // The module must answer before anything is written.
    if (!d->link.Read(static_cast<quint8>(d->model.moduleAddress()), kReadFunction, kProbeRegister, 1, kProbeLength))
        return nothingSent(Outcome::NoAnswer);

    QList<ConfigModel::RegisterValue> registers;
    const bool complete = d->model.writerList(accessLevel, registers);

    d->cancel = false;
    emit writeStarted();
    auto finish = [this, &result](Outcome outcome) {
        result.outcome = outcome;
        emit writeFinished(outcome);
        return result;
    };
    // After a cancel the progress goes back to 0.
    auto setProgress = [this](int percent) {
        emit writeProgress(percent);
        if (d->cancel && percent != 0)
            emit writeProgress(0);
    };

    for (const ConfigModel::RegisterValue &r : std::as_const(registers)) {
        const qint32 value = toWriteValue(r.value);
        // false: the user answered Cancel to the transaction's retry question.
        // The list is the writer's list in order: this register is the first
        // of those not sent.
        result.notSent.removeOne(r.reg);
        if (!d->link.WriteConfig_Value(kWriteAddress, kWriteFunction, static_cast<qint16>(r.reg), value)) {
            result.failedRegister = r.reg;
            return finish(Outcome::Cancelled);
        }
        result.written.append(r.reg);
        emit registerWritten(r.reg, value);
        setProgress(percentAfter(r.reg));
        if (d->cancel)
            return finish(Outcome::Cancelled);
    }
    if (!complete) {
        // A text box that does not hold a number: the registers before it
        // have gone out; stop here.
        setProgress(0);
        if (d->link.isOpen())
            d->link.closePort();
        return finish(Outcome::NotANumber);
    }

    waitResponsive(this, kFinalWaitMs);
    setProgress(100);
    d->model.setModified(false); // the module holds what the editor holds
    return finish(Outcome::Done);
}

ConfigSave ConfigTransfers::saveNow(const QString &path)
{
    if (d->running)
        return {Outcome::Busy, SaveOutcome::saved()};
    // The text is built completely before the file is replaced, so a failure
    // never leaves an empty or half-written file behind.
    ConfigSave saved = saveConfigFile(d->model, path);
    if (saved.outcome == Outcome::Done) {
        d->model.setLabelText(QStringLiteral("FileLoad_Label"), QFileInfo(path).fileName());
        d->model.setModified(false);
    }
    return saved;
}

Outcome ConfigTransfers::loadNow(const QString &path)
{
    if (d->running)
        return Outcome::Busy;
    // A file that is not a configuration file is reported here with the
    // load's own message; every other refusal is worded by the caller.
    const Outcome outcome = loadConfigFile(d->model, path);
    if (outcome == Outcome::Done)
        d->model.setModified(false);
    if (outcome == Outcome::WrongFile)
        d->link.prompt().inform(UserPrompt::Icon::Information, wrongFileTitle(), wrongFileText());
    return outcome;
}

// The commands report how they ended, whichever way they return.
Outcome ConfigTransfers::readFromController()
{
    const Outcome outcome = readNow();
    emit commandEnded(Command::Read, outcome, QString());
    return outcome;
}

WriteOutcome ConfigTransfers::writeToController(int accessLevel)
{
    const WriteOutcome written = writeNow(accessLevel);
    emit commandEnded(Command::Write, written.outcome, QString());
    return written;
}

ConfigSave ConfigTransfers::saveToFile(const QString &path)
{
    ConfigSave saved = saveNow(path);
    emit commandEnded(Command::Save, saved.outcome, path);
    return saved;
}

Outcome ConfigTransfers::loadFromFile(const QString &path)
{
    const Outcome outcome = loadNow(path);
    emit commandEnded(Command::Load, outcome, path);
    return outcome;
}

} // namespace rdx
