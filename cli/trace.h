#pragma once
// --trace: every transaction of every link the command creates, one line each
// on stderr (time, function, register, outcome, answer time, retries and the
// bytes both ways). main() switches it on for the whole process; each command
// hands its link to traceLink() right after creating it.
namespace rdx {
class ControllerLink;
}

namespace rdx::cli {

void setTraceEnabled(bool on);
bool traceEnabled();
// Prints the link's transactions on stderr while tracing is on; does nothing
// (and costs nothing per transaction) otherwise.
void traceLink(ControllerLink &link);

} // namespace rdx::cli
