#include "sim/embeddedmodule.h"

#include "sim/modulesimulator.h"

namespace rdx {

namespace {

class SimulatedModule final : public EmbeddedModule {
public:
    bool start(QString *error)
    {
        // A living engine: the readings move and the state sequence runs.
        m_simulator.setLiveValues(true);
        return m_simulator.start(error);
    }
    QString devicePath() const override { return m_simulator.devicePath(); }

private:
    ModuleSimulator m_simulator;
};

} // namespace

std::unique_ptr<EmbeddedModule> EmbeddedModule::start(QString *error)
{
    auto module = std::make_unique<SimulatedModule>();
    if (!module->start(error))
        return nullptr;
    return module;
}

} // namespace rdx
