#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "framework/rt/Trace.h"
#include "framework/system/Files.h"
#include "framework/system/SharedObject.h"

namespace fs = std::filesystem;
using fw::Dynamic;
using fw::SharedObject;
using State = fw::SharedObject::State;

namespace {
std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const fs::path& p, const std::string& text)
{
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Each test saves into its own fresh folder.
class SharedObjectTest : public testing::Test {
protected:
    void SetUp() override
    {
        static const unsigned run = std::random_device{}();
        static std::atomic<int> counter{0};
        dir = fs::temp_directory_path() / ("yorvane-save-" + std::to_string(run) + "-" + std::to_string(counter++));
        fs::remove_all(dir);
        SharedObject::setStorageFolder(dir.string());
    }
    void TearDown() override
    {
        SharedObject::setStorageFolder("");
        fs::remove_all(dir);
    }
    fs::path file(const std::string& suffix = "") const { return dir / ("mySave.sol" + suffix); }
    void save(const std::string& text)
    {
        fs::create_directories(dir);
        writeAll(file(), text);
    }

    fs::path dir;
};
} // namespace

TEST_F(SharedObjectTest, FlushWritesThenReplacesKeepingABackup)
{
    auto first = SharedObject::getLocal("mySave");
    EXPECT_EQ(first->state(), State::NoFile);
    EXPECT_EQ(first->data->fields.size(), 0u);
    first->data->fields.set("Coins", 12);
    first->flush(); // the folder is created on the way
    EXPECT_EQ(readAll(file()), "oy5:Coinsi12g");
    EXPECT_FALSE(fs::exists(file(".bak")));

    auto second = SharedObject::getLocal("mySave");
    ASSERT_EQ(second->state(), State::Loaded);
    EXPECT_EQ(second->data->fields.get("Coins").asInt(), 12);
    second->data->fields.set("Coins", 13);
    second->flush();
    EXPECT_EQ(readAll(file()), "oy5:Coinsi13g");
    EXPECT_EQ(readAll(file(".bak")), "oy5:Coinsi12g");
    EXPECT_FALSE(fs::exists(file(".tmp")));
}

TEST_F(SharedObjectTest, CrashBeforeRenameLeavesTheOldSaveReadable)
{
    save("oy5:Coinsi12g");
    writeAll(file(".tmp"), "oy5:Coinsi1"); // a write cut short before its rename

    auto so = SharedObject::getLocal("mySave");
    ASSERT_EQ(so->state(), State::Loaded);
    EXPECT_EQ(so->data->fields.get("Coins").asInt(), 12);
    so->data->fields.set("Coins", 14);
    so->flush();
    EXPECT_EQ(readAll(file()), "oy5:Coinsi14g");
    EXPECT_FALSE(fs::exists(file(".tmp")));
}

// A backup that cannot be written whole (here a full disk: its file is the
// system's always-full device) leaves the previous backup as it was, says
// why, and the save itself still goes through; one cut short before its
// rename is written again whole.
TEST_F(SharedObjectTest, ABackupIsWrittenBesideTheOldOneAndRenamedIntoPlace)
{
    save("oy5:Coinsi12g");
    writeAll(file(".bak"), "oy5:Coinsi11g");
#ifndef _WIN32
    if (fs::exists("/dev/full")) {
        fs::create_symlink("/dev/full", file(".bak.tmp"));
        fw::TraceCapture traces;
        auto so = SharedObject::getLocal("mySave");
        so->data->fields.set("Coins", 13);
        so->flush();
        EXPECT_EQ(readAll(file()), "oy5:Coinsi13g");
        EXPECT_EQ(readAll(file(".bak")), "oy5:Coinsi11g") << "the old backup stays whole";
        EXPECT_TRUE(traces.contains("Could not keep a backup of \"" + file().string() + "\""));
        EXPECT_TRUE(traces.contains("No space left on device"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(file(".bak.tmp")))) << "nothing is left beside it";
    }
#endif
    writeAll(file(".bak.tmp"), "oy5:Coi"); // a copy cut short before its rename
    auto so = SharedObject::getLocal("mySave");
    const std::string before = readAll(file());
    so->data->fields.set("Coins", 14);
    so->flush();
    EXPECT_EQ(readAll(file()), "oy5:Coinsi14g");
    EXPECT_EQ(readAll(file(".bak")), before);
    EXPECT_FALSE(fs::exists(file(".bak.tmp")));
}

