#pragma once

#include <QtGlobal>

// Tickets for a load that may be sent again, or made pointless, before its answer comes. Only
// an answer holding the latest ticket counts, so a late answer never lands on rows that now
// belong to another load (a newer refresh, another category handed to a reused page).
//
//   const LatestLoad::Ticket ticket = m_load.next();
//   ... in the completion: if (!m_load.settle(ticket)) return; // a later load owns the rows
class LatestLoad {
public:
    using Ticket = quint64;

    // Starts a load: every ticket handed out before goes stale.
    Ticket next() {
        m_open = true;
        return ++m_latest;
    }
    // The ticket of the load in force, for a request that continues it (a further page); it goes
    // stale with that load.
    Ticket current() const { return m_latest; }
    // Every ticket out goes stale and no load is in force (the page now shows something else).
    void invalidate() {
        ++m_latest;
        m_open = false;
    }

    bool isLatest(Ticket ticket) const { return ticket == m_latest; }
    // Takes the answer to `ticket`: true when it counts, which closes the load in force; a stale
    // answer changes nothing.
    bool settle(Ticket ticket) {
        if (!isLatest(ticket))
            return false;
        m_open = false;
        return true;
    }
    // A load was started and its answer has not been settled yet.
    bool isOpen() const { return m_open; }

private:
    Ticket m_latest = 0;
    bool m_open = false;
};
