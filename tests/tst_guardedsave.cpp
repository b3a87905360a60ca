// The one guarded save behind every file the tool writes: what is at the
// target's place (a FIFO, a folder, a link to nothing, a link to a regular
// file) decides, and nothing special is ever replaced or written through.
// The first tests drive the save itself; everySave drives each save of the
// tool (configuration file, chart data and picture, traffic text, pw.dat,
// masters.dat, the setup log) over the same places.
#include "common/guardedsave.h"
#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/session.h"
#include "link/controllerlink.h"
#include "link/trafficlog.h"
#include "link/ui/trafficwindow.h"
#include "monitor/chartdata.h"
#include "monitor/ui/frmteechart.h"
#include "shell/core/passwordstore.h"
#include "support/scriptedprompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace rdx;

namespace {

// What the test puts at the target's place before the save.
enum class Place { Nothing, RegularFile, Fifo, Folder, DanglingLink, LinkToRegular };

const QByteArray kVictimBytes("precious\n");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

int modeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

bool writeFile(const QString &path, const QByteArray &bytes, int mode)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// Puts place at path; the victim is what a link points to (beside it).
bool makePlace(Place place, const QString &path, const QString &victim)
{
    const QByteArray p = QFile::encodeName(path);
    switch (place) {
    case Place::Nothing:
        return true;
    case Place::RegularFile:
        return writeFile(path, kVictimBytes, 0640);
    case Place::Fifo:
        return ::mkfifo(p.constData(), 0644) == 0;
    case Place::Folder:
        return QDir().mkdir(path);
    case Place::DanglingLink:
        return ::symlink(QFile::encodeName(victim).constData(), p.constData()) == 0;
    case Place::LinkToRegular:
        return writeFile(victim, kVictimBytes, 0640)
            && ::symlink(QFile::encodeName(victim).constData(), p.constData()) == 0;
    }
    return false;
}

// The place is as it was: a FIFO is still a FIFO, a link still a link to
// the same untouched victim (or to nothing).
void checkUntouched(Place place, const QString &path, const QString &victim)
{
    switch (place) {
    case Place::Nothing:
        QCOMPARE(fileKindAt(path), FileKind::Missing);
        break;
    case Place::RegularFile:
        QCOMPARE(readAll(path), kVictimBytes);
        break;
    case Place::Fifo:
        QCOMPARE(fileKindAt(path), FileKind::Fifo);
        break;
    case Place::Folder:
        QCOMPARE(fileKindAt(path), FileKind::Folder);
        QVERIFY(QDir(path).isEmpty());
        break;
    case Place::DanglingLink:
        QCOMPARE(fileKindAt(path), FileKind::SymLink);
        QCOMPARE(fileKindAt(victim), FileKind::Missing); // not created through the link
        break;
    case Place::LinkToRegular:
        QCOMPARE(fileKindAt(path), FileKind::SymLink);
        QCOMPARE(readAll(victim), kVictimBytes);
        QCOMPARE(modeOf(victim), 0640);
        break;
    }
}

// No temporary file is left behind beside the target.
void checkNoLeftovers(const QString &folder)
{
    const QStringList hidden = QDir(folder).entryList(QDir::Hidden | QDir::Files | QDir::System);
    for (const QString &name : hidden)
        QVERIFY2(!name.startsWith('.'), qPrintable(name));
}

} // namespace

Q_DECLARE_METATYPE(Place)

class TstGuardedSave : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void places_data();
    void places();
    void appendingPlaces_data();
    void appendingPlaces();
    void permissions();
    void reasonsAreWorded_data();
    void reasonsAreWorded();
    void everySave_data();
    void everySave();
};

void TstGuardedSave::initTestCase() { ::umask(022); }

