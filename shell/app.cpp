#include "shell/app.h"

#include "link/serialports.h"
#include "shell/datafolder.h"
#include "shell/frmaccess.h"
#include "shell/frmmain.h"
#include "shell/language.h"
#include "shell/passwordstore.h"
#include "sim/embeddedmodule.h"

#include <QApplication>
#include <cstdio>

namespace rdx {

int runApplication(const ShellOptions &options, UserPrompt &prompt)
{
    if (!options.dataDir.isEmpty())
        setDataFolderOverride(options.dataDir);

    // The module simulator lives for the whole run, in this thread; the
    // link's waits dispatch its answers.
    std::unique_ptr<EmbeddedModule> simulator;
    PortMap ports;
    if (options.simulate) {
        QString error;
        simulator = EmbeddedModule::start(&error);
        if (!simulator) {
            std::fprintf(stderr, "rdx450: cannot start the module simulator: %s\n", qPrintable(error));
            return 1;
        }
        ports = PortMap(QStringList{simulator->devicePath()});
    } else {
        ports = portDevices(options.port, PortMap::system());
    }
    // A device the user named that is not there keeps its number (the Setup
    // page shows it as unavailable) and is said so here; no other port
    // quietly takes its place.
    for (const QString &missing : ports.missingNamed())
        std::fprintf(stderr, "rdx450: %s does not exist; its port is shown as unavailable\n", qPrintable(missing));

    const QString folder = dataFolder();
    const PasswordStore store(folder);
    const Language initial = options.lang == QLatin1String("en") ? Language::English : Language::Chinese;
    int level = 0;
    {
        FrmAccess login(store, initial);
        login.setPrompt(&prompt);
        if (login.exec() != QDialog::Accepted)
            return 0; // "&EXIT": the program ends without the main window
        level = login.level();
    }
    FrmMain main(FrmMain::Options{ports, folder, level, &prompt});
    main.load();
    main.show();
    return QApplication::exec();
}

} // namespace rdx
