#pragma once
// The stand-in module that the GUI starts for --simulate: all the GUI needs
// of the simulator, a running module and the device path to open.
#include <QString>
#include <memory>

namespace rdx {

class EmbeddedModule {
public:
    virtual ~EmbeddedModule() = default;
    // Starts a simulated module on a new pseudo-terminal, answering from
    // this thread's event loop. Null, with the reason in error, on failure.
    static std::unique_ptr<EmbeddedModule> start(QString *error);
    virtual QString devicePath() const = 0;

protected:
    EmbeddedModule() = default;
};

} // namespace rdx
