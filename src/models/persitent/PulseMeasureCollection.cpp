/*
 * Holds the full sequence and the filtered view as two vectors of the same shared records, so an
 * edit to a record shows in both. Edits and refreshes end in changed(), which tells the listeners.
 */
#include "models/persitent/PulseMeasureCollection.hpp"

#include <algorithm>

PulseMeasureCollection::PulseMeasureCollection(std::vector<Record> records)
    : _source(std::move(records)), _view(_source) {}

void PulseMeasureCollection::refresh() {
    _view.clear();
    for (const auto& record : _source)
        if (!_filter || _filter(*record)) _view.push_back(record);
    changed();
}

void PulseMeasureCollection::addItemAt(Record record, size_t index) {
    // An index past the end is clamped: with 3 records, index 10 appends at position 3.
    _source.insert(_source.begin() + static_cast<std::ptrdiff_t>(std::min(index, _source.size())), std::move(record));
    // With a filter set, the new record waits for refresh() to enter the view.
    if (!_filter) _view = _source;
    changed();
}

void PulseMeasureCollection::removeItem(const Record& record) {
    const auto found = std::find(_source.begin(), _source.end(), record);
    if (found == _source.end()) return;
    _source.erase(found);
    std::erase(_view, record);
    changed();
}

void PulseMeasureCollection::itemUpdated(const Record& record) {
    if (std::find(_source.begin(), _source.end(), record) != _source.end()) changed();
}

void PulseMeasureCollection::changed() { dispatchEvent(platform::Event(COLLECTION_CHANGE)); }
