#pragma once

#include "healthsensors/veltrin/engine/measuredata/PulseMeasureData.hpp"
#include "platform/dialogs/FileReference.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <string>

// The play mode's record: chosen in the open dialog, read and decoded (MeasureRecordCodec), kept
// unchanged for the comparison at the end of each replay, and the working list of stored samples
// that a replay consumes one by one.
//
// A file that cannot be read or is not a measure record is reported (VeltrinError IO_ERROR or
// INVALID_PARAMETER, shown) and nothing is loaded; a record made with other engine constants loads
// with a traced warning, and its replay will then fail the comparison.
class MeasureRecordPlayer {
public:
    struct Notices {
        // A file was chosen; its bytes are read next.
        std::function<void()> loading;
        // The record is loaded and readable through loadedRecord().
        std::function<void()> loaded;
        // The chosen file gave no record.
        std::function<void()> failed;
    };

    static inline const std::string INTEGRITY_VIOLATION_TEXT =
        "The loaded data did not yield the expected pulse measure results. This is probably due to a violation of the "
        "application integrity.Please check that the application code has not been modified since data was recorded "
        "and that modifications did not provoke a regression.";

    explicit MeasureRecordPlayer(Notices notices);

    // Opens the dialog; a cancel leaves everything as it was.
    void open();
    // Takes bytes as if read from a chosen file: the same checks and notices, at once.
    void load(std::string_view bytes);

    bool hasRecord() const { return _loaded.has_value(); }
    const PulseMeasureData& loadedRecord() const;

    // Fills the working list again from the loaded record once a replay has consumed it; true when
    // it did.
    bool rewindIfConsumed();
    // The next stored sample of the working list, none when it is consumed.
    std::optional<VeltrinSignalSampleSerializable> takeNextSample();
    bool consumed() const { return _working.empty(); }

    // The comparison at the end of a replay: the listing of the rebuilt record against the loaded
    // one's. A difference throws VeltrinError APPLICATION_INTEGRITY_VIOLATION.
    void verify(const PulseMeasureData& rebuilt) const;

private:
    Notices _notices;
    std::optional<PulseMeasureData> _loaded;
    std::deque<VeltrinSignalSampleSerializable> _working;
    platform::FileReference _file;
};