// A save folder that is a file, or lies under one, is reported by name, and
// the open does not pass for "no save yet".
TEST_F(SharedObjectTest, ASaveFolderThatIsAFileIsReported)
{
    fs::create_directories(dir);
    writeAll(dir / "file", "x");
    for (const fs::path& folder : {dir / "file", dir / "file" / "saves"}) {
        SCOPED_TRACE(folder.string());
        SharedObject::setStorageFolder(folder.string());
        fw::TraceCapture traces;
        auto so = SharedObject::getLocal("mySave");
        EXPECT_EQ(so->state(), State::Unreadable);
        EXPECT_TRUE(traces.contains("Save folder \"" + folder.string() + "\" is no folder: \"" +
                                    (dir / "file").string() + "\" is a file"));
        EXPECT_THROW(so->flush(), fw::ScriptError);
        EXPECT_EQ(readAll(dir / "file"), "x");
    }
}

TEST_F(SharedObjectTest, FailedFlushLeavesTheOldSave)
{
    save("oy5:Coinsi12g");
    auto so = SharedObject::getLocal("mySave");
    so->data->fields.set("f", fw::fn([](std::span<const Dynamic>) { return Dynamic(); }));
    try {
        so->flush();
        ADD_FAILURE() << "flush of a function succeeded";
    } catch (const fw::ScriptError& e) {
        EXPECT_EQ(e.text(), "Cannot serialize function");
    }
    EXPECT_EQ(readAll(file()), "oy5:Coinsi12g");
    EXPECT_FALSE(fs::exists(file(".tmp")));
}

TEST_F(SharedObjectTest, UnreadableSaveIsMovedAsideAndReported)
{
    const std::string bad[] = {
        "oy5:Coinsi1",            // truncated
        "i5",                     // not an object
        "oy5:Coinsau2147483647hg", // a huge run of nulls
        "oy1:aR7g",               // a reference to nothing
        std::string("\x00\x01\xFF", 3),
        "cscripts.Evil:g",        // a class by name
    };
    for (const auto& text : bad) {
        save(text);
        fs::remove(file(".corrupt"));
        fw::TraceCapture traces;
        auto so = SharedObject::getLocal("mySave");
        EXPECT_EQ(so->state(), State::Unreadable) << text;
        EXPECT_EQ(so->data->fields.size(), 0u);
        ASSERT_FALSE(traces.lines().empty());
        EXPECT_NE(traces.lines()[0].find("SharedObject:"), std::string::npos);
        EXPECT_NE(traces.lines()[0].find(": Could not unserialize SharedObject: mySave"), std::string::npos);
        EXPECT_TRUE(traces.contains("moved to")) << text;
        EXPECT_EQ(readAll(file(".corrupt")), text);
        EXPECT_FALSE(fs::exists(file()));

        // The next save starts fresh and leaves the unreadable one alone.
        so->data->fields.set("Coins", 1);
        so->flush();
        EXPECT_EQ(readAll(file()), "oy5:Coinsi1g");
        EXPECT_EQ(readAll(file(".corrupt")), text);
        EXPECT_EQ(SharedObject::getLocal("mySave")->state(), State::Loaded);
        fs::remove(file());
    }
}

