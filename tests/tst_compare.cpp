// Comparing configurations: which parameters are reported for a change of a
// register, how they are named (the editor's group and caption, in both
// languages) and shown (as the editor shows them), and the live comparison
// of the editor with a file.
#include "config/compare.h"
#include "config/configmodel.h"
#include "config/pagelayout.h"
#include "config/paramplaces.h"
#include "config/paramtable.h"
#include "config/registers.h"
#include "shell/core/language.h"
#include "support/paramnames.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace rdx;
using rdx::test::paramNamed;

namespace {

// The image is built with the library's own size and register positions; a register that fails to
// encode keeps 0.
QByteArray imageOf(const ConfigModel &m)
{
    QByteArray img(ConfigImageSize, '\0');
    for (int reg = ConfigFirstRegister; reg <= ConfigLastRegister; ++reg) {
        qint64 v = 0;
        m.encodeRegister(reg, v);
        img[imageIndex(reg)] = char(v >> 8);
        img[imageIndex(reg) + 1] = char(v & 0xff);
    }
    return img;
}

// The image is taken by value and a changed copy is returned, so base stays as it was for the
// comparison in the other direction.
QByteArray withRegister(QByteArray img, int reg, int v)
{
    img[imageIndex(reg)] = char(v >> 8);
    img[imageIndex(reg) + 1] = char(v & 0xff);
    return img;
}

QByteArray factoryImage() { return imageOf(*factoryModel()); }

} // namespace

class TestCompare : public QObject {
    Q_OBJECT
private slots:
    // Each case starts in English, since the Chinese cases switch the language.
    void init() { setLanguage(Language::English); }
    void cleanupTestCase() { setLanguage(Language::English); }

    void oneRegisterChanged_data()
    {
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownA");
        QTest::addColumn<QString>("shownB");
        // An empty marked list means only the control itself is marked; an empty control means the
        // change must report nothing.
        const QStringList same; // the control itself
        QTest::newRow("bar") << 262 << 30 << "Start_Timers_HScroll(2)" << same << "Start Timers / Start Delay"
                             << "1s"
                             << "30s";
        // The bar is stored in tenths: 455 is shown as 45.5Hz.
        QTest::newRow("bar in tenths") << 283 << 455 << "Gens_LF_HScroll" << same
                                       << "Generator / Generator Under Frequency"
                                       << "45.0Hz"
                                       << "45.5Hz";
        QTest::newRow("list") << 308 << 4 << "Edit_Out_Combo(0)" << same << "Relay outputs / Output 1"
                              << "Energized to stop"
                              << "Preheat control";
        QTest::newRow("list in a line of three") << 292 << 1 << "Combo1(2)" << same << "Digital inputs / Input 3 Active"
                                                 << "Close to activate"
                                                 << "Open to activate";
        QTest::newRow("check") << 324 << 1 << "Check1" << same << "Starting options / Inhibit WTH STOP"
                               << "Unchecked"
                               << "Checked";
        QTest::newRow("one box of the crank code")
            << 330 << 5 << "hide_Check(2)" << same << "Crank disconnect / Oil pressure"
            << "Unchecked"
            << "Checked";
        QTest::newRow("text box") << 302 << 600 << "CT_Prinary_Text" << same << "Load current / CT primary (L1,L2,L3)"
                                  << "500 A"
                                  << "600 A";
        QTest::newRow("generator poles, 0 reads 4") << 277 << 0 << "" << same << ""
                                                    << ""
                                                    << "";
        QTest::newRow("generator poles") << 277 << 6 << "Generator" << same << "Sensing options / Generator"
                                         << "4 Poles"
                                         << "6 Poles";
        QTest::newRow("up-down") << 306 << 45 << "UpDown14(5)" << same << "Maintenance / Next Maintenance Time"
                                 << "30 hours"
                                 << "45 hours";
        // Register 326 drives a group of options, so both the old and the new choice are marked.
        QTest::newRow("option group") << 326 << 2 << "Option1" << QStringList{"Option1", "Option3"}
                                      << "Module / Module power on"
                                      << "Stop mode"
                                      << "Auto mode";
        QTest::newRow("module address") << 327 << 7 << "Soft_Addr_HScroll(1)" << same << "Module Address / Setting"
                                        << "1"
                                        << "7";
        // Register 386 is the third resistance of the temperature curve, whose points start at
        // 384; 1234 tenths is shown as 123.
        QTest::newRow("curve point resistance")
            << 386 << 1234 << "TempCurve" << same << "Temperature sender curve / Point 3 resistance"
            << "28"
            << "123";
        QTest::newRow("curve point value")
            << 394 << 77 << "TempCurve" << same << "Temperature sender curve / Point 3 value"
            << "100"
            << "77";
        // Nothing to report: no parameter uses the register, or the
        // parameter shows the same value.
        QTest::newRow("unused register") << 313 << 9 << "" << same << ""
                                         << ""
                                         << "";
        QTest::newRow("calibration register") << 340 << 1234 << "" << same << ""
                                              << ""
                                              << "";
        QTest::newRow("value beyond the bar") << 279 << 700 << "" << same << ""
                                              << ""
                                              << "";
        QTest::newRow("value beyond the list") << 339 << 6 << "" << same << ""
                                               << ""
                                               << "";
        // Code 20 is shown the same as the factory code 10, so no difference is reported.
        QTest::newRow("module type code 20 reads as 10") << 355 << 20 << "" << same << ""
                                                         << ""
                                                         << "";
    }