void TstGuardedSave::places_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<LinkRule>("rule");
    QTest::addColumn<SaveProblem>("problem");
    QTest::addColumn<FileKind>("kind");
    using P = Place;
    using S = SaveProblem;
    const LinkRule follow = LinkRule::FollowToRegularFile;
    const LinkRule data = LinkRule::RefuseLinks;
    QTest::newRow("new file") << P::Nothing << follow << S::None << FileKind::Regular;
    QTest::newRow("regular file") << P::RegularFile << follow << S::None << FileKind::Regular;
    QTest::newRow("FIFO") << P::Fifo << follow << S::NotRegularFile << FileKind::Fifo;
    QTest::newRow("folder") << P::Folder << follow << S::NotRegularFile << FileKind::Folder;
    QTest::newRow("dangling link") << P::DanglingLink << follow << S::DanglingLink << FileKind::SymLink;
    QTest::newRow("link to a regular file") << P::LinkToRegular << follow << S::None << FileKind::Regular;
    QTest::newRow("data folder: new file") << P::Nothing << data << S::None << FileKind::Regular;
    QTest::newRow("data folder: FIFO") << P::Fifo << data << S::NotRegularFile << FileKind::Fifo;
    QTest::newRow("data folder: dangling link") << P::DanglingLink << data << S::LinkInDataFolder << FileKind::SymLink;
    QTest::newRow("data folder: link to a regular file")
        << P::LinkToRegular << data << S::LinkInDataFolder << FileKind::SymLink;
}

void TstGuardedSave::places()
{
    QFETCH(Place, place);
    QFETCH(LinkRule, rule);
    QFETCH(SaveProblem, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath("target");
    const QString victim = dir.filePath("victim");
    QVERIFY(makePlace(place, path, victim));
    QCOMPARE(checkSaveTarget(path, rule).problem(), problem);
    const SaveOutcome saved = saveFileAtomically(path, "new\r\n", SaveOptions{rule, -1});
    QCOMPARE(saved.problem(), problem);
    if (problem != SaveProblem::None) {
        QFETCH(FileKind, kind);
        QCOMPARE(saved.kind(), kind);
        checkUntouched(place, path, victim);
    } else if (place == Place::LinkToRegular) {
        // As cp does: the file the link points to is written, the link stays.
        QCOMPARE(fileKindAt(path), FileKind::SymLink);
        QCOMPARE(readAll(victim), QByteArray("new\r\n"));
        QCOMPARE(modeOf(victim), 0640);
    } else {
        QCOMPARE(fileKindAt(path), FileKind::Regular);
        QCOMPARE(readAll(path), QByteArray("new\r\n"));
    }
    checkNoLeftovers(dir.path());
}

void TstGuardedSave::appendingPlaces_data() { places_data(); }

// The same rules for a file that grows row by row: a FIFO is not opened (it
// could block), a link to nothing creates nothing.
void TstGuardedSave::appendingPlaces()
{
    QFETCH(Place, place);
    QFETCH(LinkRule, rule);
    QFETCH(SaveProblem, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath("target");
    const QString victim = dir.filePath("victim");
    QVERIFY(makePlace(place, path, victim));
    QFile file;
    const SaveOutcome opened = openForAppending(path, file, SaveOptions{rule, -1});
    QCOMPARE(opened.problem(), problem);
    if (problem != SaveProblem::None) {
        QVERIFY(!file.isOpen());
        checkUntouched(place, path, victim);
        return;
    }
    QVERIFY(file.isOpen());
    QCOMPARE(file.write("row\r\n"), 5);
    file.close();
    const QByteArray before = place == Place::Nothing ? QByteArray() : kVictimBytes;
    QCOMPARE(readAll(place == Place::LinkToRegular ? victim : path), before + "row\r\n");
}

void TstGuardedSave::permissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f");
    // A new file: 0666 less the umask (022).
    QVERIFY(saveFileAtomically(path, "a").ok());
    QCOMPARE(modeOf(path), 0644);
    // An existing file keeps its own.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0604) == 0);
    QVERIFY(saveFileAtomically(path, "b").ok());
    QCOMPARE(modeOf(path), 0604);
    // A mode asked for wins, for a new file and an existing one.
    QVERIFY(saveFileAtomically(path, "c", SaveOptions{LinkRule::RefuseLinks, 0600}).ok());
    QCOMPARE(modeOf(path), 0600);
    const QString other = dir.filePath("g");
    QVERIFY(saveFileAtomically(other, "d", SaveOptions{LinkRule::RefuseLinks, 0660}).ok());
    QCOMPARE(modeOf(other), 0660);
    QFile appended;
    QVERIFY(openForAppending(dir.filePath("h"), appended, SaveOptions{LinkRule::RefuseLinks, 0600}).ok());
    appended.close();
    QCOMPARE(modeOf(dir.filePath("h")), 0600);
}

void TstGuardedSave::reasonsAreWorded_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("character device") << "/dev/null"
                                      << "it is a device, not a regular file";
    QTest::newRow("missing folder") << "/nonexistent-rdx/x.csv"
                                    << "No such file or directory";
    QTest::newRow("folder") << "/"
                            << "it is a folder, not a regular file";
}

