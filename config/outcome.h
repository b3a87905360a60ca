#pragma once
// How a configuration transfer or a file operation ended. The operations only
// report the reason; the GUI and the command-line tool each put it into their
// own words, so no failure passes without a word and none is worded twice.
namespace rdx {

enum class [[nodiscard("an operation that can fail says how it ended: handle it, or ignore it visibly")]] Outcome{
    Done,
    Busy,            // another transfer or transaction is running
    PortNotOpen,     // the serial port could not be opened
    NoAnswer,        // the module did not answer
    Cancelled,       // the user gave up (Cancel in a question or the progress window)
    NotANumber,      // a text box does not hold a number
    FileUnreadable,  // the file cannot be opened or read
    NotRegularFile,  // a device, folder or pipe where a file was expected
    FileTooLarge,    // larger than any configuration file can be
    WrongFile,       // not a configuration file (signature)
    ValueOutOfRange, // a field holds a number outside 0..65535
    WriteFailed,     // the file could not be written
};

} // namespace rdx
