#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "models/persitent/VO/PulseMeasureVO.hpp"
#include "platform/events/EventDispatcher.hpp"

// The user's measures as a list collection: an ordered sequence of shared records, and a view of it
// that a reader restricts with a filter. The view follows the sequence at once while no filter is
// set; with a filter it is recomputed at each refresh, except that a removed record leaves it at
// once. Every change sends "collectionChange" on the collection.
class PulseMeasureCollection : public platform::EventDispatcher {
public:
    using Record = std::shared_ptr<PulseMeasureVO>;
    using Filter = std::function<bool(const PulseMeasureVO&)>;

    static inline const std::string COLLECTION_CHANGE = "collectionChange";

    explicit PulseMeasureCollection(std::vector<Record> records = {});

    // Every record, in order.
    const std::vector<Record>& source() const { return _source; }
    // The records that passed the filter at the last refresh, in order.
    const std::vector<Record>& view() const { return _view; }

    // Takes effect at the next refresh; an empty filter passes every record.
    void setFilterFunction(Filter filter) { _filter = std::move(filter); }
    bool hasFilter() const { return static_cast<bool>(_filter); }
    void refresh();

    void addItemAt(Record record, size_t index);
    // Removes the record (the same object); a record that is not there is ignored.
    void removeItem(const Record& record);
    // Tells the views that the record, kept in place, has changed.
    void itemUpdated(const Record& record);

private:
    void changed();

    std::vector<Record> _source;
    std::vector<Record> _view;
    Filter _filter;
};
