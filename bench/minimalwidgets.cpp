// The reference for the GUI's start: the least a Qt Widgets program does to
// show one dialog. Ends as soon as the dialog is exposed and prints the
// milliseconds since the runner forked it ("exposed <ms>").
#include "bench/benchrun.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWindow>

namespace {
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(QDialog *dialog) : m_dialog(dialog) { }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && o == m_dialog->windowHandle() && m_dialog->windowHandle()->isExposed()) {
            QTextStream(stdout) << "exposed " << rdx::bench::msSinceLaunch() << '\n';
            QCoreApplication::exit(0);
        }
        return false;
    }

private:
    QDialog *m_dialog;
};
} // namespace

int main(int argc, char **argv)
{
    rdx::bench::msSinceLaunch();
    QApplication app(argc, argv);
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Enter password:")));
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    ExposeWatch watch(&dialog);
    app.installEventFilter(&watch);
    dialog.show();
    return QApplication::exec();
}
