// Fuzz target for the sprite reader. The input is one "sprite" element of
// the resource list, with its animations and their shapes. Any input must
// either read, with every animation's frames cut from a picture as an actor
// cuts them, or end in an error naming the resource list.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/registerAll.h"
#include "engine/Data.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/io/DataFileError.h"
#include "engine/io/SpriteReader.h"
#include "engine/io/XmlAccess.h"
#include "engine/models/Animation.h"
#include "engine/models/Sprite.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/ScriptError.h"
#include "framework/system/Assets.h"
#include "FuzzGame.h"

namespace {

const char* const kGame = R"(<game name="F" width="400" height="220" awidth="400" aheight="220" scale="1"><collisions/>
    <atlases><atlas id="1" name="A" members="" allScenes="true"/></atlases><autotileFormats/>
    <groups/><cgroups/><attributes/></game>)";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    registerAll();
    fw::Assets::registerLibrary("default", std::make_shared<fuzz::GameAssets>(kGame, "<resources/>", 96, 64));
    brisane::Data::get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<brisane::Sprite> sprite;
    try {
        const brisane::XmlAccess root = brisane::XmlAccess::parse(text, brisane::Data::RESOURCE_FILE);
        // Atlas 1 is active: each animation loads its sheet at once.
        sprite = std::dynamic_pointer_cast<brisane::Sprite>(brisane::SpriteReader().read(9, 1, "sprite", "S", root));
    } catch (const brisane::DataFileError& e) {
        if (std::string(e.what()).rfind(brisane::Data::RESOURCE_FILE, 0) != 0) __builtin_trap();
        return 0;
    } catch (const fw::ScriptError&) {
        return 0; // a missing attribute: the resource list's reading names the file
    }
    if (!sprite) __builtin_trap();
    for (const auto& [id, anim] : sprite->animations) {
        // Cut as an actor cuts its animation's frames from the loaded sheet.
        if (!anim->imgData || anim->imgData->width() != 96) __builtin_trap();
        const int across = std::max(anim->framesAcross, 1), down = std::max(anim->framesDown, 1);
        const int w = anim->imgData->width() / across, h = anim->imgData->height() / down;
        brisane::SheetAnimation::makeSheet(anim->imgData, anim->frameCount, across, w, h);
        anim->unloadGraphics();
        brisane::SheetAnimation::makeSheet(anim->imgData, anim->frameCount, across, 1, 1);
    }
    return 0;
}
