#pragma once
// Test fixture: a ModuleSimulator on a fresh pseudo-terminal, in-process, and
// a record of every request it received. Typical use:
//
//     rdx::test::SimFixture sim;
//     QVERIFY2(sim.start(), qPrintable(sim.error()));
//     rdx::ControllerLink link;
//     QVERIFY(sim.attach(link));          // the pty as COM1, port opened
//     QVERIFY(link.Read(1, 3, 0, 52, 109));
//     QCOMPARE(sim.requests.size(), 1);
//
// The simulator answers from the thread's event loop, which the link's wait
// runs, so no extra thread is needed.
#include "link/controllerlink.h"
#include "link/serialports.h"
#include "sim/modulesimulator.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace rdx::test {

struct SimRequest {
    QByteArray frame;
    int slave = 0;
    int function = 0;
    int address = 0;
    int value = 0;
};

class SimFixture {
public:
    SimFixture();
    ~SimFixture();
    SimFixture(const SimFixture &) = delete;
    SimFixture &operator=(const SimFixture &) = delete;

    // Opens the pty; false (see error()) when the machine has none to give.
    bool start();
    QString error() const { return m_error; }

    ModuleSimulator &sim() { return m_sim; }
    QString devicePath() const { return m_sim.devicePath(); }
    // A port map whose COM1 is the simulator's pty.
    PortMap portMap() const;
    // Gives the link the simulator as COM1 (selected, no message) and opens it.
    bool attach(ControllerLink &link) const;

    // Requests received so far (valid CRC, any address), oldest first.
    QList<SimRequest> requests;
    // Only the single-register writes (function 6), oldest first.
    QList<SimRequest> writes() const;

private:
    ModuleSimulator m_sim;
    QString m_error;
};

} // namespace rdx::test
