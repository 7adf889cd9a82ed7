#pragma once
// Draws the content's backgrounds that give a colour: one picture per frame
// and asset scale, "background-<ID>-<frame>.png", width x height game pixels
// (default: the 400 x 220 screen, so that the layer stays still behind the
// scene), in flat shapes:
//   <background id=".." colour="#RRGGBB" shape="hills" .../>  a range of
//       rounded hills along the bottom, clear above;
//   <background id=".." colour="#RRGGBB" shape="mist" .../>   a band of
//       mist across the lower half, thinning out at its edges;
//   <background id=".." colour="#RRGGBB" accent="#RRGGBB" shape="stars" .../>
//       and the other scenery shapes of SceneryArt (roofs, trees, cave,
//       shelves, lanterns, curtain, rays, noise, clouds, meadow).
// clear="x,y,w,h;..." leaves those parts of the picture clear (game pixels),
// so that a screen's words standing over them have nothing drawn among them.
// A background without a colour keeps the asset list's placeholder.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace assetgen {

class BackdropArt {
public:
    // Writes the pictures of every coloured background at every scale folder
    // ("1x", "2x"...) under `work` and enters them in `files`. False, with the
    // background and the fault on standard error, on a bad shape or size.
    static bool write(const std::vector<pugi::xml_node>& backgrounds, const std::set<std::string>& scales,
                      const std::filesystem::path& work, std::map<std::string, std::filesystem::path>& files);
};

} // namespace assetgen
