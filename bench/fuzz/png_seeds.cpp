// Writes the seed corpus of the picture fuzz target: small pictures of a
// few shapes, and a PNG that declares 16,000 x 16,000 pixels in 75 bytes.
//   png_seeds <corpus folder>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/display/BitmapData.h"

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const int sizes[][2] = {{1, 1}, {8, 8}, {33, 5}};
    for (const auto& s : sizes) {
        fw::BitmapData picture(s[0], s[1], true, 0x80FF4020);
        picture.setPixel32(0, 0, 0xFF00FF00);
        const auto path = dir / ("picture-" + std::to_string(s[0]) + "x" + std::to_string(s[1]) + ".png");
        if (!picture.savePNG(path.string())) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), fw::BitmapData::lastError().c_str());
            return 1;
        }
    }
    // The 8 x 8 picture's header with its size changed to 16,000 x 16,000
    // (the rest of the file no longer matches it).
    std::ifstream in(dir / "picture-8x8.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    for (int side : {16, 20}) {
        bytes[size_t(side)] = 0;
        bytes[size_t(side) + 1] = 0;
        bytes[size_t(side) + 2] = char(16000 >> 8);
        bytes[size_t(side) + 3] = char(16000 & 0xFF);
    }
    std::ofstream(dir / "declares-16000x16000.png", std::ios::binary) << bytes.substr(0, 75);
    return 0;
}
