/*
 * Fills the process-wide class registry, so that later code can find a class by a text name, call
 * its static functions or create an instance of it. One function asks each class for its
 * description through the static staticClassInfo() and hands that to Registry::add. It starts with
 * framework classes, goes on through the engine's, and leaves the game's and the sample showcase's
 * classes to two functions of their own. It has to finish before the window opens, because the
 * window-ready callback picks the class it starts from the registry by name.
 */
#include "app/registerAll.h"

#include "engine/DefaultAssetLibrary.h"
#include "engine/DocumentClass.h"
#include "engine/Engine.h"
#include "engine/SoundChannel.h"
#include "engine/Universal.h"
#include "engine/event/EventMaster.h"
#include "engine/graphics/shaders/Shader.h"
#include "engine/graphics/shaders/PostProcess.h"
#include "engine/graphics/shaders/BasicShader.h"
#include "engine/graphics/shaders/TintShader.h"
#include "engine/graphics/shaders/SharpenShader.h"
#include "engine/graphics/shaders/SepiaShader.h"
#include "engine/graphics/shaders/ScanlineShader.h"
#include "engine/graphics/shaders/InvertShader.h"
#include "engine/graphics/shaders/HueShader.h"
#include "engine/graphics/shaders/GrayscaleShader.h"
#include "engine/graphics/shaders/GrainShader.h"
#include "engine/graphics/shaders/CSBShader.h"
#include "engine/graphics/shaders/BlurShader.h"
#include "engine/graphics/shaders/BloomShader.h"
#include "engine/graphics/shaders/InlineShader.h"
#include "engine/graphics/shaders/ExternalShader.h"
#include "engine/graphics/transitions/BlindsTransition.h"
#include "engine/graphics/transitions/BubblesTransition.h"
#include "engine/graphics/transitions/CircleTransition.h"
#include "engine/graphics/transitions/CrossfadeTransition.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/FadeOutTransition.h"
#include "engine/graphics/transitions/PixelizeTransition.h"
#include "engine/graphics/transitions/RectangleTransition.h"
#include "engine/graphics/transitions/SlideTransition.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/input/JoystickButton.h"
#include "engine/input/Key.h"
#include "engine/Data.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorInstance.h"
#include "engine/io/ActorTypeReader.h"
#include "engine/io/BackgroundReader.h"
#include "engine/io/FontReader.h"
#include "engine/io/SoundReader.h"
#include "engine/io/SpriteReader.h"
#include "engine/io/TilesetReader.h"
#include "engine/models/ActorType.h"
#include "engine/models/Animation.h"
#include "engine/models/Atlas.h"
#include "engine/models/ColorBackground.h"
#include "engine/models/Font.h"
#include "engine/models/GameModel.h"
#include "engine/models/GradientBackground.h"
#include "engine/models/ImageBackground.h"
#include "engine/models/Resource.h"
#include "engine/models/Scene.h"
#include "engine/models/ScrollingBackground.h"
#include "engine/models/Sound.h"
#include "engine/models/Sprite.h"
#include "engine/models/scene/Autotile.h"
#include "engine/models/scene/AutotileFormat.h"
#include "engine/models/scene/Corners.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/Tileset.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "engine/models/scene/layers/BackgroundLayer.h"
#include "engine/models/scene/ScrollingBitmap.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/SceneScript.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/event/NativeListener.h"
#include "engine/graphics/BitmapFont.h"
#include "engine/graphics/BitmapWrapper.h"
#include "engine/graphics/BlendModes.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/fonts/DefaultFontGenerator.h"
#include "engine/graphics/fonts/FontSymbol.h"
#include "engine/graphics/fonts/Label.h"
#include "engine/graphics/fonts/TextAlign.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/graphics/BitmapAnimation.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "engine/models/Terrain.h"
#include "engine/models/AngleHolder.h"
#include "engine/models/Collision.h"
#include "engine/models/CollisionPoint.h"
#include "engine/models/Group.h"
#include "engine/models/collision/CollisionInfo.h"
#include "engine/models/collision/Grid.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/models/collision/Mask.h"
#include "engine/models/collision/Masklist.h"
#include "engine/models/collision/Pixelmask.h"
#include "engine/models/scene/ActorInstance.h"
#include "engine/models/scene/RegionDef.h"
#include "engine/models/scene/TerrainDef.h"
#include "engine/models/scene/Wireframe.h"
#include "engine/utils/ARGB.h"
#include "engine/utils/ColorMatrix.h"
#include "engine/utils/Mathematics.h"
#include "engine/utils/PolyDecompBayazit.h"
#include "engine/utils/RGB.h"
#include "engine/utils/Utils.h"
#include "game/GameClasses.h"
#include "game/assets/MyAssets.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundChannel.h"
#include "framework/audio/SoundTransform.h"
#include "framework/display/Bitmap.h"
#include "framework/display/BitmapData.h"
#include "framework/display/KeyboardEvent.h"
#include "framework/display/Tilesheet.h"
#include "framework/display/MouseEvent.h"
#include "framework/display/TouchEvent.h"
#include "framework/display/Font.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/render/OpenGLView.h"
#include "framework/rt/NativeRef.h"
#include "framework/rt/Object.h"
#include "framework/system/JoystickEvent.h"
#include "framework/system/SharedObject.h"
#include "framework/tween/Easing.h"
#include "sample/behaviors/SampleBehaviors.h"

