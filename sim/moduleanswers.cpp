#include "sim/modulesimulator.h"
#include "sim/modulesimulator_p.h"

#include "link/frames.h"

#include <QTimer>

// What the module answers to a request, and how an injected fault changes
// the answer.
namespace rdx {

namespace {

QByteArray withCrc(QByteArray frame)
{
    const CrcPair crc = crcOf(frame, static_cast<int>(frame.size()));
    frame.append(static_cast<char>(crc.lo));
    frame.append(static_cast<char>(crc.hi));
    return frame;
}

QByteArray exceptionFrame(quint8 slave, quint8 function, quint8 code)
{
    QByteArray f;
    f.append(static_cast<char>(slave));
    f.append(static_cast<char>(function | 0x80));
    f.append(static_cast<char>(code));
    return withCrc(f);
}

} // namespace

QByteArray ModuleSimulator::answerFor(const QByteArray &frame, bool &answer)
{
    const quint8 slave = static_cast<quint8>(frame.at(0));
    const quint8 function = static_cast<quint8>(frame.at(1));
    const int address = static_cast<quint8>(frame.at(2)) * 256 + static_cast<quint8>(frame.at(3));
    const int value = static_cast<quint8>(frame.at(4)) * 256 + static_cast<quint8>(frame.at(5));
    const bool mine = slave == moduleAddress();
    answer = mine || (slave == 0 && function == 6);
    if (!answer)
        return {};

    switch (function) {
    case 3: {
        if (value < 1 || value > 125 || address + value > RegisterCount)
            return exceptionFrame(slave, function, 2);
        QByteArray f;
        f.append(static_cast<char>(slave));
        f.append(static_cast<char>(function));
        f.append(static_cast<char>(2 * value));
        for (int r = address; r < address + value; ++r) {
            f.append(static_cast<char>(d->regs.at(r) >> 8));
            f.append(static_cast<char>(d->regs.at(r) & 0xFF));
        }
        return withCrc(f);
    }
    case 1: {
        if (value < 1 || value > 2000 || address + value > CoilCount)
            return exceptionFrame(slave, function, 2);
        QByteArray f;
        f.append(static_cast<char>(slave));
        f.append(static_cast<char>(function));
        const int bytes = (value + 7) / 8;
        f.append(static_cast<char>(bytes));
        for (int b = 0; b < bytes; ++b) {
            quint8 v = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int c = address + 8 * b + bit;
                if (c < address + value && d->coils.at(c))
                    v |= static_cast<quint8>(1u << bit);
            }
            f.append(static_cast<char>(v));
        }
        return withCrc(f);
    }
    case 5: {
        if (address >= CoilCount)
            return exceptionFrame(slave, function, 2);
        // This tool sends 00 FF; the standard ON (FF 00) and OFF (00 00) are
        // understood as well.
        if (value != 0x00FF && value != 0xFF00 && value != 0)
            return exceptionFrame(slave, function, 3);
        if (address < 5) {
            if (value != 0)
                applyCommand(address);
        } else {
            d->coils[address] = value != 0;
        }
        return frame;
    }
    case 6: {
        if (address >= RegisterCount)
            return exceptionFrame(slave, function, 2);
        d->regs[address] = static_cast<quint16>(value);
        // A counter preset shows in the status block at once.
        if (address >= 448 && address <= 455)
            d->regs[42 + address - 448] = static_cast<quint16>(value);
        return frame;
    }
    default:
        return exceptionFrame(slave, function, 1);
    }
}

void ModuleSimulator::applyCommand(int coil)
{
    ++d->commands[coil];
    d->engine.command(coil);
}

bool ModuleSimulator::applyFault(QByteArray &out, int slave, int function)
{
    Fault f = Fault::None;
    if (d->fault != Fault::None && d->faultRemaining != 0) {
        f = d->fault;
        if (d->faultRemaining > 0 && --d->faultRemaining == 0)
            d->fault = Fault::None;
    }
    switch (f) {
    case Fault::None:
        break;
    case Fault::NoAnswer:
        return false;
    case Fault::LateAnswer:
        // Sent to the master that asked, not to a client served after it.
        QTimer::singleShot(d->lateMs, this, [this, out, serial = d->lineSerial] {
            if (d->lineSerial == serial)
                send(out, PacedOutput::now());
        });
        return false;
    case Fault::WrongCrc:
        out[out.size() - 1] = static_cast<char>(out.at(out.size() - 1) ^ 0x5A);
        break;
    case Fault::ShortAnswer:
        out.chop(1);
        break;
    case Fault::LongAnswer:
        out.append('\0');
        break;
    case Fault::ExceptionAnswer:
        out = exceptionFrame(static_cast<quint8>(slave), static_cast<quint8>(function), 4);
        break;
    case Fault::Garbage:
        out.prepend(QByteArray::fromHex("FF00A5"));
        break;
    }
    return true;
}

} // namespace rdx
