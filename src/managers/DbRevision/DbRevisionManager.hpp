#pragma once

#include <memory>
#include <vector>

#include "models/persitent/revision/IDbRevision.hpp"
#include "platform/events/EventDispatcher.hpp"

// Brings a database file from its stored schema revision to the target, one revision after
// another, and then sends "all_revisions_done" on itself. Entry n of the list raises a file from
// revision n to n + 1.
class DbRevisionManager : public platform::EventDispatcher {
public:
    DbRevisionManager();

    // With equal revisions "all_revisions_done" is sent within the call, so register for it before.
    // A current revision above the target, or one without an entry in the list, is reported with a
    // DatabaseError (thrown) and nothing is applied.
    void applyRevisionsBetween(int currentRevision, int targetRevision);

private:
    void onRevisionDone(const platform::Event& event);

    std::vector<std::unique_ptr<IDbRevision>> _revisions;
    int _currentRevision = 0;
    int _targetRevision = 0;
};
