#include "shell/configmanagerpage.h"

#include "config/configmodel.h"
#include "config/transfers.h"
#include "config/ui/deliverdialog.h"
#include "config/ui/transferwindows.h"
#include "monitor/pollcycle.h"
#include "shell/accesslevel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rdx {

namespace {
QPushButton *command(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(200);
    // Enter presses the focused command, as Space does (outside a dialog a
    // push button ignores Enter unless told otherwise).
    b->setAutoDefault(true);
    return b;
}

QLabel *infoLabel(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}
} // namespace

ConfigManagerPage::ConfigManagerPage(
    ConfigModel &model, ConfigTransfers &transfers, TransferWindows &windows, PollCycle &poll, QWidget *parent)
    : QWidget(parent), m_model(model), m_transfers(transfers), m_poll(poll)
{
    setObjectName(QStringLiteral("ConfigManagerPage"));
    auto *frame6 = new QGroupBox(this);
    frame6->setObjectName(QStringLiteral("Frame6"));
    m_read = command("Read_Command", tr("Read from controller"), frame6);
    m_write = command("Write_Command", tr("Write to controller"), frame6);
    m_save = command("Save_Command", tr("Save to disk"), frame6);
    m_load = command("Load_Command", tr("Load from disk"), frame6);
    m_compare = command("Compare_Command", tr("Compare with file…"), frame6);
    m_report = command("Report_Command", tr("Report…"), frame6);
    m_exit = command("Exit_Command", tr("Exit program"), frame6);

    auto *commands = new QVBoxLayout(frame6);
    for (QPushButton *b : {m_read, m_write, m_save, m_load, m_compare, m_report, m_exit})
        commands->addWidget(b);

    m_moduleLabel = infoLabel("Module_Label", this);
    m_accessLabel = infoLabel("Access_Label", this);
    m_fileLoadLabel = infoLabel("FileLoad_Label", this);
    m_modifiedLabel = new QLabel(tr("(modified)"), this);
    m_modifiedLabel->setObjectName(QStringLiteral("FileModified_Label"));
    m_modifiedLabel->setVisible(model.isModified());
    auto *fileLoaded = new QHBoxLayout;
    fileLoaded->setContentsMargins(0, 0, 0, 0);
    fileLoaded->addWidget(m_fileLoadLabel, 1);
    fileLoaded->addWidget(m_modifiedLabel);
    auto *info = new QFormLayout;
    const QString captions[3] = {tr("Module type"), tr("Access level"), tr("File loaded")};
    const char *captionNames[3] = {"Module_Caption", "Access_Caption", "FileLoad_Caption"};
    QLabel *values[2] = {m_moduleLabel, m_accessLabel};
    for (int i = 0; i < 3; ++i) {
        auto *caption = new QLabel(captions[i], this);
        caption->setObjectName(QString::fromLatin1(captionNames[i]));
        if (i < 2)
            info->addRow(caption, values[i]);
        else
            info->addRow(caption, fileLoaded);
    }

    auto *column = new QVBoxLayout;
    column->addWidget(frame6);
    column->addSpacing(16);
    column->addLayout(info);
    column->addStretch();
    auto *row = new QHBoxLayout(this);
    row->addStretch();
    row->addLayout(column);
    row->addStretch();

    // The transfer windows tell the user how each command ended; the page
    // has nothing to add.
    connect(m_read, &QPushButton::clicked, &windows,
        [this, &windows] { runWhenLinkFree([&windows] { static_cast<void>(windows.read()); }); });
    connect(m_write, &QPushButton::clicked, &windows, [this, &windows] {
        // The level of the login, as it is when the click is carried out.
        runWhenLinkFree([this, &windows] { static_cast<void>(windows.write(m_level)); });
    });
    connect(m_save, &QPushButton::clicked, &windows, [&windows] { static_cast<void>(windows.saveToDisk()); });
    connect(m_load, &QPushButton::clicked, &windows, [&windows] { static_cast<void>(windows.loadFromDisk()); });
    connect(m_compare, &QPushButton::clicked, this, &ConfigManagerPage::compareRequested);
    connect(m_report, &QPushButton::clicked, this, &ConfigManagerPage::reportRequested);
    connect(m_exit, &QPushButton::clicked, this, &ConfigManagerPage::exitRequested);
    connect(
        &transfers, &ConfigTransfers::inProgressChanged, this, [this](bool running) { setCommandsEnabled(!running); });
    setCommandsEnabled(!transfers.inProgress());

    // The module type and the configuration's origin are the model's labels.
    connect(&m_model, &ConfigModel::labelChanged, this, &ConfigManagerPage::showLabel);
    showLabel(QStringLiteral("Module_Label"));
    showLabel(QStringLiteral("FileLoad_Label"));
    connect(&m_model, &ConfigModel::modifiedChanged, m_modifiedLabel, &QLabel::setVisible);
}

void ConfigManagerPage::setAccessLevel(int level)
{
    m_level = level;
    m_accessLabel->setText(levelName(level));
}

void ConfigManagerPage::runWhenLinkFree(const std::function<void()> &command)
{
    if (!m_poll.linkEngaged()) {
        command();
        return;
    }
    // A poll read or the page logic of a page change holds the port: the
    // transfer would be refused now. Keep the click; the commands rest until
    // it runs (its transfer then holds them until it ends).
    setCommandsEnabled(false);
    m_poll.whenLinkFree(this, [this, command] {
        setCommandsEnabled(!m_transfers.inProgress());
        command();
    });
}

void ConfigManagerPage::setCommandsEnabled(bool enabled)
{
    // Exit waits too: ending the program in the middle of a write would leave
    // the module half configured.
    for (QPushButton *b : {m_read, m_write, m_save, m_load, m_compare, m_report, m_exit})
        b->setEnabled(enabled);
}

void ConfigManagerPage::showLabel(const QString &label)
{
    if (label == QLatin1String("Module_Label")) {
        const QString type = m_model.labelText(label);
        m_moduleLabel->setText(type.isEmpty() ? QStringLiteral("RDX450") : type);
    } else if (label == QLatin1String("FileLoad_Label"))
        m_fileLoadLabel->setText(m_model.labelText(label));
}

} // namespace rdx
