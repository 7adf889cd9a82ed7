/*
 * Exercises the Files helpers on real files in a temporary folder that is created before each test
 * and removed after it. Failures show in the return values: reads and time queries give an empty
 * result, writes and folder changes give false.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <unistd.h>

#include "framework/system/Files.h"

namespace fs = std::filesystem;
using fw::Files;

namespace {
struct TempDir : ::testing::Test {
    // One folder per process and test: ctest runs tests in parallel.
    fs::path dir = fs::temp_directory_path() /
                   ("fw_files_test_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};
} // namespace

TEST_F(TempDir, AtomicWriteReplacesTheWholeFile)
{
    const std::string path = (dir / "save.sol").string();
    // The first text is the longer one, so a write that failed to shorten the file would leave its
    // tail behind.
    ASSERT_TRUE(Files::writeAtomic(path, std::string("first version, long")));
    ASSERT_TRUE(Files::writeAtomic(path, std::string("second")));
    EXPECT_EQ(Files::readText(path), "second");
    EXPECT_EQ(Files::readBytes(path), (std::vector<uint8_t>{'s', 'e', 'c', 'o', 'n', 'd'}));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    ASSERT_TRUE(Files::writeAtomic(path, std::vector<uint8_t>{}));
    EXPECT_EQ(Files::readText(path), "");

    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    auto mtime = Files::modificationTime(path);
    ASSERT_TRUE(mtime);
    // The time is in milliseconds since the epoch; a minute of slack absorbs coarse file times and
    // slow runs.
    EXPECT_NEAR(double(*mtime), double(now), 60000.0);

    std::string error;
    // The parent folder is not created: the write fails, and the error names the path.
    EXPECT_FALSE(Files::writeAtomic((dir / "missing" / "x").string(), std::string("x"), &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST_F(TempDir, MissingFilesAndFolders)
{
    EXPECT_FALSE(Files::readBytes((dir / "nope").string()));
    EXPECT_FALSE(Files::readText((dir / "nope").string()));
    EXPECT_FALSE(Files::modificationTime((dir / "nope").string()));
    EXPECT_FALSE(Files::setWorkingDirectory((dir / "nope").string()));

    // The working directory belongs to the whole process, so it is put back before TearDown
    // deletes the folder. The comparison uses canonical because the temporary path may contain
    // links.
    const fs::path before = fs::current_path();
    EXPECT_TRUE(Files::setWorkingDirectory(dir.string()));
    EXPECT_EQ(fs::current_path(), fs::canonical(dir));
    fs::current_path(before);

    const std::string exe = Files::executableFolder();
    EXPECT_FALSE(exe.empty());
    EXPECT_TRUE(fs::is_directory(exe));
}