    void oneRegisterChanged()
    {
        QFETCH(int, reg);
        QFETCH(int, value);
        QFETCH(QString, control);
        QFETCH(QStringList, marked);
        const QByteArray base = factoryImage();
        const QList<ParamDifference> diffs = compareImages(base, withRegister(base, reg, value));
        if (control.isEmpty()) {
            // value(0) gives an empty difference on an empty list, so the message is safe to build
            // either way.
            QVERIFY2(diffs.isEmpty(), qPrintable(diffs.value(0).title()));
            return;
        }
        QCOMPARE(diffs.size(), 1);
        const ParamDifference &d = diffs.first();
        QCOMPARE(d.reg, reg);
        QCOMPARE(d.control, control);
        QCOMPARE(d.controls, marked.isEmpty() ? QStringList{control} : marked);
        QTEST(d.title(), "title");
        QTEST(d.shownA, "shownA");
        QTEST(d.shownB, "shownB");
        // The other way round: the same parameter, the values swapped.
        const QList<ParamDifference> back = compareImages(withRegister(base, reg, value), base);
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first().shownA, d.shownB);
        QCOMPARE(back.first().shownB, d.shownA);
    }

    void severalChangesInRegisterOrder()
    {
        const QByteArray base = factoryImage();
        QByteArray other = base;
        // The changes are made out of register order and include the unused register 313; the
        // report lists only used registers, in ascending order.
        for (const auto &[reg, v] : QList<std::pair<int, int>>{{394, 77}, {262, 30}, {313, 5}, {308, 4}})
            other = withRegister(other, reg, v);
        QList<int> regs;
        for (const ParamDifference &d : compareImages(base, other))
            regs << d.reg;
        QCOMPARE(regs, (QList<int>{262, 308, 394}));
        // Identical images report nothing.
        QVERIFY(compareImages(base, base).isEmpty());
    }

    void chinese_data()
    {
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownA");
        QTest::addColumn<QString>("shownB");
        QTest::newRow("bar") << 262 << 30 << "开机定时器 / 开机延时"
                             << "1s"
                             << "30s";
        QTest::newRow("list") << 308 << 4 << "模块继电器输出 / 输出1"
                              << "得电停机控制"
                              << "预热控制";
        QTest::newRow("check") << 324 << 1 << "起动选项 / 水温高禁止停机"
                               << "未选中"
                               << "选中";
        // Both module types read "RDX450" in Chinese: the numbers tell them apart.
        QTest::newRow("same caption") << 355 << 11 << "模块 / 模块类型"
                                      << "RDX450 (10)"
                                      << "RDX450 (11)";
    }

    void chinese()
    {
        QFETCH(int, reg);
        QFETCH(int, value);
        QVERIFY(setLanguage(Language::Chinese));
        const QByteArray base = factoryImage();
        const QList<ParamDifference> diffs = compareImages(base, withRegister(base, reg, value));
        QCOMPARE(diffs.size(), 1);
        QTEST(diffs.first().title(), "title");
        QTEST(diffs.first().shownA, "shownA");
        QTEST(diffs.first().shownB, "shownB");
    }

    // Every parameter a register carries is named where the editor shows it:
    // the places agree with the editor's page layout in both languages.
    void placesFollowTheEditorLayout_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }

    void placesFollowTheEditorLayout()
    {
        QFETCH(bool, chinese);
        QVERIFY(setLanguage(chinese ? Language::Chinese : Language::English));
        // Translates a layout text in the ParamPlace context the way the editor does, with an
        // optional disambiguation comment; a null text gives an empty string.
        auto editorText = [](const char *t, const char *c = nullptr) {
            return t ? QCoreApplication::translate("ParamPlace", t, c).trimmed() : QString();
        };
        int seen = 0;
        // Sub-pages are walked before the frames of their page; each parameter cell with a
        // register must have a place whose tab, frame and caption match the layout text.
        std::function<void(const layout::Page &)> walk = [&](const layout::Page &page) {
            for (const layout::Page &sub : page.subPages)
                walk(sub);
            for (const layout::Frame &frame : page.frames)
                for (const layout::Line &line : frame.lines)
                    for (int c = 0; c < line.cells.size(); ++c) {
                        const layout::Cell &cell = line.cells.at(c);
                        if (cell.kind != layout::CellKind::Param)
                            continue;
                        const ParamDef *def = &paramDef(cell.param);
                        if (def->reg < 0)
                            continue;
                        const ParamPlace *place = findPlace(cell.param);
                        QVERIFY2(place, qPrintable(cell.name));
                        QCOMPARE(placeTab(*place), editorText(page.caption));
                        QCOMPARE(placeFrame(*place), editorText(frame.caption, frame.captionComment));
                        if (line.caption) {
                            QString row = editorText(line.caption, line.captionComment);
                            // A line caption with an argument is filled in before comparing, so
                            // indexed rows such as Output 1 match.
                            if (line.captionArg >= 0)
                                row = row.arg(line.captionArg);
                            QVERIFY2(placeCaption(*place).startsWith(row), qPrintable(cell.name));
                            // A cell under a column heading must end its caption with that
                            // heading, as in Point 3 value.
                            if (c < frame.headers.size())
                                QVERIFY(placeCaption(*place).endsWith(editorText(frame.headers.at(c))));
                        } else if (c == 0 && def->caption) {
                            QCOMPARE(placeCaption(*place), paramCaption(*def));
                        }
                        ++seen;
                    }
        };
        for (const layout::Page &page : layout::editorPages())
            walk(page);
        // More than 100 checked cells shows that the walk reached the real layout and did not pass
        // with nothing seen.
        QVERIFY(seen > 100);
        // And nothing a register carries is left without a place.
        for (int reg = ConfigFirstRegister; reg <= ConfigLastRegister; ++reg)
            for (const ParamDef *def : paramsForRegister(reg))
                QVERIFY2(findPlace(paramNamed(QString::fromLatin1(def->name))), def->name);
    }

    // The Chinese interface shows every text of the page layout translated:
    // page, frame and line captions, column headings, units, notes, buttons.
    void everyLayoutTextIsTranslated()
    {
        QVERIFY(setLanguage(Language::Chinese));
        QStringList texts;
        std::function<void(const layout::Page &)> walk = [&](const layout::Page &page) {
            texts << QString::fromUtf8(page.caption);
            for (const layout::Page &sub : page.subPages)
                walk(sub);
            for (const layout::Frame &frame : page.frames) {
                if (frame.caption)
                    texts << QString::fromUtf8(frame.caption);
                for (const char *h : frame.headers)
                    texts << QString::fromUtf8(h);
                for (const layout::Line &line : frame.lines) {
                    if (line.caption)
                        texts << QString::fromUtf8(line.caption);
                    for (const layout::Cell &cell : line.cells)
                        for (const char *t : {cell.text, cell.placeCaption})
                            if (t)
                                texts << QString::fromUtf8(t);
                }
            }
        };
        for (const layout::Page &page : layout::editorPages())
            walk(page);
        texts.removeDuplicates();
        QVERIFY(texts.size() > 40);
        QStringList untranslated;
        for (const QString &t : std::as_const(texts)) {
            // A text that comes back unchanged from translation counts as untranslated.
            const QString zh = QCoreApplication::translate("ParamPlace", t.toUtf8().constData());
            // The unit of amperes is written alike in both languages.
            if (zh == t && t != QLatin1String("A"))
                untranslated << t;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(" | "))));
    }

    void liveComparisonFollowsTheEditor()
    {
        // The editor model and the file's model differ only in register 262, so one difference is
        // expected from the start.
        auto editor = factoryModel();
        const QByteArray base = imageOf(*editor);
        LiveComparison live(*editor, modelFromImage(withRegister(base, 262, 30)), QStringLiteral("b.Tqv"));
        QSignalSpy changed(&live, &LiveComparison::differencesChanged);
        QCOMPARE(live.differences().size(), 1);

        // The user moves the bar to the file's value: nothing differs.
        QVERIFY(editor->setValue(Param::Start_Timers_HScroll_2, 30));
        // The comparison updates after the change and not during setValue, so the case waits for
        // differencesChanged.
        QVERIFY(changed.wait(2000));
        QVERIFY(live.differences().isEmpty());

        // Typing in a box is a change as soon as it is typed; text that is
        // no number differs by its text.
        editor->setText(Param::Gen_FullLoad_Text, QStringLiteral("5x"));
        QVERIFY(changed.wait(2000));
        QCOMPARE(live.differences().size(), 1);
        // Text that is no number is shown as typed, with the unit after it.
        QCOMPARE(live.differences().first().shownA, QStringLiteral("5x A"));
        QCOMPARE(live.differences().first().shownB, QStringLiteral("500 A"));
        editor->setText(Param::Gen_FullLoad_Text, QStringLiteral("500"));
        // refresh recomputes at once, so no wait is needed for the last check.
        live.refresh();
        QVERIFY(live.differences().isEmpty());
    }
};

QTEST_MAIN(TestCompare)
#include "tst_compare.moc"
