#include "monitor/displayids.h"

#include <QHash>
#include <string_view>

namespace rdx {

namespace {

// Whether name is base followed by "(index)".
constexpr bool isIndexed(std::string_view name, std::string_view base, int index)
{
    if (!name.starts_with(base) || !name.ends_with(')'))
        return false;
    name.remove_prefix(base.size());
    if (name.size() < 3 || name.front() != '(')
        return false;
    int value = 0;
    for (char c : name.substr(1, name.size() - 2)) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value == index;
}

// Whether a family holds base(first), base(first + step), ... in order.
template <std::size_t N>
constexpr bool follows(const std::array<DisplayId, N> &family, std::string_view base, int first, int step = 1)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!isIndexed(displayName(family[i]), base, first + int(i) * step))
            return false;
    return true;
}

template <class Row, std::size_t N, class Member>
constexpr std::array<DisplayId, N> column(const std::array<Row, N> &rows, Member member)
{
    std::array<DisplayId, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = rows[i].*member;
    return out;
}

using namespace displayitems;
static_assert(follows(kLineKindButtons, "Change_LN_Command", 0));
static_assert(follows(kLineKindHeaders, "Test_LN_Label", 0));
static_assert(follows(kGeneratorVoltages, "GENS_ULN_Label", 0));
static_assert(follows(kLoadCurrents, "Load_I_Label", 0));
static_assert(follows(column(kSwitchedVoltageRows, &VoltageRow::value), "GENS_ULN_Label", 1));
static_assert(follows(column(kSwitchedVoltageRows, &VoltageRow::frame), "Shape8", 5));
static_assert(follows(column(kSwitchedVoltageRows, &VoltageRow::unit), "Test_Lamp_Label", 5));
static_assert(follows(kRemoteCommands, "Remote_Command", 0));
static_assert(follows(kInputCaptions, "Input_Label", 1));
static_assert(follows(kOutputCaptions, "Out_Label", 1));
static_assert(follows(column(kInputContacts, &Contact::open), "Line3", 0));
static_assert(follows(column(kInputContacts, &Contact::closed), "Line4", 0));
static_assert(isIndexed(displayName(kEmergencyStopContact.open), "Line3", 6));
static_assert(isIndexed(displayName(kEmergencyStopContact.closed), "Line4", 6));
static_assert(follows(kRunReadings, "Run_Label", 0));
static_assert(follows(kAdjustMeasurements, "LblAdjDis", 0));
static_assert(follows(kAdjustFactors, "LblAdjFactor", 0));
constexpr bool outputLedsInOrder()
{
    constexpr std::string_view names[] = {"OUT1_LED", "OUT2_LED", "OUT3_LED", "OUT4_LED"};
    for (std::size_t i = 0; i < kOutputLeds.size(); ++i)
        if (displayName(kOutputLeds[i]) != names[i])
            return false;
    return true;
}
static_assert(outputLedsInOrder());

} // namespace

QString displayObjectName(DisplayId id) { return QString::fromLatin1(displayName(id)); }

std::optional<DisplayId> displayId(const QString &name)
{
    static const QHash<QString, DisplayId> index = [] {
        QHash<QString, DisplayId> h;
        for (DisplayId id : allDisplayIds)
            h.insert(displayObjectName(id), id);
        return h;
    }();
    const auto it = index.constFind(name);
    if (it == index.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace rdx
