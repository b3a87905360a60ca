// The reference for the GUI's start: the least a Qt Widgets program does to
// show one dialog. Ends as soon as the dialog is on the screen (mapped, its
// first frame drawn: bench/windowdrawn.h) and prints the milliseconds since
// the runner forked it ("mapped <ms>").
#include "bench/benchrun.h"
#include "bench/windowdrawn.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWindow>

int main(int argc, char **argv)
{
    rdx::bench::msSinceLaunch();
    QApplication app(argc, argv);
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Enter password:")));
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    rdx::bench::DrawnWatch watch([&dialog](QWindow *window) { return window == dialog.windowHandle(); },
        [](QWindow *) {
            QTextStream(stdout) << "mapped " << rdx::bench::msSinceLaunch() << '\n';
            QCoreApplication::exit(0);
        });
    app.installEventFilter(&watch);
    dialog.show();
    return QApplication::exec();
}
