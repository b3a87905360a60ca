#include "monitor/commandcodes.h"

#include "config/pagelayout.h"
#include "config/paramtable.h"

#include <array>

#include <limits>

namespace rdx::commands {

namespace {

const char *const kCommandWords[kRemoteCommandCount] = {"start", "stop", "test", "auto", "manual"};

// The scroll bar of each "Set" button, as the page layout puts them side by
// side on the "Speed Control" page (the eight speed regulation gains, then
// the three position regulation gains).
std::array<std::optional<Param>, kGainCount> gainBars()
{
    std::array<std::optional<Param>, kGainCount> bars;
    for (const layout::Page &page : layout::editorPages())
        for (const layout::Frame &frame : page.frames)
            for (const layout::Line &line : frame.lines) {
                std::optional<Param> bar;
                for (const layout::Cell &cell : line.cells) {
                    if (cell.kind == layout::CellKind::Param && !bar)
                        bar = cell.param;
                    else if (cell.kind == layout::CellKind::SetButton && cell.index >= 0 && cell.index < kGainCount)
                        bars[std::size_t(cell.index)] = bar;
                }
            }
    return bars;
}

constexpr quint64 kUpDownMaxima[kRunTextCount] = {65535, kMinutesMax, 65535, 2147483647};

constexpr int kRunTimeFirst = 448, kStartsFirst = 452, kEnergyFirst = 454;

} // namespace

int remoteCommandIndex(const QString &word)
{
    for (int i = 0; i < kRemoteCommandCount; ++i)
        if (word == QLatin1String(kCommandWords[i]))
            return i;
    return -1;
}

QStringList remoteCommandWords()
{
    QStringList words;
    for (const char *w : kCommandWords)
        words << QLatin1String(w);
    return words;
}

std::optional<Param> gainParam(int index)
{
    static const std::array<std::optional<Param>, kGainCount> bars = gainBars();
    if (index < 0 || index >= kGainCount)
        return std::nullopt;
    return bars[std::size_t(index)];
}

int gainRegister(int index)
{
    const std::optional<Param> bar = gainParam(index);
    return bar ? paramDef(*bar).reg : -1;
}

std::optional<QList<quint16>> splitCounter(quint64 n)
{
    if (n > kCounterMax)
        return std::nullopt;
    return QList<quint16>{quint16(n / 10000), quint16(n % 10000)};
}

std::optional<quint64> boxNumber(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    quint64 n = 0;
    constexpr quint64 limit = std::numeric_limits<quint64>::max();
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        const quint64 digit = quint64(c.unicode() - '0');
        if (n > (limit - digit) / 10)
            return std::nullopt;
        n = n * 10 + digit;
    }
    return n;
}

std::optional<QList<RegisterWrite>> presetWrites(Counter which, const QStringList &boxTexts)
{
    auto box = [&boxTexts](int i) { return boxNumber(i < boxTexts.size() ? boxTexts.at(i) : QString()); };
    // A pair of registers from first on, or nothing when the count does not fit.
    auto pair = [](int first, std::optional<quint64> n) -> std::optional<QList<RegisterWrite>> {
        const auto parts = n ? splitCounter(*n) : std::nullopt;
        if (!parts)
            return std::nullopt;
        return QList<RegisterWrite>{{first, parts->at(0)}, {first + 1, parts->at(1)}};
    };
    switch (which) {
    case Counter::RunTime: {
        auto writes = pair(kRunTimeFirst, box(0));
        const auto minutes = box(1);
        if (!writes || !minutes || *minutes > 65535)
            return std::nullopt;
        writes->append({kRunTimeFirst + 2, quint16(*minutes)});
        writes->append({kRunTimeFirst + 3, 0});
        return writes;
    }
    case Counter::Starts:
        return pair(kStartsFirst, box(2));
    case Counter::Energy:
        return pair(kEnergyFirst, box(3));
    }
    return std::nullopt;
}

bool keyAccepted(QChar typed)
{
    return typed == QLatin1Char('\b') || (typed >= QLatin1Char('0') && typed <= QLatin1Char('9'));
}

QString capped(const QString &text, quint64 max)
{
    const auto n = boxNumber(text);
    if (!n || *n > max)
        return QString::number(max);
    return text;
}

quint64 upDownMaximum(int box) { return box >= 0 && box < kRunTextCount ? kUpDownMaxima[box] : 0; }

} // namespace rdx::commands
