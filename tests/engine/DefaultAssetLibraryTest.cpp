/*
 * Checks how an asset library turns a manifest file into entries, finds and loads the files behind
 * them, and rereads the manifest when it changes. Each fixture test works in its own temporary
 * folder, made the current directory: it writes asset files and a manifest there, then builds a
 * library, whose constructor reads the manifest at once. Tests that expect a warning therefore
 * open their trace capture before the library. Asynchronous loads go to a worker that is reached
 * through static members, and their handlers run on the thread that calls poll, so those tests
 * poll until the results are in.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <SDL.h>

#include <sstream>

#include "engine/DefaultAssetLibrary.h"
#include "framework/audio/Audio.h"
#include "framework/audio/Sound.h"
#include "framework/display/Font.h"
#include "framework/rt/Serializer.h"
#include "framework/rt/Trace.h"

namespace fs = std::filesystem;
using brisane::DefaultAssetLibrary;
using fw::AssetType;
using fw::Dynamic;

namespace {
void writeAll(const fs::path& p, const std::string& text)
{
    // Binary mode keeps line-end translation from altering the bytes, which the tests compare
    // exactly. The stream closes on return, so the text is on disk before a library reads it.
    std::ofstream out(p, std::ios::binary);
    out << text;
}

struct Record {
    std::string id, path, type;
};

// Serializes the records as one array of objects with the text fields "id", "path" and "type".
// Record order is kept, and the list() checks depend on it.
std::string manifestText(const std::vector<Record>& records)
{
    auto list = fw::newArray();
    for (const auto& r : records) list->push_back(fw::newAnon({{"id", r.id}, {"path", r.path}, {"type", r.type}}));
    return fw::Serializer::run(Dynamic(list));
}

// Runs each test in a fresh folder; the working directory is restored after.
class DefaultAssetLibraryTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The random number separates test processes that run at the same time, the counter
        // separates tests within one process.
        static const unsigned run = std::random_device{}();
        static std::atomic<int> counter{0};
        dir = fs::temp_directory_path() / ("yorvane-assets-" + std::to_string(run) + "-" + std::to_string(counter++));
        fs::create_directories(dir);
        // Saved before the change of directory, since TearDown has to step back to it. From here
        // on, relative names such as "manifest" resolve inside the fresh folder.
        previous = fs::current_path();
        fs::current_path(dir);
    }
    void TearDown() override
    {
        // The worker goes first because it may still be reading files of this folder. The
        // directory is left before remove_all, as some platforms refuse to delete the current
        // directory.
        DefaultAssetLibrary::shutdownWorker();
        fs::current_path(previous);
        fs::remove_all(dir);
    }
    // Replaces any manifest written earlier in the test. A library that already exists notices
    // only through loadManifest or live reload.
    void manifest(const std::vector<Record>& records) { writeAll("manifest", manifestText(records)); }

    fs::path dir, previous;
};

// One record for each type the tests use. None of these files is written to disk, so checks built
// on this list are answered from the manifest alone.
const std::vector<Record> kAll = {{"bin", "b.bin", "BINARY"}, {"mus", "m.ogg", "MUSIC"}, {"snd", "s.ogg", "SOUND"},
                                  {"txt", "t.txt", "TEXT"},   {"img", "i.png", "IMAGE"}, {"fnt", "f.ttf", "FONT"}};
} // namespace

TEST_F(DefaultAssetLibraryTest, ExistsFollowsTheTypeRules)
{
    manifest(kAll);
    DefaultAssetLibrary lib;
    // An empty `asked` means the caller names no type, so only the ID has to be known.
    struct Case {
        const char* id;
        std::optional<AssetType> asked;
        bool expected;
    };
    // A BINARY entry passes as TEXT but not as IMAGE, SOUND and MUSIC stand in for each other, and
    // text and images can be asked for as BINARY. An unknown ID fails even when no type is asked.
    const Case cases[] = {
        {"bin", AssetType::TEXT, true},    {"bin", AssetType::IMAGE, false}, {"mus", AssetType::SOUND, true},
        {"snd", AssetType::MUSIC, true},   {"mus", AssetType::TEXT, false},  {"mus", std::nullopt, true},
        {"img", AssetType::BINARY, true},  {"txt", AssetType::BINARY, true}, {"txt", AssetType::IMAGE, false},
        {"img", AssetType::TEXT, false},   {"fnt", AssetType::FONT, true},   {"missing", std::nullopt, false},
        {"missing", AssetType::BINARY, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lib.exists(c.id, c.asked), c.expected) << c.id << " as " << (c.asked ? fw::assetTypeName(*c.asked) : "none");

    EXPECT_EQ(lib.list(std::nullopt), (std::vector<std::string>{"bin", "mus", "snd", "txt", "img", "fnt"}));
    // list applies the same type rules as exists: asking for SOUND also gives the MUSIC entry, and
    // asking for TEXT also gives the BINARY one, in manifest order.
    EXPECT_EQ(lib.list(AssetType::SOUND), (std::vector<std::string>{"mus", "snd"}));
    EXPECT_EQ(lib.list(AssetType::TEXT), (std::vector<std::string>{"bin", "txt"}));
    EXPECT_TRUE(lib.isLocal("img", AssetType::IMAGE));
}

TEST_F(DefaultAssetLibraryTest, ReadsFilesByPath)
{
    fs::create_directories("assets/data");
    writeAll("assets/data/game.xml", "<game/>");
    // "gone" is listed but has no file, while "nope" below is not listed at all. Reading either
    // one's text gives nullopt.
    manifest({{"assets/data/game.xml", "assets/data/game.xml", "TEXT"}, {"gone", "assets/gone.txt", "TEXT"}});
    DefaultAssetLibrary lib;
    EXPECT_EQ(lib.getPath("assets/data/game.xml"), "assets/data/game.xml");
    EXPECT_EQ(lib.getText("assets/data/game.xml"), "<game/>");
    EXPECT_EQ(lib.getBytes("assets/data/game.xml"), (std::vector<uint8_t>{'<', 'g', 'a', 'm', 'e', '/', '>'}));
    EXPECT_EQ(lib.getPath("nope"), std::nullopt);
    EXPECT_EQ(lib.getText("nope"), std::nullopt);
    EXPECT_EQ(lib.getText("gone"), std::nullopt);
    EXPECT_EQ(lib.getBitmapData("nope"), nullptr);
}

TEST_F(DefaultAssetLibraryTest, MissingAndEmptyManifests)
{
    {
        // Opened before the library because the warning comes out of its constructor. The inner
        // block closes this capture before the second one starts.
        fw::TraceCapture traces;
        DefaultAssetLibrary lib;
        EXPECT_EQ(traces.lines(),
                  std::vector<std::string>{"DefaultAssetLibrary:5184: Warning: Could not load asset manifest (bytes was null)"});
        EXPECT_TRUE(lib.list(std::nullopt).empty());
    }
    // A manifest that exists with zero bytes counts as an empty list, so unlike the missing file
    // it gives no warning.
    writeAll("manifest", "");
    fw::TraceCapture traces;
    DefaultAssetLibrary lib;
    EXPECT_TRUE(traces.lines().empty());
    EXPECT_TRUE(lib.list(std::nullopt).empty());
}

TEST_F(DefaultAssetLibraryTest, MalformedManifestKeepsEarlierRecords)
{
    const std::string good = manifestText({{"a", "a.txt", "TEXT"}, {"b", "b.png", "IMAGE"}});
    const std::string twoRecords = good.substr(0, good.size() - 1); // without the closing "h"
    struct Case {
        std::string text;
        size_t kept;
        const char* error;
    };
    // Record numbers in the messages count from 0, so the piece added after the two good records
    // is record 2. In the second case that piece is a complete record and only the array's end is
    // missing, so 3 are kept. With "junk" the array itself is complete and both its records stay.
    // The last two inputs do not start with an array and give nothing.
    const Case cases[] = {
        {twoRecords, 2, "unterminated array"},
        {twoRecords + "oR0y1:cR2y5:c.txtR4R5g", 3, "unterminated array"}, // R0 "id", R2 "path", R4 "type", R5 "TEXT"
        {twoRecords + "oR0y1:cR2y5:c.pngR4y6:SPRITEgh", 2, "record 2 (\"c\") has the unknown asset type \"SPRITE\""},
        {twoRecords + "oR0y1:cgh", 2, "record 2 has no text field \"path\""},
        {twoRecords + "i5h", 2, "record 2 is not an object"},
        {twoRecords + "nh", 2, "record 2 is not an object"},
        {twoRecords + "y999999:x", 2, "text length 999999 exceeds the remaining data"},
        {twoRecords + "R999h", 2, "text reference 999"},
        {twoRecords + "u2147483647h", 2, "expands beyond what the input can hold"},
        {twoRecords + std::string(5000, 'a'), 2, "nested deeper than 256 levels"},
        {good + "junk", 2, "unexpected data after the value"},
        {"i5", 0, "expected 'a'"},
        {"oy2:idy1:ag", 0, "expected 'a'"},
    };
    for (const auto& c : cases) {
        writeAll("manifest", c.text);
        fw::TraceCapture traces;
        DefaultAssetLibrary lib;
        EXPECT_EQ(lib.list(std::nullopt).size(), c.kept) << c.error;
        // An assertion that stops the test, since the next line reads the first trace.
        ASSERT_EQ(traces.lines().size(), 1u) << c.error;
        const std::string& line = traces.lines()[0];
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(line.rfind("DefaultAssetLibrary:5190: Warning: Could not load asset manifest (", 0), 0u) << line;
        EXPECT_EQ(line.back(), ')');
        EXPECT_NE(line.find(c.error), std::string::npos) << line;
    }
}

TEST_F(DefaultAssetLibraryTest, ReloadReplacesAndKeepsEntries)
{
    manifest({{"a", "a1.txt", "TEXT"}, {"b", "b.txt", "TEXT"}});
    DefaultAssetLibrary lib;
    manifest({{"a", "a2.png", "IMAGE"}, {"c", "c.txt", "TEXT"}});
    lib.loadManifest();
    // The new record replaces both path and type of "a", which still keeps its first place in the
    // list. New IDs are appended.
    EXPECT_EQ(lib.getPath("a"), "a2.png");
    EXPECT_TRUE(lib.exists("a", AssetType::IMAGE));
    EXPECT_EQ(lib.getPath("b"), "b.txt"); // no longer in the file, still known
    EXPECT_EQ(lib.list(std::nullopt), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(DefaultAssetLibraryTest, LiveReloadOnlyWhenTheTimeIncreased)
{
    manifest({{"a", "a1.txt", "TEXT"}});
    const auto t0 = fs::last_write_time("manifest");
    auto lib = std::make_shared<DefaultAssetLibrary>(std::vector<std::string>{"yorvane", "-livereload"});
    std::vector<std::string> events;
    // The handler captures the shared pointer by reference, so the library does not own itself
    // through its own callback.
    lib->onChange = [&](fw::AssetLibrary& l, const std::string& e) {
        EXPECT_EQ(&l, lib.get());
        events.push_back(e);
    };

    lib->poll(1000); // starts the 2-second timer
    manifest({{"a", "a2.txt", "TEXT"}});
    // The time is set by hand because two writes in quick succession may get the same time stamp.
    fs::last_write_time("manifest", t0 + std::chrono::seconds(10));
    lib->poll(2999);
    EXPECT_EQ(lib->getPath("a"), "a1.txt");
    EXPECT_TRUE(events.empty());
    // The timer started at 1000 and runs 2000 ms, so 2999 was still too early and 3000 is the
    // first poll that looks at the file.
    lib->poll(3000);
    EXPECT_EQ(lib->getPath("a"), "a2.txt");
    EXPECT_EQ(events, std::vector<std::string>{"change"});

    // Rewritten, but with a time that did not increase: no reload.
    manifest({{"a", "a3.txt", "TEXT"}});
    // Exactly the time seen at the last reload. Equal is not later, so neither of the next two
    // polls picks up a3.txt.
    fs::last_write_time("manifest", t0 + std::chrono::seconds(10));
    lib->poll(5000);
    lib->poll(7000);
    EXPECT_EQ(lib->getPath("a"), "a2.txt");
    EXPECT_EQ(events.size(), 1u);

    // Without the option nothing is watched.
    DefaultAssetLibrary plain({"yorvane", "-live"});
    fs::last_write_time("manifest", t0 + std::chrono::seconds(20));
    plain.poll(0);
    plain.poll(10000);
    EXPECT_EQ(plain.getPath("a"), "a3.txt");
    // The path a3.txt came from the constructor's own load. The zero here shows that no file time
    // was recorded without the option.
    EXPECT_EQ(plain.lastModified, 0.0);
}

TEST_F(DefaultAssetLibraryTest, AsyncLoadsArriveInOrderOnTheMainThread)
{
    writeAll("one.txt", "first");
    // The explicit length is needed because the text starts with a zero byte, where a plain
    // literal would end.
    writeAll("two.bin", std::string("\x00\x01", 2));
    manifest({{"one", "one.txt", "TEXT"}, {"two", "two.bin", "BINARY"}});
    auto lib = std::make_shared<DefaultAssetLibrary>();

    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> got;
    auto handler = [&](const char* tag) {
        // `tag` is captured by value, as it is a parameter of the outer lambda and gone once that
        // returns. The rest is captured by reference and must outlive the polling.
        return fw::fn([&, tag](std::span<const Dynamic> a) -> Dynamic {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            got.push_back(std::string(tag) + "=" + (a[0].isNull() ? std::string("null") : a[0].asString()));
            return {};
        });
    };
    lib->loadText("one", handler("one"));
    lib->loadBytes("two", handler("two"));
    lib->loadText("missing", handler("missing"));
    // The request for the unknown ID counts as well: it is queued like the others and answered
    // with null in its turn.
    EXPECT_EQ(DefaultAssetLibrary::loading, 3);
    EXPECT_TRUE(got.empty());

    // The wait is bounded, so a lost result fails the comparison below and does not hang the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (got.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        lib->poll(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(got, (std::vector<std::string>{"one=first", "two=" + std::string("\x00\x01", 2), "missing=null"}));
    EXPECT_EQ(DefaultAssetLibrary::loaded, 3);
    EXPECT_TRUE(DefaultAssetLibrary::hasWorker());
    lib->poll(0); // all delivered: the worker is told to exit
    EXPECT_FALSE(DefaultAssetLibrary::hasWorker());
}

namespace {
// A font file with only a naming table, whose family name is `family`.
std::string fontFile(const std::string& family)
{
    std::string out;
    // Font files store numbers with the high byte first.
    auto u16 = [&](uint32_t v) { out += {char(v >> 8), char(v & 0xFF)}; };
    auto u32 = [&](uint32_t v) { u16(v >> 16); u16(v & 0xFFFF); };
    // 6 bytes of table header and 12 for the single record make 18, then two bytes per character:
    // "Pixel Sans" has 10, giving 38.
    const uint32_t nameLength = 18 + uint32_t(family.size()) * 2;
    u32(0x00010000); u16(1); u16(16); u16(0); u16(0); // one table
    // The table starts at 28, after the 12-byte file header and this 16-byte directory entry.
    out += "name"; u32(0); u32(28); u32(nameLength);
    u16(0); u16(1); u16(18);                           // one record, strings at 18
    u16(3); u16(1); u16(0x409); u16(1); u16(uint32_t(family.size()) * 2); u16(0);
    // Each byte becomes one 16-bit unit, which is right for ASCII names. The cast keeps a negative
    // char from filling the high byte.
    for (char c : family) u16(uint8_t(c));
    return out;
}
} // namespace

TEST_F(DefaultAssetLibraryTest, SoundsMusicAndFonts)
{
    // Has to be set before the audio device is opened, so that the test runs on machines without
    // sound hardware.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream ogg(std::string(YORVANE_SHOWCASE_DIR) + "/assets/music/sound-4.ogg", std::ios::binary);
    std::stringstream bytes;
    bytes << ogg.rdbuf();
    ASSERT_TRUE(ogg);
    writeAll("m.ogg", bytes.str());
    writeAll("f.ttf", fontFile("Pixel Sans"));
    writeAll("bad.ttf", "not a font");
    // "sfx" and "music" share one file, so any difference between them comes from the recorded
    // type or the method called.
    manifest({{"sfx", "m.ogg", "SOUND"}, {"music", "m.ogg", "MUSIC"}, {"font", "f.ttf", "FONT"},
              {"bad", "bad.ttf", "FONT"}, {"gone", "none.ogg", "SOUND"}});
    auto lib = std::make_shared<DefaultAssetLibrary>();

    // A sound recorded as music is streamed; getMusic always streams.
    auto sfx = lib->getSound("sfx");
    ASSERT_TRUE(sfx) << fw::Sound::lastError();
    EXPECT_FALSE(sfx->isStreamed());
    EXPECT_TRUE(lib->getSound("music")->isStreamed());
    EXPECT_TRUE(lib->getMusic("sfx")->isStreamed());
    EXPECT_NEAR(lib->getMusic("music")->length(), 2000, 1);
    EXPECT_EQ(lib->getSound("gone"), nullptr);
    EXPECT_EQ(fw::Sound::lastError(), "the file could not be read");

    auto font = lib->getFont("font");
    ASSERT_TRUE(font) << fw::Font::lastError();
    EXPECT_EQ(font->fontName, "Pixel Sans");
    EXPECT_EQ(lib->getFont("bad"), nullptr);
    // "not a font" is 10 bytes, less than the 12-byte header a font file begins with.
    EXPECT_EQ(fw::Font::lastError(), "the file is too short for a font");

    // Asynchronous loads go through the worker and arrive in order.
    std::vector<std::string> got;
    auto handler = [&](const char* tag) {
        return fw::fn([&, tag](std::span<const Dynamic> a) -> Dynamic {
            std::string what = "null";
            const auto object = a[0].isNull() ? nullptr : a[0].asObject();
            // A failed load passes null. Both casts then give null too, and the text stays "null".
            if (auto s = std::dynamic_pointer_cast<fw::Sound>(object)) what = s->isStreamed() ? "streamed" : "decoded";
            if (auto f = std::dynamic_pointer_cast<fw::Font>(object)) what = f->fontName;
            got.push_back(std::string(tag) + "=" + what);
            return {};
        });
    };
    lib->loadSound("sfx", handler("sound"));
    lib->loadMusic("sfx", handler("music"));
    lib->loadFont("font", handler("font"));
    lib->loadFont("bad", handler("bad"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (got.size() < 4 && std::chrono::steady_clock::now() < deadline) {
        lib->poll(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(got, (std::vector<std::string>{"sound=decoded", "music=streamed", "font=Pixel Sans", "bad=null"}));
    // TearDown stops only the asset worker, so the audio side is closed here.
    fw::Audio::shutdown();
}
