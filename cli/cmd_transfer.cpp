// Configuration transfer commands of rdx450-cli: read the module's
// configuration into a file, and write a file to the module, through the
// same ConfigTransfers code as the "Config Manager" buttons (without dialogs).
#include "cli/cliprompt.h"
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "cli/trace.h"
#include "config/configmodel.h"
#include "config/registers.h"
#include "config/session.h"
#include "config/transfers.h"
#include "link/controllerlink.h"
#include "link/serialports.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace rdx::cli {
namespace {

const QString kOut = QStringLiteral("out");
const QString kLevel = QStringLiteral("level");

} // namespace

int runReadConfig(const CommandLine &cl)
{
    int rc = 0;
    if (!cl.require(kOut, rc))
        return rc;
    // The file is checked before the module is read: a target that cannot be
    // written (a folder, a FIFO, a link to nothing) would waste the read.
    const QString path = cl.value(kOut);
    if (const SaveOutcome target = checkSaveTarget(path, LinkRule::FollowToRegularFile); !target.ok())
        return fail(saveFailureText(target, path));
    // The file is made in its folder, which must be there and take it.
    const QString folder = QFileInfo(path).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return fail(saveFailureText(SaveOutcome::failed(QString::fromLocal8Bit(std::strerror(errno))), path));

    ModuleLink m;
    // Opened here first so that a port that cannot be opened is named with
    // its reason (locked, and by whom; missing); the read closes it.
    if (!openLink(cl, m, rc))
        return rc;
    ConfigModel model;
    loadFactoryState(model);
    applySlave(model, m.slave, false);
    ConfigTransfers transfers(m.link, model);
    if (transfers.readFromController() != Outcome::Done)
        return fail(QStringLiteral("the configuration could not be read from %1: %2")
                        .arg(m.device(), linkFailureText(m.link, ConfigFirstReadLength)));
    const ConfigSave saved = transfers.saveToFile(path);
    if (saved.outcome != Outcome::Done)
        return fail(saveOutcomeText(saved, path));
    return 0;
}

int runWriteConfig(const CommandLine &cl)
{
    const QStringList pos = cl.arguments();
    if (pos.isEmpty())
        return usage(QStringLiteral("write-config needs a configuration file"));
    int level = 3;
    if (!cl.intOption(kLevel, 0, 5, level))
        return 2;

    int rc = 0;
    ModuleLink m;
    if (!setUpLink(cl, m, rc))
        return rc;
    ConfigModel model;
    loadFactoryState(model);
    ConfigTransfers transfers(m.link, model);

    const QString path = pos.at(0);
    // The load's own message box would be a second line for the same refusal.
    m.link.setPrompt(&UserPrompt::silent());
    const Outcome loaded = transfers.loadFromFile(path);
    m.link.setPrompt(&m.prompt);
    if (loaded != Outcome::Done)
        return fail(fileOutcomeText(loaded, path));
    if (!m.link.openPort())
        return fail(QStringLiteral("nothing was written: %1").arg(openFailureText(m.link)));
    // Loading makes the file's module address the one in use; --slave says
    // where the module answers now.
    applySlave(model, m.slave, true);

    int last = -1;
    // Progress is for a person watching; a script's log gets the outcome only.
    const bool progress = progressWanted();
    QObject::connect(&transfers, &ConfigTransfers::writeProgress, &transfers, [&last, progress](int percent) {
        if (percent == last)
            return;
        last = percent;
        if (!progress)
            return;
        err() << '\r' << percent << '%';
        err().flush();
    });
    const WriteOutcome written = transfers.writeToController(level);
    if (progress && last >= 0) {
        err() << '\n';
        err().flush();
    }
    switch (written.outcome) {
    case Outcome::Done:
        return 0;
    case Outcome::NoAnswer:
        return fail(
            QStringLiteral("the module does not answer at address %1 (see --slave)").arg(model.moduleAddress()));
    case Outcome::PortNotOpen:
        return fail(QStringLiteral("nothing was written"));
    default: {
        // Given up at the first register, or later: which registers went out.
        const WriteStopWords words = configWriteStopWords(written);
        return fail(words.lines.isEmpty() ? QStringLiteral("nothing was written") : words.line());
    }
    }
}

} // namespace rdx::cli
