#pragma once
// The module's configuration block: holding registers 256..447, carried in a
// configuration image laid out like a read answer (address, function and byte
// count, then register 256 + k at bytes 3 + 2k and 4 + 2k, then two CRC bytes).
namespace rdx {

constexpr int ConfigFirstRegister = 256;
constexpr int ConfigRegisterCount = 192;
constexpr int ConfigLastRegister = ConfigFirstRegister + ConfigRegisterCount - 1; // 447
// The sender curves: row 1 of the four tables, 8 resistances then 8 values each.
constexpr int ConfigCurveFirstRegister = 384;
constexpr int ConfigImageHeader = 3;
constexpr int ConfigImageSize = ConfigImageHeader + 2 * ConfigRegisterCount + 2; // 389

// Length of the answer to a read of count holding registers: address,
// function, byte count, two bytes a register, two CRC bytes.
constexpr int readAnswerLength(int count) { return ConfigImageHeader + 2 * count + 2; }
// The block is read in two parts: registers 256..355, then 356..447.
constexpr int ConfigFirstReadCount = 100;
constexpr int ConfigSecondReadCount = ConfigRegisterCount - ConfigFirstReadCount;
constexpr int ConfigFirstReadLength = readAnswerLength(ConfigFirstReadCount);   // 205
constexpr int ConfigSecondReadLength = readAnswerLength(ConfigSecondReadCount); // 189

// Byte index of the high byte of register reg in a configuration image.
constexpr int imageIndex(int reg) { return ConfigImageHeader + 2 * (reg - ConfigFirstRegister); }

// Is reg one of the configuration block's registers?
constexpr bool isConfigRegister(int reg) { return reg >= ConfigFirstRegister && reg <= ConfigLastRegister; }

} // namespace rdx
