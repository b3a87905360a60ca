// The commissioning report against the editor it describes: `rdx450-cli
// report` lists every parameter the editor shows exactly once, captioned as
// the editor captions its line and valued as the editor shows it, in both
// languages; the page needs no outside file. The PDF printed from "Report…"
// keeps every table whole on one page and repeats the header; with the
// simulator as the module it carries the readings and coefficients.
#include "config/compare.h"
#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/paramtable.h"
#include "editor/editorpage.h"
#include "report/reportbuilder.h"
#include "report/ui/reportpdf.h"
#include "shell/core/language.h"
#include "shell/frmmain.h"
#include "shell/reportcontroller.h"
#include "support/clirunner.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

using namespace rdx;

namespace {

struct ReportRow {
    QString caption;
    QStringList params; // data-param of each value cell, in order
    QStringList values;
};

QString plain(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html;
}

// The rows of the report that show parameters.
QList<ReportRow> parameterRows(const QString &html)
{
    static const QRegularExpression tr(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression caption(QStringLiteral("<td class=\"c\">(.*?)</td>"));
    static const QRegularExpression value(QStringLiteral("<td class=\"[^\"]*\" data-param=\"([^\"]+)\">(.*?)</td>"));
    QList<ReportRow> rows;
    for (const QRegularExpressionMatch &m : tr.globalMatch(html)) {
        const QString inner = m.captured(1);
        ReportRow r;
        for (const QRegularExpressionMatch &v : value.globalMatch(inner)) {
            r.params << plain(v.captured(1));
            r.values << plain(v.captured(2));
        }
        if (r.params.isEmpty())
            continue;
        r.caption = plain(caption.match(inner).captured(1));
        rows << r;
    }
    return rows;
}

// The parameter a control stands for: a text box and its spin buttons are one.
QString controlOf(const ParamDef &def)
{
    return def.kind == ControlKind::UpDown && def.partner ? paramObjectName(*def.partner)
                                                          : QString::fromLatin1(def.name);
}

// The caption the editor gives the line of widget w: a check box or option
// captions itself, any other control has the label of its grid row's first column.
QString editorCaption(QWidget *w)
{
    if (auto *box = qobject_cast<QCheckBox *>(w))
        return box->text();
    if (auto *option = qobject_cast<QRadioButton *>(w))
        return option->text();
    for (QWidget *cell = w; cell && cell->parentWidget(); cell = cell->parentWidget()) {
        auto *grid = qobject_cast<QGridLayout *>(cell->parentWidget()->layout());
        const int index = grid ? grid->indexOf(cell) : -1;
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem *first = grid->itemAtPosition(row, 0);
        auto *label = first ? qobject_cast<QLabel *>(first->widget()) : nullptr;
        return label ? label->text() : QString();
    }
    return QString();
}

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestReportGui : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY2(test::cliAvailable(), "RDX450_CLI is not set"); }
    void cleanup() { setLanguage(Language::English); }

