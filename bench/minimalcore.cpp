// The reference for the command-line tool's process cost: the least a Qt
// command-line program does (an application object, a line on stdout).
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "01 03 00 00 00 01 84 0A\n";
    return 0;
}
