// Writes the seed corpus of the save fuzz target: saves the game itself
// wrote, from a fresh start and from progress part of the way through the
// world map, the temple and the glitch screen.
//   save_seeds <corpus folder>
// Runs in the game's runnable folder (GAME_DIR).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

#include "HeadlessGame.h"
#include "app/registerAll.h"
#include "framework/rt/Trace.h"

namespace fs = std::filesystem;

namespace {

// Wraps a script array of strings in one Dynamic, the form in which the seeds below give their
// list attributes.
fw::Dynamic texts(std::initializer_list<const char*> items)
{
    auto a = fw::newArray();
    for (const char* t : items) a->push_back(fw::Dynamic(std::string(t)));
    return fw::Dynamic(a);
}

struct Seed {
    const char* name;
    int sceneID;
    std::map<std::string, fw::Dynamic> attributes;
    int steps;
    bool sceneSaves; // the scene writes the save itself within `steps`
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    // Made absolute before the working folder changes to GAME_DIR below; a relative argument would
    // otherwise be looked up inside the game's folder.
    const fs::path corpus = fs::absolute(argv[1]);
    fs::create_directories(corpus);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    registerAll();
    fs::current_path(GAME_DIR);
    fw::setTraceSink([](const std::string&) {});
    // The process ID keeps two runs at the same time out of each other's save folder.
    const fs::path folder = fs::temp_directory_path() / ("yorvane-save-seeds-" + std::to_string(::getpid()));

    const Seed seeds[] = {
        {"fresh-map", 24, {}, 10, false},
        {"map-progress", 24,
         {{"Game List", texts({"Field 01 Beat", "Neko01", "Neko02", "Tape02", "Forest 01 Beat", "Boss01 Beat"})},
          {"Item List", texts({"Item01", "Item03"})},
          {"Total Coin", 240},
          {"Coins Spent", 35},
          {"Total Neko", 2},
          {"Previous Scene", fw::Dynamic(std::string("Field 01"))}},
         10, false},
        {"temple-progress", 47,
         {{"Game List", texts({"Temple 01 BEAT", "Temple 02 BEAT", "Temple 03 BEAT", "Garden Unlocked"})},
          {"Total Coin", 120},
          {"Previous Temple Room Number", 3}},
         10, false},
        {"glitch-screen", 96,
         {{"Game List", texts({"Neko01", "Field 01 Beat", "Neko60", "Tape02"})}, {"Total Neko", 2}},
         1200, true},
    };
    for (const Seed& s : seeds) {
        std::error_code ec;
        // Emptied for each seed, so that the existence check below cannot be met by the save of
        // the seed before. On the first pass there is no folder yet, which is no error.
        fs::remove_all(folder, ec);
        fs::create_directories(folder);
        {
            // The inner scope ends the game before its save is looked for and copied.
            fuzz::HeadlessGame game(folder);
            game.begin(s.sceneID, s.attributes);
            game.step(s.steps);
            // "fresh-map" runs 10 steps and is saved here; "glitch-screen" gets 1200 steps in
            // which its scene has to write mySave, or the check below ends the run.
            if (!s.sceneSaves) brisane::Script::saveGame("mySave");
        }
        const fs::path save = folder / "mySave.sol";
        if (!fs::exists(save)) {
            std::fprintf(stderr, "save_seeds: scene %d wrote no save for %s\n", s.sceneID, s.name);
            return 1;
        }
        // Overwriting lets the tool run again on a corpus folder it has already filled.
        fs::copy_file(save, corpus / s.name, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "save_seeds: %s: %s\n", (corpus / s.name).c_str(), ec.message().c_str());
            return 1;
        }
    }
    fs::remove_all(folder);
    return 0;
}
