#include "bench/benchrun.h"

#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace rdx::bench {

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double msSinceLaunch()
{
    static const qint64 t0 = [] {
        bool ok = false;
        const qint64 v = qEnvironmentVariable("RDX_BENCH_T0").toLongLong(&ok);
        return ok ? v : monotonicNs();
    }();
    return double(monotonicNs() - t0) / 1e6;
}

ProcessRun runProcess(const QString &program, const QStringList &args)
{
    ProcessRun run;
    std::vector<QByteArray> argv8{program.toLocal8Bit()};
    for (const QString &a : args)
        argv8.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : argv8)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return run;
    const qint64 t0 = monotonicNs();
    setenv("RDX_BENCH_T0", QByteArray::number(t0).constData(), 1);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDERR_FILENO);
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return run;
    }
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            run.out.append(buffer, n);
        else if (errno != EINTR)
            break;
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) { }
    run.wallMs = double(monotonicNs() - t0) / 1e6;
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.peakRssMiB = double(usage.ru_maxrss) / 1024.0;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printRow(
    const QString &name, const QString &figure, const QString &reference, double ratio, const QString &goal, bool ok)
{
    QTextStream out(stdout);
    out << "ROW\t" << name << '\t' << figure << '\t' << reference << '\t'
        << (ratio < 0 ? QStringLiteral("-") : QString::number(ratio, 'f', 3)) << '\t' << goal << '\t'
        << (ok ? "ok" : "MISS") << '\n';
    out.flush();
}

void progress(const QString &text)
{
    QTextStream err(stderr);
    err << text << '\n';
}

QString ms(double value) { return QStringLiteral("%1 ms").arg(value, 0, 'f', value < 10 ? 3 : 1); }
QString mib(double value) { return QStringLiteral("%1 MiB").arg(value, 0, 'f', 1); }

bool SimulatorChild::start(const QString &program, const QStringList &args)
{
    m_process.start(program, args);
    if (!m_process.waitForStarted(10000))
        return false;
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(10000))
            return false;
    m_port = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    return !m_port.isEmpty();
}

SimulatorChild::~SimulatorChild()
{
    m_process.terminate();
    m_process.waitForFinished(5000);
}

} // namespace rdx::bench
