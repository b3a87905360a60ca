#include "support/simfixture.h"

namespace rdx::test {

SimFixture::SimFixture()
{
    QObject::connect(&m_sim, &ModuleSimulator::requestReceived, &m_sim,
        [this](const QByteArray &frame, int slave, int function, int address, int value) {
            requests.append({frame, slave, function, address, value});
        });
}

SimFixture::~SimFixture() { m_sim.stop(); }

bool SimFixture::start()
{
    m_error.clear();
    return m_sim.start(&m_error);
}

PortMap SimFixture::portMap() const { return PortMap(QStringList{m_sim.devicePath()}); }

bool SimFixture::attach(ControllerLink &link) const
{
    const PortMap map = portMap();
    link.setPortMap(map);
    link.setSelectedEntry(map.entryName(1));
    return link.openPort();
}

QList<SimRequest> SimFixture::writes() const
{
    QList<SimRequest> out;
    for (const SimRequest &r : requests)
        if (r.function == 6)
            out.append(r);
    return out;
}

} // namespace rdx::test
