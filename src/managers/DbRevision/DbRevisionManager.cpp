/*
 * Climbs one revision per call: the entry for the current revision is applied, and its
 * REVISION_DONE calls applyRevisionsBetween again with the next number. From 0 to 1, entry 0 runs,
 * then the second call finds both numbers equal and sends ALL_REVISIONS_DONE.
 */
#include "managers/DbRevision/DbRevisionManager.hpp"

#include <string>

#include "errors/DatabaseError.hpp"
#include "managers/DbRevision/events/DbRevisionEvent.hpp"
#include "models/persitent/revision/DbRevision1.hpp"

DbRevisionManager::DbRevisionManager() { _revisions.push_back(std::make_unique<DbRevision1>()); }

void DbRevisionManager::applyRevisionsBetween(int currentRevision, int targetRevision) {
    // Kept for onRevisionDone, whose event carries neither number.
    _currentRevision = currentRevision;
    _targetRevision = targetRevision;
    if (currentRevision > targetRevision) throw DatabaseError("revision to aplly can't be higher than target revision");
    if (currentRevision == targetRevision) {
        dispatchEvent(DbRevisionEvent(DbRevisionEvent::ALL_REVISIONS_DONE));
        return;
    }
    // The stored revision comes from the file: one without an entry is refused, not looked up.
    if (currentRevision < 0 || currentRevision >= static_cast<int>(_revisions.size()))
        throw DatabaseError("no revision from " + std::to_string(currentRevision) + " to " +
                            std::to_string(currentRevision + 1));
    auto& revision = *_revisions[static_cast<size_t>(currentRevision)];
    // Registered before apply, so a revision that finishes within that call is still heard.
    revision.addEventListener(DbRevisionEvent::REVISION_DONE, this, &DbRevisionManager::onRevisionDone);
    revision.apply();
}

void DbRevisionManager::onRevisionDone(const platform::Event& event) {
    // Each revision is listened to for one notice only, so the count cannot advance twice for it.
    event.target()->removeEventListener(DbRevisionEvent::REVISION_DONE, this, &DbRevisionManager::onRevisionDone);
    applyRevisionsBetween(_currentRevision + 1, _targetRevision);
}
