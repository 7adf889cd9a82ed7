// Writes the game's asset list and scene list as a small XML file, for the
// showcase's tool, which makes the same placeholders without the game's code:
//   yorvane_gamelists <file>

#include <cstdio>
#include <fstream>

#include "content/tool/GameLists.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <list file>\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << assetgen::Placeholders::listsText(content::GameLists::files(), content::GameLists::scenes());
    if (!out) {
        std::fprintf(stderr, "%s: could not write\n", argv[1]);
        return 1;
    }
    return 0;
}
