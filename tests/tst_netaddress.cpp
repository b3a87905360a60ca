// Network addresses of serial device servers: the strict tcp:// form, and
// how port maps and RDX450_PORTS lists hold them beside serial devices.
#include "link/netaddress.h"
#include "link/serialports.h"

#include <QtTest>

using namespace rdx;

class TstNetAddress : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void deviceList_data();
    void deviceList();
    void portMapHoldsAddresses();
};

void TstNetAddress::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("url");

    QTest::newRow("ipv4") << "tcp://192.168.1.20:4001" << true << "192.168.1.20" << 4001 << "tcp://192.168.1.20:4001";
    QTest::newRow("name") << "tcp://gateway-7.plant.local:502" << true << "gateway-7.plant.local" << 502
                          << "tcp://gateway-7.plant.local:502";
    QTest::newRow("scheme any case") << "TCP://host:1" << true << "host" << 1 << "tcp://host:1";
    QTest::newRow("highest port") << "tcp://h:65535" << true << "h" << 65535 << "tcp://h:65535";
    QTest::newRow("leading zeros") << "tcp://h:00502" << true << "h" << 502 << "tcp://h:502";
    QTest::newRow("ipv6") << "tcp://[::1]:4001" << true << "::1" << 4001 << "tcp://[::1]:4001";
    QTest::newRow("ipv6 zone") << "tcp://[fe80::1%eth0]:7" << true << "fe80::1%eth0" << 7 << "tcp://[fe80::1%eth0]:7";

    QTest::newRow("port 0") << "tcp://h:0" << false << "" << 0 << "";
    QTest::newRow("port too high") << "tcp://h:65536" << false << "" << 0 << "";
    QTest::newRow("port huge") << "tcp://h:99999999999" << false << "" << 0 << "";
    QTest::newRow("no port") << "tcp://host" << false << "" << 0 << "";
    QTest::newRow("empty port") << "tcp://host:" << false << "" << 0 << "";
    QTest::newRow("signed port") << "tcp://host:+502" << false << "" << 0 << "";
    QTest::newRow("no host") << "tcp://:502" << false << "" << 0 << "";
    QTest::newRow("nothing") << "tcp://" << false << "" << 0 << "";
    QTest::newRow("path after") << "tcp://host:502/x" << false << "" << 0 << "";
    QTest::newRow("user") << "tcp://me@host:502" << false << "" << 0 << "";
    QTest::newRow("blank inside") << "tcp://ho st:502" << false << "" << 0 << "";
    QTest::newRow("trailing blank") << "tcp://host:502 " << false << "" << 0 << "";
    QTest::newRow("ipv6 unbracketed") << "tcp://::1:502" << false << "" << 0 << "";
    QTest::newRow("ipv6 no port") << "tcp://[::1]" << false << "" << 0 << "";
    QTest::newRow("bracketed name") << "tcp://[host]:502" << false << "" << 0 << "";
    QTest::newRow("udp") << "udp://host:502" << false << "" << 0 << "";
    QTest::newRow("modbus tcp") << "modbus://host:502" << false << "" << 0 << "";
    QTest::newRow("no scheme") << "host:502" << false << "" << 0 << "";
    QTest::newRow("device path") << "/dev/ttyUSB0" << false << "" << 0 << "";
}

void TstNetAddress::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QString why;
    const std::optional<NetAddress> a = parseNetAddress(text, &why);
    QCOMPARE(a.has_value(), valid);
    if (!valid) {
        QVERIFY2(!why.isEmpty(), "a refused address says why");
        return;
    }
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, url);
    QCOMPARE(a->host, host);
    QCOMPARE(int(a->port), port);
    QCOMPARE(a->url(), url);
    // The canonical form reads back as the same address.
    QCOMPARE(parseNetAddress(a->url())->url(), url);
}

void TstNetAddress::deviceList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("devices") << "/dev/ttyUSB0:/dev/ttyS1" << QStringList{"/dev/ttyUSB0", "/dev/ttyS1"};
    QTest::newRow("address alone") << "tcp://10.0.0.5:4001" << QStringList{"tcp://10.0.0.5:4001"};
    QTest::newRow("address then device, colon")
        << "tcp://10.0.0.5:4001:/dev/ttyUSB0" << QStringList{"tcp://10.0.0.5:4001", "/dev/ttyUSB0"};
    QTest::newRow("device then address, comma") << "ttyUSB0,tcp://gw:502" << QStringList{"ttyUSB0", "tcp://gw:502"};
    QTest::newRow("two addresses") << "tcp://a:1,tcp://b:2" << QStringList{"tcp://a:1", "tcp://b:2"};
    QTest::newRow("ipv6") << "tcp://[::1]:4001:ttyS0" << QStringList{"tcp://[::1]:4001", "ttyS0"};
    QTest::newRow("blanks") << " tcp://a:1 , ttyS0 " << QStringList{"tcp://a:1", "ttyS0"};
    // A wrong address stays one item, to be refused as a whole.
    QTest::newRow("address without port") << "tcp://gw,ttyS0" << QStringList{"tcp://gw", "ttyS0"};
}

void TstNetAddress::deviceList()
{
    QFETCH(QString, list);
    QFETCH(QStringList, items);
    QStringList got;
    for (const QString &item : splitDeviceList(list))
        if (!item.trimmed().isEmpty())
            got.append(item.trimmed());
    QCOMPARE(got, items);
}

void TstNetAddress::portMapHoldsAddresses()
{
    const PortMap map = PortMap::fromList(QStringLiteral("TCP://10.0.0.5:4001:/nonexistent/ttyX"));
    QCOMPARE(map.devices().size(), 2);
    // Held canonical, never made a path of the current folder.
    QCOMPARE(map.device(1), QStringLiteral("tcp://10.0.0.5:4001"));
    QCOMPARE(map.entryName(1), QStringLiteral("COM1 (tcp://10.0.0.5:4001)"));
    // An address is not a missing file.
    QCOMPARE(map.missingNamed(), QStringList{QStringLiteral("/nonexistent/ttyX")});

    // A typed address joins the map after the others, once.
    const PortMap more = map.withDevice(QStringLiteral("tcp://gw:502"));
    QCOMPARE(more.numberOf(QStringLiteral("tcp://gw:502")), 3);
    QVERIFY(more.isNamed(3));
    QCOMPARE(more.withDevice(QStringLiteral("TCP://gw:00502")).devices().size(), 3);
    QCOMPARE(more.numberOf(QStringLiteral("tcp://10.0.0.5:4001")), 1);
    QCOMPARE(more.numberOf(QStringLiteral("tcp://10.0.0.5:4002")), 0);

    // A --port address as COM1 ahead of the machine's devices.
    const PortMap first = PortMap::withFirst(QStringLiteral("tcp://gw:502"), PortMap(QStringList{"/dev/ttyS0"}));
    QCOMPARE(first.device(1), QStringLiteral("tcp://gw:502"));
    QCOMPARE(first.device(2), QStringLiteral("/dev/ttyS0"));
}

QTEST_GUILESS_MAIN(TstNetAddress)
#include "tst_netaddress.moc"
