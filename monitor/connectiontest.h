#pragma once
// The requests that tell what answers at a module address, shared by the
// live pages (their connection test) and the bus scan: one holding register
// read from 355, whose value is not used; a module that answers it with the
// 7 bytes of a one-register answer is an RDX450. The module's software
// version is register 50 of the status block, in tenths.
#include <QtGlobal>

namespace rdx::monitor {

// One read: function, first register, count, exact length of the answer.
struct RegisterRead {
    quint8 function;
    qint16 start;
    qint32 count;
    quint8 answerLength;
};

inline constexpr RegisterRead kConnectionTest{3, 355, 1, 7};
inline constexpr RegisterRead kVersionRead{3, 50, 1, 7};

// The module type a successful connection test stands for.
inline constexpr char kModuleType[] = "RDX450";

} // namespace rdx::monitor
