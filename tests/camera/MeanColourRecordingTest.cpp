// Recordings as other programs save them, and paths that name no file to read.
#include "platform/camera/MeanColourRecording.hpp"
#include "platform/files/PlatformError.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace {

using platform::MeanColourRecording;

// A spreadsheet puts a UTF-8 byte order mark before the header: the recording measures the same.
TEST(MeanColourRecordingFiles, AByteOrderMarkBeforeTheHeaderIsPassedOver) {
    const std::string plain = "time,R,G,B\r\n0,165.6,44.4,22.0\r\n33,165.7,44.2,21.7\r\n";
    testing_support::TempDir folder;
    const auto marked = MeanColourRecording::load(folder.write("ppg.csv", "\xEF\xBB\xBF" + plain));
    const auto expected = MeanColourRecording::parse(plain, "ppg.csv");
    ASSERT_EQ(marked.frames().size(), expected.frames().size());
    for (size_t i = 0; i < expected.frames().size(); ++i) {
        EXPECT_EQ(marked.frames()[i].captureTimeMs, expected.frames()[i].captureTimeMs);
        EXPECT_EQ(marked.frames()[i].colour.red, expected.frames()[i].colour.red);
    }
    // Only at the very start: elsewhere it is no number.
    EXPECT_THROW(MeanColourRecording::parse("time,R,G,B\n\xEF\xBB\xBF"
                                            "0,1,2,3\n",
                                            "ppg.csv"),
                 platform::PlatformError);
}

// A FIFO with no writer is refused at once rather than waited on for ever.
TEST(MeanColourRecordingFiles, AFifoIsRefusedWithoutWaiting) {
    testing_support::TempDir folder;
    const auto fifo = folder.path() / "ppg.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        MeanColourRecording::load(fifo);
        ADD_FAILURE() << "a FIFO was read";
    } catch (const platform::PlatformError& error) {
        EXPECT_EQ(error.what(), fifo.string() + ": is a FIFO, not a regular file");
    }
}

}  // namespace
