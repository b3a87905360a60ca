#include "support/ui/transfertestcase.h"

#include "config/session.h"
#include "shell/core/language.h"

#include <QTest>

namespace rdx::test {

namespace {
constexpr int kReadMs = 300, kWriteMs = 150; // shortened: the time-outs are not under test here
} // namespace

void TransferTestCase::setUpTransfers()
{
    setLanguage(Language::English);
    sim = std::make_unique<SimFixture>();
    QVERIFY2(sim->start(), qPrintable(sim->error()));
    link = std::make_unique<ControllerLink>();
    QVERIFY(sim->attach(*link));
    link->setTimeouts(kReadMs, kWriteMs);
    model = std::make_unique<ConfigModel>();
    loadFactoryState(*model);
    prompt = std::make_unique<ScriptedPrompt>();
    link->setPrompt(prompt.get());
    transfers = std::make_unique<ConfigTransfers>(*link, *model);
}

void TransferTestCase::tearDownTransfers()
{
    transfers.reset();
    window.reset();
    prompt.reset();
    model.reset();
    link.reset();
    sim.reset();
    setLanguage(Language::English);
}

QString TransferTestCase::editorState() const
{
    QString text;
    model->SaveConfigVal1(text);
    return text + QLatin1Char('|') + model->labelText(QStringLiteral("FileLoad_Label")) + QLatin1Char('|')
        + QString::number(model->moduleAddress());
}

void TransferTestCase::useWindow()
{
    window = std::make_unique<QWidget>();
    window->resize(400, 300);
    window->show();
    transfers = std::make_unique<ConfigTransfers>(*link, *model);
    windows = new TransferWindows(*transfers, window.get(), *prompt);
}

void TransferTestCase::silenceFrom(int function, int address)
{
    connect(&sim->sim(), &ModuleSimulator::requestReceived, this,
        [this, function, address](const QByteArray &, int, int f, int a, int) {
            if (f == function && a == address)
                sim->sim().setFault(ModuleSimulator::Fault::NoAnswer, ModuleSimulator::Permanent);
        });
}

} // namespace rdx::test