void TstGuardedSave::reasonsAreWorded()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const SaveOutcome saved = saveFileAtomically(path, "x");
    QVERIFY(!saved.ok());
    QCOMPARE(saved.reason(), reason);
    QCOMPARE(fileKindAt("/dev/null"), FileKind::CharDevice);
}

// Each save of the tool, over each place. A save the user aims (a file
// dialog, --out) writes through a link to a regular file; the files of the
// data folder never go through a link.
void TstGuardedSave::everySave_data()
{
    QTest::addColumn<QString>("save");
    QTest::addColumn<Place>("place");
    QTest::addColumn<bool>("written");
    const QStringList userSaves = {"configuration file", "chart data", "chart picture", "traffic text"};
    const QStringList dataSaves = {"pw.dat", "masters.dat", "ST6UNST.LOG"};
    const QList<QPair<Place, QString>> places = {{Place::Fifo, "FIFO"}, {Place::Folder, "folder"},
        {Place::DanglingLink, "dangling link"}, {Place::LinkToRegular, "link to a regular file"}};
    for (const QString &save : userSaves + dataSaves)
        for (const auto &[place, name] : places) {
            const bool written = place == Place::LinkToRegular && userSaves.contains(save);
            QTest::newRow(qPrintable(save + ", " + name)) << save << place << written;
        }
}

void TstGuardedSave::everySave()
{
    QFETCH(QString, save);
    QFETCH(Place, place);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString victim = dir.filePath("victim");
    const bool dataFile = save.endsWith(".dat") || save.endsWith(".LOG");
    const QString path = dir.filePath(dataFile ? save : "target");
    QVERIFY(makePlace(place, path, victim));

    ConfigModel model;
    ChartData chart;
    ControllerLink link;
    test::ScriptedPrompt prompt;
    link.setPrompt(&prompt);
    const PasswordStore store(dir.path(), HashCost::minimum());
    SaveOutcome outcome = SaveOutcome::saved();
    if (save == "configuration file") {
        loadFactoryState(model);
        outcome = saveConfigFile(model, path).file;
    } else if (save == "chart data") {
        outcome = chart.saveCsv(path);
    } else if (save == "chart picture") {
        Frm_TeeChart window(chart, nullptr);
        window.resize(400, 300);
        outcome = window.savePictureTo(path);
    } else if (save == "traffic text") {
        TrafficLog log(link);
        TrafficWindow window(log);
        outcome = window.saveTo(path);
        QCOMPARE(prompt.records.size(), written ? 0 : 1); // a refusal is said, with its reason
        if (!written)
            QVERIFY2(prompt.records.at(0).text.contains(outcome.reason()), qPrintable(prompt.records.at(0).text));
    } else if (save == "pw.dat") {
        outcome = store.changePassword(1, "op").file();
    } else if (save == "masters.dat") {
        outcome = store.setMasterPassword(1, "MASTER").file();
    } else if (save == "ST6UNST.LOG") {
        // The first login registers pw.dat in the setup log.
        QStringList problems;
        QCOMPARE(store.login(QString(), &problems), 3);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.at(0).startsWith("cannot write " + path + ": it is"), qPrintable(problems.at(0)));
        outcome = SaveOutcome::failed(problems.at(0));
    }
    QCOMPARE(outcome.ok(), written);
    if (written) {
        QCOMPARE(fileKindAt(path), FileKind::SymLink);
        QVERIFY(readAll(victim) != kVictimBytes);
        QVERIFY(!readAll(victim).isEmpty());
    } else {
        QVERIFY(!outcome.reason().isEmpty());
        checkUntouched(place, path, victim);
    }
}

QTEST_MAIN(TstGuardedSave)
#include "tst_guardedsave.moc"