// A save spoiled after good ones: its backup is read in its place, and
// every unreadable save is kept, none over another, so the last good data
// survives any number of spoiled saves.
TEST_F(SharedObjectTest, AnUnreadableSaveGivesWayToItsBackupAndIsKeptBesideEarlierOnes)
{
    for (int coins : {49, 50}) {
        auto so = SharedObject::getLocal("mySave");
        so->data->fields.set("Coins", coins);
        so->flush();
    }
    EXPECT_EQ(readAll(file(".bak")), "oy5:Coinsi49g");
    const std::string spoiled[] = {"oy5:Coinsi5", "oy5:Coinsy1:"};
    for (size_t i = 0; i < 2; ++i) {
        save(spoiled[i]);
        fw::TraceCapture traces;
        auto so = SharedObject::getLocal("mySave");
        EXPECT_EQ(so->state(), State::Restored);
        EXPECT_EQ(so->data->fields.get("Coins").asInt(), 49);
        EXPECT_NE(traces.lines().at(0).find("Could not unserialize SharedObject: mySave"), std::string::npos);
        EXPECT_TRUE(traces.contains("Loaded the backup \"" + file(".bak").string() + "\" of save mySave instead"));
        EXPECT_EQ(readAll(file(".corrupt")), spoiled[0]);
        if (i == 1) {
            EXPECT_EQ(readAll(file(".corrupt-2")), spoiled[1]);
        }
        // Saving on: the backup stays until a readable save replaces it.
        so->data->fields.set("Coins", 1);
        so->flush();
        EXPECT_EQ(readAll(file()), "oy5:Coinsi1g");
        EXPECT_EQ(readAll(file(".bak")), "oy5:Coinsi49g");
    }
    // A backup that is unreadable too leaves the save empty, and says so.
    save("x");
    writeAll(file(".bak"), "y");
    fw::TraceCapture traces;
    auto so = SharedObject::getLocal("mySave");
    EXPECT_EQ(so->state(), State::Unreadable);
    EXPECT_EQ(so->data->fields.size(), 0u);
    EXPECT_TRUE(traces.contains("is unreadable too"));
    EXPECT_EQ(readAll(file(".corrupt-3")), "x");
    EXPECT_EQ(readAll(file(".bak")), "y");
}

TEST_F(SharedObjectTest, EmptyFileIsNoSave)
{
    save("");
    EXPECT_EQ(SharedObject::getLocal("mySave")->state(), State::NoFile);
    EXPECT_TRUE(fs::exists(file()));
}

TEST_F(SharedObjectTest, NamesMustBeSafeFileNames)
{
    const std::string refused[] = {"", "..", "../mySave", "a/b", "a\\b", "x..y", "C:save", "my save", "\xC3\xA9", "a\nb",
                                   std::string(201, 'a')};
    for (const auto& name : refused) {
        fw::TraceCapture traces;
        auto so = SharedObject::getLocal(name);
        EXPECT_EQ(so->state(), State::Refused) << name;
        EXPECT_TRUE(traces.contains("Refused save name")) << name;
        so->data->fields.set("x", 1);
        EXPECT_THROW(so->flush(), fw::ScriptError) << name;
    }
    EXPECT_FALSE(fs::exists(dir));

    for (const std::string& name : {std::string("mySave"), std::string("_jc-Pad.1"), std::string(200, 'a')}) {
        auto so = SharedObject::getLocal(name);
        EXPECT_EQ(so->state(), State::NoFile) << name;
        so->flush();
        EXPECT_TRUE(fs::exists(dir / (name + ".sol"))) << name;
    }
}

TEST(SharedObjectFolder, OverrideThenEnvironment)
{
    SharedObject::setStorageFolder("/tmp/somewhere");
    EXPECT_EQ(SharedObject::storageFolder(), "/tmp/somewhere");
    SharedObject::setStorageFolder("");
#ifndef _WIN32
    ::setenv("YORVANE_SAVE_DIR", "/tmp/from-env", 1);
    EXPECT_EQ(SharedObject::storageFolder(), "/tmp/from-env");
    // A relative folder is taken from the folder the program started in,
    // wherever it has moved to since.
    ::setenv("YORVANE_SAVE_DIR", "saves", 1);
    const fs::path start = fs::current_path();
    ASSERT_TRUE(fw::Files::setWorkingDirectory(fs::temp_directory_path().string()));
    EXPECT_EQ(fs::path(SharedObject::storageFolder()), start / "saves");
    fs::current_path(start);
    ::unsetenv("YORVANE_SAVE_DIR");
#endif
}
