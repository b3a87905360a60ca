#include "shell/setuppage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rdx {

namespace {
QLabel *label(int index, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Label66(%1)").arg(index));
    return l;
}
} // namespace

SetupPage::SetupPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SetupPage"));

    auto *comms = new QGroupBox(tr("Communications settings"), this);
    comms->setObjectName(QStringLiteral("Frame2(81)"));
    m_combo = new QComboBox(comms);
    m_combo->setObjectName(QStringLiteral("COM_Combo"));
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_combo->setMinimumWidth(140);
    auto *portLabel = label(9, tr("COM port"), comms);
    portLabel->setBuddy(m_combo);
    connect(m_combo, &QComboBox::activated, this, [this](int index) { emit portChosen(m_combo->itemText(index)); });

    // A module behind a serial device server: its address instead of a
    // port of the list. The server must pass the bytes through unchanged
    // (raw TCP, transparent mode).
    m_netAddress = new QLineEdit(comms);
    m_netAddress->setObjectName(QStringLiteral("NetAddress_Text"));
    m_netAddress->setPlaceholderText(QStringLiteral("tcp://192.168.1.20:4001"));
    m_netAddress->setToolTip(tr("A serial device server in raw TCP (transparent) mode: tcp://HOST:PORT"));
    m_netAddress->setMaxLength(300);
    auto *netLabel = new QLabel(tr("Network address"), comms);
    netLabel->setObjectName(QStringLiteral("NetAddress_Label"));
    netLabel->setBuddy(m_netAddress);
    auto *netConnect = new QPushButton(tr("Connect"), comms);
    netConnect->setObjectName(QStringLiteral("NetConnect_Command"));
    const auto choose = [this] {
        const QString text = m_netAddress->text().trimmed();
        if (!text.isEmpty())
            emit networkAddressChosen(text);
    };
    connect(m_netAddress, &QLineEdit::returnPressed, this, choose);
    connect(netConnect, &QPushButton::clicked, this, choose);
    auto *netRow = new QHBoxLayout;
    netRow->addWidget(m_netAddress, 1);
    netRow->addWidget(netConnect);

    // The line settings are fixed, and shown as the port is opened: 9600
    // baud, 8 data bits, no parity, 2 stop bits (a technician setting up a
    // converter or a second master copies them from here).
    auto *grid = new QGridLayout(comms);
    grid->addWidget(portLabel, 0, 0);
    grid->addWidget(m_combo, 0, 1);
    grid->addWidget(netLabel, 1, 0);
    grid->addLayout(netRow, 1, 1);
    const QString captions[4] = {tr("Baud rate :"), tr("Data Bit :"), tr("Parity bit :"), tr("Stop bit :")};
    const QString values[4] = {QStringLiteral("9600"), QStringLiteral("8"), tr("No", "parity"), QStringLiteral("2")};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(label(i, captions[i], comms), i + 2, 0);
        grid->addWidget(label(i + 4, values[i], comms), i + 2, 1);
    }
    auto *traffic = new QPushButton(tr("Traffic..."), comms);
    traffic->setObjectName(QStringLiteral("Traffic_Command"));
    traffic->setToolTip(tr("Every transaction on the line (Ctrl+T)"));
    connect(traffic, &QPushButton::clicked, this, &SetupPage::trafficRequested);
    auto *find = new QPushButton(tr("Find modules…"), comms);
    find->setObjectName(QStringLiteral("FindModules_Command"));
    find->setToolTip(tr("Probe every address of the line and list the modules that answer"));
    connect(find, &QPushButton::clicked, this, &SetupPage::findModulesRequested);
    // The two tools of the line side by side under its settings.
    auto *tools = new QHBoxLayout;
    tools->addWidget(traffic);
    tools->addWidget(find);
    tools->addStretch(1);
    grid->addLayout(tools, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto *security = new QGroupBox(tr("Security settings"), this);
    security->setObjectName(QStringLiteral("Frame2(82)"));
    m_passwordGroup = new QGroupBox(tr("Change password"), security);
    m_passwordGroup->setObjectName(QStringLiteral("Frame2(83)"));
    auto *buttons = new QVBoxLayout(m_passwordGroup);
    const char *names[3] = {"OperatorPass_Command", "TechnicianPass_Command", "EngineerPass_Command"};
    const QString texts[3] = {tr("Operator"), tr("Technician"), tr("Engineer")};
    for (int role = 1; role <= 3; ++role) {
        auto *b = new QPushButton(texts[role - 1], m_passwordGroup);
        b->setObjectName(QString::fromLatin1(names[role - 1]));
        b->setAutoDefault(true); // Enter presses the focused button, as Space does
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, role] { emit passwordChangeRequested(role); });
    }
    // Aligned to the top rather than pushed up by a stretch: a stretch would
    // make the frame, and with it the whole row, take half the page's height
    // and spread the line settings beside it apart.
    auto *securityLayout = new QVBoxLayout(security);
    securityLayout->addWidget(m_passwordGroup, 0, Qt::AlignTop);

    auto *row = new QHBoxLayout;
    row->addWidget(comms, 1);
    row->addWidget(security, 1);
    auto *page = new QVBoxLayout(this);
    page->addLayout(row);
    page->addStretch();
}

void SetupPage::setPasswordGroupVisible(bool visible) { m_passwordGroup->setVisible(visible); }

} // namespace rdx