// The list is kept by hand, so a new class needs two edits: its header among the includes and an
// add line here. Leaving out the add line still compiles; the gap shows only when running code
// asks for the class by name. main calls this first inside its try block, so an exception from any
// add ends in the error box and exit code -1. A half-filled registry is therefore never used to
// start the game.
void registerAll()
{
    // The reference matters: get() hands out the shared registry that main queries later. With
    // plain auto, r would be a separate object, and entries added to it would not reach those
    // lookups.
    auto& r = fw::Registry::get();
    r.add(fw::Object::staticClassInfo());
    r.add(fw::NativeRef::staticClassInfo());
    // Event has no header of its own name in the includes, and neither do EventDispatcher,
    // DisplayObject and DisplayObjectContainer below. They arrive through other headers, so
    // removing an include that seems unneeded can break these lines.
    r.add(fw::Event::staticClassInfo());
    r.add(fw::KeyboardEvent::staticClassInfo());
    r.add(fw::MouseEvent::staticClassInfo());
    r.add(fw::TouchEvent::staticClassInfo());
    r.add(fw::Font::staticClassInfo());
    r.add(fw::JoystickEvent::staticClassInfo());
    r.add(fw::EventDispatcher::staticClassInfo());
    r.add(fw::DisplayObject::staticClassInfo());
    r.add(fw::DisplayObjectContainer::staticClassInfo());
    r.add(fw::Sprite::staticClassInfo());
    r.add(fw::Shape::staticClassInfo());
    r.add(fw::Bitmap::staticClassInfo());
    r.add(fw::Stage::staticClassInfo());
    r.add(fw::BitmapData::staticClassInfo());
    r.add(fw::Tilesheet::staticClassInfo());
    r.add(fw::OpenGLView::staticClassInfo());
    r.add(fw::SharedObject::staticClassInfo());
    r.add(fw::Sound::staticClassInfo());
    r.add(fw::SoundChannel::staticClassInfo());
    r.add(fw::SoundTransform::staticClassInfo());
    r.add(fw::Easing::staticClassInfo());
    // Easing supplies a whole list of class descriptions besides its own, and each element becomes
    // a separate entry. Because the loop takes whatever the list holds, a family added to that
    // list is registered without an edit here; an empty list adds nothing and leaves just the
    // Easing entry above.
    for (const auto& family : fw::Easing::familyClassInfos()) r.add(family);
    // Start-up does not need this entry to get its asset library: onWindowReady builds the library
    // directly, with the program's arguments, and registers it with Assets as "default". That
    // registration is separate from this one, which only makes the class known by name.
    r.add(brisane::DefaultAssetLibrary::staticClassInfo());
    r.add(brisane::Input::staticClassInfo());
    r.add(brisane::Key::staticClassInfo());
    r.add(brisane::JoystickButton::staticClassInfo());
    r.add(brisane::Joystick::staticClassInfo());
    // engine core
    r.add(brisane::Universal::staticClassInfo());
    // This entry and the Universal one above serve start-up. onWindowReady looks up "Universal"
    // and calls its static "main" if the class lists one; otherwise it creates "DocumentClass" by
    // name and adds the result to the application when it is a display object. Both names are
    // plain strings there, so renaming either class means changing that code too.
    r.add(brisane::DocumentClass::staticClassInfo());
    // The entry describes the class and does not stand for a running engine. Engine::engine is a
    // separate static pointer, which the frame callbacks in main test before they use it.
    r.add(brisane::Engine::staticClassInfo());
    r.add(brisane::Shader::staticClassInfo());
    r.add(brisane::PostProcess::staticClassInfo());
    r.add(brisane::BasicShader::staticClassInfo());
    r.add(brisane::TintShader::staticClassInfo());
    r.add(brisane::SharpenShader::staticClassInfo());
    r.add(brisane::SepiaShader::staticClassInfo());
    r.add(brisane::ScanlineShader::staticClassInfo());
    r.add(brisane::InvertShader::staticClassInfo());
    r.add(brisane::HueShader::staticClassInfo());
    r.add(brisane::GrayscaleShader::staticClassInfo());
    r.add(brisane::GrainShader::staticClassInfo());
    r.add(brisane::CSBShader::staticClassInfo());
    r.add(brisane::BlurShader::staticClassInfo());
    r.add(brisane::BloomShader::staticClassInfo());
    r.add(brisane::InlineShader::staticClassInfo());
    r.add(brisane::ExternalShader::staticClassInfo());
    r.add(brisane::EventMaster::staticClassInfo());
    // BrisaneEvent is another class without an include of its own name; its declaration comes in
    // with one of the other headers.
    r.add(brisane::BrisaneEvent::staticClassInfo());
    r.add(brisane::Transition::staticClassInfo());
    r.add(brisane::BlindsTransition::staticClassInfo());
    r.add(brisane::BubblesTransition::staticClassInfo());
    r.add(brisane::CircleTransition::staticClassInfo());
    r.add(brisane::CrossfadeTransition::staticClassInfo());
    r.add(brisane::FadeInTransition::staticClassInfo());
    r.add(brisane::FadeOutTransition::staticClassInfo());
    r.add(brisane::PixelizeTransition::staticClassInfo());
    r.add(brisane::RectangleTransition::staticClassInfo());
    r.add(brisane::SlideTransition::staticClassInfo());
    // game data
    r.add(brisane::Data::staticClassInfo());
    r.add(brisane::GameModel::staticClassInfo());
    r.add(brisane::Scene::staticClassInfo());
    r.add(brisane::Atlas::staticClassInfo());
    r.add(brisane::Resource::staticClassInfo());
    r.add(brisane::ActorType::staticClassInfo());
    // Sprite, Sound, SoundChannel and Font each exist twice, once in fw and once in brisane, and
    // both versions are registered. The namespace on each line decides which one is meant. A
    // lookup by name returns a single class, so the two descriptions of a pair must carry
    // different names for both to be reachable.
    r.add(brisane::Sprite::staticClassInfo());
    r.add(brisane::Animation::staticClassInfo());
    r.add(brisane::Sound::staticClassInfo());
    r.add(brisane::SoundChannel::staticClassInfo());
    r.add(brisane::Font::staticClassInfo());
    r.add(brisane::ImageBackground::staticClassInfo());
    r.add(brisane::ScrollingBackground::staticClassInfo());
    r.add(brisane::ColorBackground::staticClassInfo());
    r.add(brisane::GradientBackground::staticClassInfo());
    r.add(brisane::Tileset::staticClassInfo());
    r.add(brisane::Tile::staticClassInfo());
    r.add(brisane::AutotileFormat::staticClassInfo());
    r.add(brisane::Corners::staticClassInfo());
    r.add(brisane::Autotile::staticClassInfo());
    r.add(brisane::TileLayer::staticClassInfo());
    r.add(brisane::RegularLayer::staticClassInfo());
    r.add(brisane::Layer::staticClassInfo());
    r.add(brisane::BackgroundLayer::staticClassInfo());
    r.add(brisane::ScrollingBitmap::staticClassInfo());
    r.add(brisane::BackgroundReader::staticClassInfo());
    r.add(brisane::SoundReader::staticClassInfo());
    r.add(brisane::TilesetReader::staticClassInfo());
    r.add(brisane::ActorTypeReader::staticClassInfo());
    r.add(brisane::SpriteReader::staticClassInfo());
    r.add(brisane::FontReader::staticClassInfo());
    // A Behavior is kept apart from the script it runs: it holds the script object in one field
    // and a class description in another. The class log in main reads the script's own class when
    // there is a script and falls back on the stored description otherwise, so the names it writes
    // are those of script classes, not "Behavior".
    r.add(brisane::Behavior::staticClassInfo());
    r.add(brisane::BehaviorInstance::staticClassInfo());
    r.add(brisane::Attribute::staticClassInfo());
    // MyAssets lives in the scripts namespace, like registerGameClasses, yet it is added here by
    // hand among the game data.
    r.add(scripts::MyAssets::staticClassInfo());
    // actor model
    r.add(brisane::Actor::staticClassInfo());
    r.add(brisane::Region::staticClassInfo());
    r.add(brisane::Terrain::staticClassInfo());
    r.add(brisane::Collision::staticClassInfo());
    r.add(brisane::CollisionPoint::staticClassInfo());
    r.add(brisane::Group::staticClassInfo());
    r.add(brisane::AngleHolder::staticClassInfo());
    r.add(brisane::Mask::staticClassInfo());
    r.add(brisane::Hitbox::staticClassInfo());
    r.add(brisane::Masklist::staticClassInfo());
    r.add(brisane::Grid::staticClassInfo());
    r.add(brisane::Pixelmask::staticClassInfo());
    r.add(brisane::CollisionInfo::staticClassInfo());
    r.add(brisane::ActorInstance::staticClassInfo());
    r.add(brisane::RegionDef::staticClassInfo());
    r.add(brisane::TerrainDef::staticClassInfo());
    r.add(brisane::Wireframe::staticClassInfo());
    r.add(brisane::BehaviorManager::staticClassInfo());
    r.add(brisane::SheetAnimation::staticClassInfo());
    r.add(brisane::BitmapAnimation::staticClassInfo());
    r.add(brisane::G::staticClassInfo());
    // drawing and text
    r.add(brisane::BlendModes::staticClassInfo());
    r.add(brisane::BitmapWrapper::staticClassInfo());
    r.add(brisane::BitmapFont::staticClassInfo());
    // This is a different class from the BitmapFont two lines up: one belongs to brisane, the
    // other to brisane::fonts, and each has its own header. Dropping either line as a duplicate
    // would lose a class.
    r.add(brisane::fonts::BitmapFont::staticClassInfo());
    r.add(brisane::fonts::FontSymbol::staticClassInfo());
    r.add(brisane::fonts::DefaultFontGenerator::staticClassInfo());
    r.add(brisane::fonts::Label::staticClassInfo());
    r.add(brisane::fonts::TextAlign::staticClassInfo());
    // behaviour runtime
    r.add(brisane::Script::staticClassInfo());
    r.add(brisane::ActorScript::staticClassInfo());
    r.add(brisane::SceneScript::staticClassInfo());
    r.add(brisane::TimedTask::staticClassInfo());
    r.add(brisane::NativeListener::staticClassInfo());
    // utilities
    r.add(brisane::Utils::staticClassInfo());
    r.add(brisane::ColorMatrix::staticClassInfo());
    r.add(brisane::RGB::staticClassInfo());
    r.add(brisane::ARGB::staticClassInfo());
    r.add(brisane::PolyDecompBayazit::staticClassInfo());
    r.add(brisane::Mathematics::staticClassInfo());
    // the game's classes, then the sample showcase's behaviours
    scripts::registerGameClasses();
    // The showcase's behaviours are registered on every run, with no test of which game data is in
    // use. An exception from either of these two functions leaves registerAll like one from add,
    // and main handles it the same way.
    sample::registerBehaviors();
}
