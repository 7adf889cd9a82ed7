// Every text the game draws has a glyph for each of its characters in the
// font it is drawn with, so no speech line, sign, label or counter shows a
// gap or a stray box:
//   - recorded: every scene of the scene list played (walking right and
//     jumping, then its pause menu opened and walked through), and every
//     string its scripts drew checked against the loaded font;
//   - read: every string literal of the game's scripts checked against each
//     font its file (or a game header it includes) names, and every text
//     attribute of the behaviour list against the fonts of its class's file.
// A failure names the text, where it came from, the font and the character.

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Font.h"
#include "framework/display/BitmapData.h"
#include "game/assets/SceneList.h"

namespace fs = std::filesystem;

namespace scripts {
inline void PrintTo(const SceneList::Entry& e, std::ostream* out) { *out << e.id << " \"" << e.name << "\""; }
} // namespace scripts

namespace game_test {

namespace {

const fs::path kGame = YORVANE_GAME_DIR;
const fs::path kSources = fs::path(YORVANE_TEST_DATA).parent_path().parent_path() / "game";

// "'a' (code 97)", or the code alone where the character would not print.
std::string characterName(int code)
{
    std::string name = code > 32 && code < 127 ? "'" + std::string(1, char(code)) + "' " : "";
    if (code == 32) name = "the blank ";
    return name + "(code " + std::to_string(code) + ")";
}

// The codes of `text` that `has` answers false for, each once, in order.
template <class Has> std::vector<int> missingCodes(const std::string& text, Has&& has)
{
    std::vector<int> missing;
    brisane::fonts::BitmapFont::forEachCode(text, [&](int32_t code) {
        if (!has(code) && std::find(missing.begin(), missing.end(), code) == missing.end()) missing.push_back(code);
    });
    return missing;
}

// ---- recorded while the scenes play -----------------------------------

std::string caseName(const testing::TestParamInfo<scripts::SceneList::Entry>& info)
{
    std::string name = "Scene" + std::to_string(info.param.id) + "_";
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

class GlyphsDrawn : public GameFixture, public testing::WithParamInterface<scripts::SceneList::Entry> {
protected:
    // The failures of the strings recorded so far, once per text and font.
    std::vector<std::string> lacking()
    {
        std::vector<std::string> out;
        std::set<std::pair<int, std::string>> seen;
        for (const DrawnString& s : strings) {
            if (!seen.insert({s.fontID, s.text}).second) continue;
            std::shared_ptr<brisane::fonts::BitmapFont> glyphs;
            if (s.fontID >= 0) {
                auto font = brisane::Script::getFont(s.fontID);
                if (!font) {
                    out.push_back("\"" + s.text + "\" is drawn in font " + std::to_string(s.fontID) +
                                  ", which the game does not have");
                    continue;
                }
                glyphs = font->font;
            } else if (engine().g && engine().g->defaultFont) {
                glyphs = engine().g->defaultFont->font;
            }
            auto has = [&](int code) { return glyphs && glyphs->_glyphs && glyphs->_glyphs->count(code) > 0; };
            for (int code : missingCodes(s.text, has))
                out.push_back("\"" + s.text + "\" (step " + std::to_string(s.step) + ") is drawn in font " +
                              std::to_string(s.fontID) + ", which has no glyph for " + characterName(code));
        }
        return out;
    }
};

TEST_P(GlyphsDrawn, EveryStringDrawnHasItsGlyphs)
{
    // Bones and tapes held, so that the pause menus draw every total.
    begin(GetParam().id, {{"Total Bones", fw::Dynamic(1)}, {"Total Tapes", fw::Dynamic(1)}});
    const int from = now();
    pressAt(from + 1, "right");
    for (int at = from + 50; at < from + 300; at += 50) {
        pressAt(at, "action1");
        releaseAt(at + 20, "action1");
    }
    step(300);
    release("right");
    // The pause menu, where the scene has one, and its rows.
    for (const char* key : {"enter", "down", "down", "up"}) {
        press(key);
        step();
        release(key);
        step(30);
    }
    EXPECT_THAT(lacking(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SceneList, GlyphsDrawn, testing::ValuesIn(scripts::SceneList::entries().begin(),
                                                                   scripts::SceneList::entries().end()),
                         caseName);

// ---- read from the scripts and the data -------------------------------

std::string slurp(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

struct Literal {
    int line;
    std::string text;
};

// A source file of the game: its string literals (escapes resolved), the
// game headers it includes and the font IDs it names.
struct SourceFile {
    std::vector<Literal> literals;
    std::vector<std::string> includes; // relative to the source root, "game/..."
    std::set<int> fonts;
};

SourceFile readSource(const std::string& text)
{
    SourceFile f;
    static const std::regex named(R"(\b\w*(?:FONT|Font)\w*\s*=\s*(\d+))"), called(R"(getFont\(\s*(\d+)\s*\))"),
        include(R"(^\s*#\s*include\s*"(game/[^"]+)\")");
    std::string code; // the text without comments, strings and preprocessor lines
    int line = 1;
    bool lineStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            code += c;
            continue;
        }
        if (lineStart && c == '#') { // a preprocessor line: only its include counts
            const size_t end = text.find('\n', i);
            const std::string directive = text.substr(i, end - i);
            std::smatch m;
            if (std::regex_search(directive, m, include)) f.includes.push_back(m[1]);
            i = (end == std::string::npos ? text.size() : end) - 1;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
            --i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            for (size_t k = i; k < end && k < text.size(); ++k) line += text[k] == '\n';
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (c == '\'') { // a character literal
            for (++i; i < text.size() && text[i] != '\''; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '"') {
            Literal lit{line, ""};
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] != '\\') {
                    lit.text += text[i];
                    continue;
                }
                const char e = text[++i];
                switch (e) {
                case 'n': lit.text += '\n'; break;
                case 't': lit.text += '\t'; break;
                case 'r': lit.text += '\r'; break;
                case '0': lit.text += '\0'; break;
                case 'x': {
                    int v = 0;
                    while (i + 1 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])))
                        v = v * 16 + std::stoi(std::string(1, text[++i]), nullptr, 16);
                    lit.text += char(v);
                    break;
                }
                default: lit.text += e;
                }
            }
            f.literals.push_back(std::move(lit));
            code += "\"\"";
        } else {
            code += c;
        }
    }
    for (const std::regex* r : {&named, &called})
        for (std::sregex_iterator it(code.begin(), code.end(), *r), end; it != end; ++it)
            f.fonts.insert(std::stoi((*it)[1]));
    return f;
}

// The glyph codes of one font, as its descriptor at each asset scale lists
// them: a code counts only when every scale has it.
class FontFiles {
public:
    FontFiles()
    {
        for (const auto& dir : fs::directory_iterator(kGame / "assets/graphics"))
            if (dir.is_directory()) scales_.push_back(dir.path());
    }
    // Empty when the font has no descriptor at some scale.
    const std::set<int>& glyphs(int font)
    {
        auto [it, fresh] = cache_.try_emplace(font);
        if (!fresh) return it->second;
        bool first = true;
        for (const fs::path& scale : scales_) {
            pugi::xml_document doc;
            std::set<int> codes;
            if (doc.load_file((scale / ("font-" + std::to_string(font) + ".fnt")).c_str()))
                for (pugi::xml_node c : doc.child("font").child("chars").children("char"))
                    codes.insert(c.attribute("id").as_int());
            if (first) it->second = codes;
            else
                for (auto c = it->second.begin(); c != it->second.end();)
                    c = codes.count(*c) ? std::next(c) : it->second.erase(c);
            first = false;
        }
        return it->second;
    }

private:
    std::vector<fs::path> scales_;
    std::map<int, std::set<int>> cache_;
};

class ScriptSources {
public:
    ScriptSources()
    {
        for (const auto& e : fs::recursive_directory_iterator(kSources))
            if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
                files_[fs::relative(e.path(), kSources.parent_path()).string()] = readSource(slurp(e.path()));
    }
    const std::map<std::string, SourceFile>& files() const { return files_; }

