#pragma once
// Finds the events of a supervision run in the sequence of what the polls
// decoded: each alarm coil of the three lists rising and falling, the module
// state (its text without the countdown) and the mode changing, and the link
// falling silent and answering again. It compares each poll with the last
// one that was read; a read that failed changes nothing, so an alarm that is
// still set after the link came back is not raised twice.
//
// The first poll that reads the coils dates what is already there: every
// alarm set then is raised ("active at the first poll"), and the first state
// and mode read are changes from nothing.
#include "monitor/events.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <bitset>
#include <optional>

namespace rdx {

// What one poll tick decoded; a read that failed leaves its part empty.
struct PollSample {
    std::optional<std::bitset<80>> coils;
    // moduleStateCode() of the status block; empty also where the page keeps
    // its state text (m or t outside the tables).
    std::optional<int> stateCode;
};

// The sample of a tick from its two answers (empty: the read failed).
PollSample pollSample(const QByteArray &statusAnswer, const QByteArray &coilAnswer);

class EventDetector {
public:
    // The events of one poll, in coil order after the state and mode.
    QList<Event> poll(const PollSample &sample, const QDateTime &now);
    // The link answered (true) or did not (false); lastAnswer is the time of
    // the last answer (invalid: none yet). Events only on a change.
    QList<Event> link(bool answering, const QDateTime &lastAnswer, const QDateTime &now);

private:
    std::optional<std::bitset<80>> m_coils;
    std::optional<int> m_state;
    std::optional<int> m_mode;
    std::optional<bool> m_answering;
};

} // namespace rdx
