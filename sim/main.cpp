// rdx450-sim: a stand-in RDX450 module on a pseudo-terminal.
#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return 0;
}
