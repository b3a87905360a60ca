#!/usr/bin/python3
"""A Modbus RTU slave on a TCP port, built with pymodbus and its RTU framer:
RTU frames over a raw TCP connection, as a module behind a serial device
server in transparent mode looks to the tool. Written by no one here, so the
tool's frames and waits meet an independent peer.

    rtuovertcp_slave.py UNIT REG0,REG1,...

listens on 127.0.0.1 at a free port, prints "LISTENING <port>" on one line,
and serves holding registers 0.. of unit UNIT until it is killed. Exits 3
when pymodbus cannot be imported (the test then says why it skips).
"""
import asyncio
import sys

try:
    from pymodbus.datastore import (ModbusSequentialDataBlock,
                                    ModbusServerContext, ModbusSlaveContext)
    from pymodbus.server.async_io import ModbusTcpServer
    from pymodbus.transaction import ModbusRtuFramer
except ImportError as exc:  # pragma: no cover - depends on the machine
    print(f"NO PYMODBUS {exc}", flush=True)
    sys.exit(3)


async def main(unit, values):
    block = ModbusSequentialDataBlock(0, values)
    slave = ModbusSlaveContext(hr=block, ir=block, zero_mode=True)
    context = ModbusServerContext(slaves={unit: slave}, single=False)
    server = ModbusTcpServer(context, ModbusRtuFramer, None, ("127.0.0.1", 0),
                             ignore_missing_slaves=True)
    server.server = await server.loop.create_server(
        lambda: server.handler(server), "127.0.0.1", 0)
    port = server.server.sockets[0].getsockname()[1]
    print(f"LISTENING {port}", flush=True)
    await server.server.serve_forever()


if __name__ == "__main__":
    unit_arg = int(sys.argv[1])
    regs = [int(v) for v in sys.argv[2].split(",")]
    asyncio.run(main(unit_arg, regs))
