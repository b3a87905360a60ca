#pragma once
// What every benchmark program prints: one line per measured row,
//   ROW<TAB>name<TAB>figure<TAB>reference<TAB>ratio<TAB>goal<TAB>ok|MISS
// on stdout (scripts/bench.sh gathers them into one table); progress goes to
// stderr. Figures are medians of several runs.
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace rdx::bench {

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline void row(const QString &name, const QString &figure, const QString &reference, const QString &ratio,
    const QString &goal, bool ok)
{
    QTextStream out(stdout);
    out << "ROW\t" << name << '\t' << figure << '\t' << reference << '\t' << ratio << '\t' << goal << '\t'
        << (ok ? "ok" : "MISS") << '\n';
    out.flush();
}

// A row whose goal is figure / reference <= limit.
inline void ratioRow(const QString &name, double figure, double reference, const QString &unit,
    const QString &referenceNote, double limit)
{
    const double ratio = reference > 0 ? figure / reference : 0;
    row(name, QStringLiteral("%1 %2").arg(figure, 0, 'f', 2).arg(unit),
        QStringLiteral("%1 %2 %3").arg(reference, 0, 'f', 2).arg(unit, referenceNote), QString::number(ratio, 'f', 3),
        QStringLiteral("<= %1").arg(limit, 0, 'f', 2), reference > 0 && ratio <= limit);
}

inline void progress(const QString &text)
{
    QTextStream err(stderr);
    err << text << Qt::endl;
}

} // namespace rdx::bench