    // The fonts `name` names, with those of its own header and of every game
    // header it includes, and theirs.
    std::set<int> fontsOf(const std::string& name) const
    {
        std::set<int> fonts, seen;
        std::vector<std::string> todo{name};
        const fs::path header = fs::path(name).replace_extension(".h");
        todo.push_back(header.string());
        std::set<std::string> visited;
        while (!todo.empty()) {
            const std::string next = todo.back();
            todo.pop_back();
            auto it = files_.find(next);
            if (it == files_.end() || !visited.insert(next).second) continue;
            fonts.insert(it->second.fonts.begin(), it->second.fonts.end());
            todo.insert(todo.end(), it->second.includes.begin(), it->second.includes.end());
        }
        return fonts;
    }
    // The source file of a class ("scripts.SceneEvents_72" -> its .cpp), or "".
    std::string fileOfClass(const std::string& className) const
    {
        const std::string stem = className.substr(className.rfind('.') + 1);
        for (const auto& [name, file] : files_)
            if (fs::path(name).stem() == stem && fs::path(name).extension() == ".cpp") return name;
        return "";
    }

private:
    std::map<std::string, SourceFile> files_;
};

void expectGlyphs(FontFiles& fonts, const std::string& text, const std::string& where, const std::set<int>& fontIDs)
{
    for (int id : fontIDs) {
        const std::set<int>& glyphs = fonts.glyphs(id);
        if (glyphs.empty()) {
            ADD_FAILURE() << where << " names font " << id << ", which has no glyphs at some asset scale";
            continue;
        }
        for (int code : missingCodes(text, [&](int c) { return glyphs.count(c) > 0; }))
            ADD_FAILURE() << "\"" << text << "\" (" << where << ") may be drawn in font " << id
                          << ", which has no glyph for " << characterName(code);
    }
}

TEST(GlyphsRead, EveryTextOfTheScriptsHasItsGlyphsInTheFontsItsFileNames)
{
    const ScriptSources sources;
    ASSERT_GT(sources.files().size(), 100u) << kSources;
    FontFiles fonts;
    int checked = 0;
    for (const auto& [name, file] : sources.files()) {
        const std::set<int> named = sources.fontsOf(name);
        if (named.empty()) continue;
        for (const Literal& lit : file.literals) {
            expectGlyphs(fonts, lit.text, name + ":" + std::to_string(lit.line), named);
            ++checked;
        }
    }
    // The speech of the towns, the temple and the story scenes at least.
    EXPECT_GT(checked, 300);
}

TEST(GlyphsRead, EveryTextAttributeOfTheBehaviourListHasItsGlyphs)
{
    const ScriptSources sources;
    FontFiles fonts;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((kGame / "assets/data/behaviors.xml").c_str()));
    int checked = 0;
    for (pugi::xml_node b : doc.child("behaviors").children("behavior")) {
        const std::string file = sources.fileOfClass(b.attribute("class").value());
        if (file.empty()) continue;
        const std::set<int> named = sources.fontsOf(file);
        for (pugi::xml_node t : b.children("text")) {
            const std::string text = t.attribute("defaultValue").value();
            if (named.empty() || text.empty()) continue;
            expectGlyphs(fonts, text, std::string("behaviour ") + b.attribute("name").value() + ", \"" +
                                          t.attribute("fullname").value() + "\"", named);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// The glyphs are pictures, not boxes standing in for them: at every asset
// scale, every font of the game's resource list draws each digit and each
// small letter, and no two of them alike.
TEST(GlyphsRead, EveryFontDrawsItsDigitsAndLettersEachItsOwnWay)
{
    pugi::xml_document resources;
    ASSERT_TRUE(resources.load_file((kGame / "assets/data/resources.xml").c_str()));
    int fonts = 0;
    for (pugi::xml_node f : resources.child("resources").children("font")) {
        ++fonts;
        const std::string id = f.attribute("id").value();
        for (const auto& dir : fs::directory_iterator(kGame / "assets/graphics")) {
            if (!dir.is_directory()) continue;
            const fs::path base = dir.path() / ("font-" + id);
            pugi::xml_document fnt;
            ASSERT_TRUE(fnt.load_file((base.string() + ".fnt").c_str())) << base;
            auto page = fw::BitmapData::fromFile(base.string() + ".png");
            ASSERT_TRUE(page) << base;
            std::map<std::vector<uint32_t>, char> seen;
            for (pugi::xml_node c : fnt.child("font").child("chars").children("char")) {
                const int code = c.attribute("id").as_int();
                if (!std::isdigit(code) && !std::islower(code)) continue;
                std::vector<uint32_t> pixels;
                bool drawn = false;
                for (int y = 0; y < c.attribute("height").as_int(); ++y)
                    for (int x = 0; x < c.attribute("width").as_int(); ++x) {
                        const uint32_t p = page->getPixel32(c.attribute("x").as_int() + x, c.attribute("y").as_int() + y);
                        pixels.push_back(p);
                        drawn = drawn || (p >> 24) != 0;
                    }
                EXPECT_TRUE(drawn) << base << ": '" << char(code) << "' draws nothing";
                auto [it, fresh] = seen.emplace(pixels, char(code));
                EXPECT_TRUE(fresh) << base << ": '" << char(code) << "' looks like '" << it->second << "'";
            }
            EXPECT_EQ(seen.size(), 36u) << base << ": digits and small letters";
        }
    }
    EXPECT_GE(fonts, 7);
}

// The check itself: a character a font lacks is found and named, escapes
// count as the one character they stand for.
TEST(GlyphsRead, MissingCharactersAreFoundOnceEachEscapesIncluded)
{
    const std::set<int> glyphs = {'(', ')', '_', 'a', 'b', 165};
    auto has = [&](int c) { return glyphs.count(c) > 0; };
    EXPECT_THAT(missingCodes("(ab_~x00a5)", has), testing::IsEmpty());
    EXPECT_THAT(missingCodes("(abc_cab~x2019)", has), testing::ElementsAre('c', 0x2019));
    EXPECT_EQ(characterName('#'), "'#' (code 35)");
    const SourceFile f = readSource("// \"not this\"\n#include \"game/x.h\"\nconstexpr int kSpeechFont = 1650;\n"
                                    "void f() { g.drawString(\"(hey!!<give\\\"back)\", 0, 0); auto k = '\"'; }\n"
                                    "/* \"nor this\" */ int z = getFont(818);\n");
    ASSERT_EQ(f.literals.size(), 1u);
    EXPECT_EQ(f.literals[0].text, "(hey!!<give\"back)");
    EXPECT_EQ(f.literals[0].line, 4);
    EXPECT_THAT(f.includes, testing::ElementsAre("game/x.h"));
    EXPECT_THAT(f.fonts, testing::ElementsAre(818, 1650));
}

} // namespace

} // namespace game_test
