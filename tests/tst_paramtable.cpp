// The parameter table as a whole: one row per identifier, names that
// round-trip, registers in order, and the facts each row carries (its list,
// its value rule, its factory default, its codec) consistent with the row.
#include "config/configmodel.h"
#include "config/lists.h"
#include "config/paramtable.h"
#include "config/registers.h"
#include "config/session.h"

#include <QSet>
#include <QtTest>

using namespace rdx;

class TestParamTable : public QObject {
    Q_OBJECT
private slots:
    void rowsFollowIdentifiers();
    void registerOrder();
    void row_data();
    void row();
};

void TestParamTable::rowsFollowIdentifiers()
{
    const QList<ParamDef> &t = paramTable();
    QCOMPARE(t.size(), ParamCount);
    QSet<QString> names;
    for (int i = 0; i < t.size(); ++i) {
        QCOMPARE(int(t.at(i).id), i);
        QCOMPARE(&paramDef(Param(i)), &t.at(i));
        const QString name = QString::fromLatin1(t.at(i).name);
        QVERIFY2(!names.contains(name), t.at(i).name);
        names.insert(name);
        QCOMPARE(paramId(name), std::optional<Param>(Param(i)));
    }
    QCOMPARE(paramId(QStringLiteral("HScroll3(17)")), std::nullopt);
    QCOMPARE(paramId(QStringLiteral("low_oil_hscroll")), std::nullopt);
    QVERIFY(!findParam(QStringLiteral("Label2(48)")));
}

void TestParamTable::registerOrder()
{
    // The codecs visit the rows in table order: the register-carried rows
    // come first, in register order, then the rows no register carries.
    int last = ConfigFirstRegister;
    bool registersEnded = false;
    for (const ParamDef &d : paramTable()) {
        if (d.reg < 0) {
            registersEnded = true;
            continue;
        }
        QVERIFY2(!registersEnded, d.name);
        QVERIFY2(d.reg >= last && d.reg < ConfigCurveFirstRegister, d.name);
        last = d.reg;
    }
}

void TestParamTable::row_data()
{
    QTest::addColumn<Param>("p");
    for (Param p : allParams)
        QTest::newRow(paramName(p)) << p;
}

void TestParamTable::row()
{
    QFETCH(Param, p);
    const ParamDef &d = paramDef(p);
    ConfigModel m;
    loadFactoryState(m);

    // Lists: every list row has entries and an initial selection inside them.
    QCOMPARE(d.kind == ControlKind::List, d.list != ListId::None);
    if (d.kind == ControlKind::List) {
        const QStringList entries = lists::entries(d.list);
        QVERIFY(!entries.isEmpty());
        QVERIFY(d.initialSelection < entries.size());
    } else {
        QCOMPARE(d.initialSelection, -1);
    }

    // A scroll bar's value label has a rule; nothing else has one.
    QCOMPARE(d.kind == ControlKind::ScrollBar, d.rule.kind != RuleKind::None);
    QCOMPARE(d.kind == ControlKind::ScrollBar, d.valueLabel != nullptr);

    // Coded registers: every row of the register names the same codec.
    QCOMPARE(d.enc == Encoding::Code, d.codec != RegisterCodec::None);
    for (const ParamDef *other : paramsForRegister(d.reg))
        QCOMPARE(other->codec, d.codec);

    // Text boxes and up-downs are joined both ways.
    if (d.partner)
        QCOMPARE(paramDef(*d.partner).partner, std::optional<Param>(p));

    if (d.factoryDefault == NoDefault)
        return;
    if (d.codec != RegisterCodec::None) {
        // The default is the register's number: it encodes back to itself.
        qint64 v = -1;
        QVERIFY(m.encodeRegister(d.reg, v));
        QCOMPARE(v, qint64(d.factoryDefault));
        return;
    }
    // Any other default is inside the row's range and is what the factory state holds.
    QVERIFY(d.factoryDefault >= m.minimum(p));
    QVERIFY(d.factoryDefault <= (d.kind == ControlKind::TextBox ? m.maximum(*d.partner) : m.maximum(p)));
    QCOMPARE(m.value(p), d.factoryDefault);
}

QTEST_GUILESS_MAIN(TestParamTable)
#include "tst_paramtable.moc"
