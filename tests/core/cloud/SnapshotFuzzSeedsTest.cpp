// The fuzz target's seeds (tests/fixtures/snapshot-seeds) replayed through its check: each is a
// snapshot the reader takes, as a stream or as text, and survives the round trip.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/SnapshotReaderCheck.h"

TEST(SnapshotFuzzSeeds, EverySeedIsReadAndReadsBack) {
    const std::filesystem::path dir = std::filesystem::path(LANESPLIT_FIXTURE_DIR) / "snapshot-seeds";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string bytes = text.str();
        EXPECT_TRUE(
            snapshot_fuzz::CheckOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        std::string stream = bytes;
        if (entry.path().extension() == ".txt") {
            ASSERT_TRUE(cloud::DecodeBase64(bytes, stream));
        }
        cloud::StringPairs table;
        std::string error;
        EXPECT_TRUE(cloud::ReadStringHashtable(stream, table, error)) << error;
        ++seeds;
    }
    EXPECT_GE(seeds, 5);
}
