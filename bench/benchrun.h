#pragma once
// What the benchmark programs share: running a program as a child and
// measuring it (wall time, CPU time and peak resident memory through wait4),
// medians, and the one row format scripts/bench.sh collects:
//
//     ROW<TAB>name<TAB>figure<TAB>reference<TAB>ratio<TAB>goal<TAB>ok|MISS
//
// Progress goes to stderr; only rows go to stdout.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

namespace rdx::bench {

struct ProcessRun {
    double wallMs = 0;     // fork to the end of wait4
    double cpuMs = 0;      // user + system time of the child
    double peakRssMiB = 0; // ru_maxrss of the child
    int exitCode = -1;     // -1 when it did not exit normally
    QByteArray out;        // what it wrote on stdout
};

// Runs program with args, stdin from /dev/null, stderr dropped. The child's
// environment holds RDX_BENCH_T0, the CLOCK_MONOTONIC nanoseconds just before
// the fork, so that it can report times since its own start.
ProcessRun runProcess(const QString &program, const QStringList &args);

// CLOCK_MONOTONIC in nanoseconds, and the milliseconds since RDX_BENCH_T0
// (for a child started by runProcess; since this call's first use otherwise).
qint64 monotonicNs();
double msSinceLaunch();

double median(std::vector<double> values);

// One result row; ratio < 0 prints "-" (an absolute goal).
void printRow(
    const QString &name, const QString &figure, const QString &reference, double ratio, const QString &goal, bool ok);

// Progress for the log (stderr).
void progress(const QString &text);

QString ms(double value);  // "12.34 ms"
QString mib(double value); // "12.3 MiB"

// The module simulator (or any program that names its port on its first
// line: a pty, or tcp://HOST:PORT with --tcp) as a child for the length of a
// benchmark; terminated when this goes.
class SimulatorChild {
public:
    SimulatorChild() = default;
    SimulatorChild(const SimulatorChild &) = delete;
    SimulatorChild &operator=(const SimulatorChild &) = delete;
    ~SimulatorChild();
    // False when the program did not start or named no port within 10 s.
    bool start(const QString &program, const QStringList &args);
    const QString &port() const { return m_port; }
    // Standard input of the simulator takes its run-time commands.
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_port;
};

} // namespace rdx::bench
