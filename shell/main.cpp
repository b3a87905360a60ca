// rdx450: the configuration and supervision tool.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel l(QStringLiteral("RDX450 V1.0.0.1"));
    l.show();
    return app.exec();
}
