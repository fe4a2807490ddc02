// The committed media are exactly what the generator makes from the committed
// photographs, so they can be regenerated at will and nobody edits them by hand.
#include <gtest/gtest.h>

#include "tests/unit/media/MediaFiles.h"
#include "tools/mediagen/MediaSet.h"

namespace mediatest {
namespace {

TEST(Regeneration, ReproducesEveryCommittedFileByteForByte) {
    const std::vector<mediagen::MediaFile> files = mediagen::generateMedia(QV_SOURCE_DIR);
    ASSERT_FALSE(files.empty());
    for (const mediagen::MediaFile& file : files) {
        ASSERT_TRUE(committedExists(file.path)) << file.path << " is not committed";
        EXPECT_TRUE(readCommitted(file.path) == file.bytes) << file.path << " differs from the generator's output";
    }
}

}  // namespace
}  // namespace mediatest
