/*
 * Writes, moves and removes files inside a data folder, first in the temporary one that a bare
 * context supplies, then in one nested within another folder. The nesting puts a real file just
 * outside, for escaping paths to hit.
 */
#include "engine/io/FileUtils.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace jade {
namespace {

TEST(FileUtils, KeepsFilesInATemporaryFolderThatGoesWithTheContext) {
    std::filesystem::path folder;
    {
        const Context context;
        folder = FileUtils::dataFolder();
        EXPECT_TRUE(FileUtils::create("a/b/info.txt", "a longer text"));
        // Shorter than the text before it, so a create that did not truncate would leave a tail
        // behind.
        EXPECT_TRUE(FileUtils::create("a/b/info.txt", "one"));
        EXPECT_TRUE(FileUtils::writeAppend("a/b/info.txt", " two"));
        // Nothing has made the folder c yet, so rename has to.
        EXPECT_TRUE(FileUtils::rename("a/b/info.txt", "c/info.txt"));
        EXPECT_EQ(FileUtils::read("c/info.txt"), "one two");
        EXPECT_FALSE(FileUtils::fileExists("c"));
        EXPECT_TRUE(FileUtils::remove("c/info.txt"));
        EXPECT_EQ(FileUtils::read("c/info.txt"), std::nullopt);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(FileUtils, RefusesPathsThatLeaveTheDataFolderAndReportsFailedWrites) {
    const files::TemporaryFolder outside;
    const std::string secret = outside.path() / "secret";
    ASSERT_FALSE(files::replace(secret, "kept"));
    Context context;
    context.emplace<FileUtils>(outside.path() / "data");
    Log::instance().toStandardError = false;
    // Because this is a file, "a/file/below" further down names a place that cannot exist.
    ASSERT_TRUE(FileUtils::create("a/file", ""));

    for (const std::string path : {"../secret", "a/../../secret", secret.c_str(), "", "a/file/below"}) {
        EXPECT_FALSE(FileUtils::read(path)) << path;
        EXPECT_FALSE(FileUtils::create(path, "lost")) << path;
        EXPECT_FALSE(FileUtils::writeAppend(path, "lost")) << path;
        EXPECT_FALSE(FileUtils::rename(path, "stolen")) << path;
        // The result does not matter here; the secret must still be there after the loop.
        FileUtils::remove(path);
    }
    EXPECT_EQ(files::read(secret), "kept");
}

} // namespace
} // namespace jade