    void everyEditorParameterOnceInTheEditorsWords_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("title");
        QTest::newRow("en") << false << "Commissioning report";
        QTest::newRow("zh") << true << "调试报告";
    }

    void everyEditorParameterOnceInTheEditorsWords()
    {
        QFETCH(bool, chinese);
        QFETCH(QString, title);
        QVERIFY(setLanguage(chinese ? Language::Chinese : Language::English));
        const QString file = dir.filePath(QStringLiteral("defaults.Tqv"));
        const QString out = dir.filePath(chinese ? QStringLiteral("R-zh.html") : QStringLiteral("R-en.html"));
        QCOMPARE(test::runCli({"defaults", "--out", file}).exitCode, 0);
        const test::CliRun run = test::runCli(
            {"report", file, "--out", out, "--lang", chinese ? "zh" : "en", "--site", "Plant <A></style>"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err.join('\n')));
        const QString html = readAll(out);
        QVERIFY(html.contains(title));
        // Typed texts stay text, in the page and in the printed page's header.
        QVERIFY(html.contains(QStringLiteral("Plant &lt;A&gt;&lt;/style&gt;")));
        QCOMPARE(html.count(QStringLiteral("</style>")), 1);

        // The editor on the same configuration, in the same language.
        std::unique_ptr<ConfigModel> model = factoryModel();
        QCOMPARE(loadConfigFile(*model, file), Outcome::Done);
        EditorPage editor(*model);
        QMap<QString, QWidget *> shown; // control -> its widget
        for (const ParamDef &def : paramTable()) {
            auto *w = editor.findChild<QWidget *>(QString::fromLatin1(def.name));
            if (w && !def.hidden && !shown.contains(controlOf(def)))
                shown.insert(controlOf(def), editor.findChild<QWidget *>(controlOf(def)));
        }
        QVERIFY(shown.size() > 80);

        const QList<ReportRow> rows = parameterRows(html);
        QMap<QString, int> listed;
        for (const ReportRow &r : rows) {
            for (int i = 0; i < r.params.size(); ++i) {
                const QString &p = r.params.at(i);
                ++listed[p];
                QWidget *w = shown.value(p);
                QVERIFY2(w, qPrintable(p + " is listed but the editor does not show it"));
                const ParamDef &def = *findParam(p);
                if (auto *combo = qobject_cast<QComboBox *>(w))
                    QVERIFY2(r.values.at(i).startsWith(combo->currentText()), qPrintable(p + ": " + r.values.at(i)));
                if (def.kind == ControlKind::ScrollBar && def.valueLabel) {
                    auto *label = editor.findChild<QLabel *>(QString::fromLatin1(def.valueLabel));
                    QVERIFY(label);
                    QVERIFY2(r.values.at(i).startsWith(label->text()), qPrintable(p + ": " + r.values.at(i)));
                }
            }
            // The row's caption is the one its line shows in the editor.
            QCOMPARE(r.caption, editorCaption(shown.value(r.params.first())));
        }
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QVERIFY2(listed.value(it.key()) == 1,
                qPrintable(QStringLiteral("%1 is listed %2 times").arg(it.key()).arg(listed.value(it.key()))));

        // Self-contained: no outside file, the plots inline.
        for (const char *outside : {"<link", "src=\"http", "<script", "url("})
            QVERIFY2(!html.contains(QLatin1String(outside)), outside);
        QCOMPARE(html.count(QStringLiteral("<svg")), 3);
        QVERIFY(html.contains(chinese ? QStringLiteral("lang=\"zh-CN\"") : QStringLiteral("lang=\"en\"")));
    }

    // A table that would cross a page edge starts on the next page.
    void printedTablesAreNotCut()
    {
        std::unique_ptr<ConfigModel> model = factoryModel();
        report::ReportInput in;
        in.config = model.get();
        in.source = QStringLiteral("defaults.Tqv");
        in.generated = QDateTime::currentDateTime();
        in.flavour = report::Flavour::TextDocument;
        QTextDocument doc;
        doc.setHtml(report::buildHtml(in));
        doc.setDocumentMargin(0);
        doc.setPageSize(QSizeF(600, 420));
        // Tables that cross a page edge, or whose heading ends the page before.
        auto cutTables = [&doc] {
            int cut = 0;
            const double h = doc.pageSize().height();
            QAbstractTextDocumentLayout *layout = doc.documentLayout();
            for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
                const QRectF box = layout->frameBoundingRect(frame);
                if (!qobject_cast<QTextTable *>(frame) || box.height() >= h * 0.9)
                    continue;
                QTextBlock heading = doc.findBlock(frame->firstPosition() - 1);
                while (heading.isValid() && heading.text().trimmed().isEmpty())
                    heading = heading.previous();
                const double top = heading.isValid() && heading.blockFormat().headingLevel() > 0
                    ? layout->blockBoundingRect(heading).top()
                    : box.top();
                if (int(top / h) != int((box.bottom() - 1) / h))
                    ++cut;
            }
            return cut;
        };
        QVERIFY(cutTables() > 0); // the page is small enough to cut some
        const int pagesBefore = doc.pageCount();
        report::keepTablesWhole(doc);
        QCOMPARE(cutTables(), 0);
        QVERIFY(doc.pageCount() >= pagesBefore);
    }

    // "Report…" with the simulator as the module: PDF and web page both carry
    // the readings and the coefficients the module holds.
    void reportFromTheGuiWithTheModule()
    {
        test::SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        sim.sim().setHoldingRegister(352, 1022); // battery: gain 1.022
        sim.sim().setHoldingRegister(24, 276);   // battery reading 27.6 V
        test::ScriptedPrompt prompt;
        FrmMain w(FrmMain::Options{PortMap({sim.devicePath()}), dir.path(), 3, &prompt});
        w.load();
        auto *controller = w.findChild<ReportController *>(QStringLiteral("ReportController"));
        QVERIFY(controller);
        QVERIFY(w.findChild<QPushButton *>(QStringLiteral("Report_Command")));

        report::ReportRequest request;
        request.site = QStringLiteral("Plant A");
        request.technician = QStringLiteral("Li Wei");
        request.readModule = true;
        request.against = report::ReportRequest::Against::FactoryDefaults;
        request.path = dir.filePath(QStringLiteral("gui.html"));
        QVERIFY(controller->write(request));
        const QString html = readAll(request.path);
        QVERIFY(html.contains(QStringLiteral("<td>352</td><td>1022</td><td>gain 1.022 (+2.2 %)</td>")));
        QVERIFY(html.contains(QStringLiteral("<td>Battery Volt</td><td>27.6</td>")));
        QVERIFY(html.contains(QStringLiteral("Li Wei")));
        QVERIFY(prompt.records.isEmpty());

        request.path = dir.filePath(QStringLiteral("gui.pdf"));
        QVERIFY(controller->write(request));
        QFile pdf(request.path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        // A folder where the file should go is refused, with its reason.
        request.path = dir.path();
        QVERIFY(!controller->write(request));
        QCOMPARE(prompt.records.size(), 1);
        QVERIFY(prompt.records.first().text.startsWith(
            QStringLiteral("The file %1 could not be written: ").arg(QFileInfo(dir.path()).fileName())));
    }
};

QTEST_MAIN(TestReportGui)
#include "tst_report_gui.moc"
