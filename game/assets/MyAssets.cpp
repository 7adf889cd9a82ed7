#include "game/assets/MyAssets.h"

#include <pugixml.hpp>

#include "framework/rt/Reflect.h"
#include "framework/system/Assets.h"

namespace scripts {

int MyAssets::stageWidth = 400;
int MyAssets::stageHeight = 220;
int MyAssets::initSceneID = 18;
int MyAssets::physicsMode = 0;
bool MyAssets::debugDraw = false;
bool MyAssets::startInFullScreen = false;
double MyAssets::gameScale = 3.0;
bool MyAssets::landscape = true;
int MyAssets::scaleMode = 3;
std::string MyAssets::gameImageBase = "3x";
double MyAssets::maxScale = 1.0;
bool MyAssets::showConsole = false;
bool MyAssets::antialias = false;
bool MyAssets::pixelsnap = true;

void MyAssets::loadResources(const fw::StringMapPtr& /*assets*/) {}

void MyAssets::loadScenes(const fw::IntMapPtr& scenes)
{
    std::optional<std::string> text = fw::Assets::getText("assets/data/scenes.xml");
    pugi::xml_document doc;
    if (!text || !doc.load_buffer(text->data(), text->size())) return;
    for (pugi::xml_node scene : doc.document_element().children())
        if (scene.type() == pugi::node_element) scenes->set(scene.attribute("id").as_int(), scene.attribute("name").value());
}

const fw::ClassInfo& MyAssets::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<MyAssets>("scripts.MyAssets", &fw::Object::staticClassInfo())
                                          .ctor()
                                          .method("loadResources", &MyAssets::loadResources)
                                          .method("loadScenes", &MyAssets::loadScenes)
                                          .staticField("stageWidth", &stageWidth)
                                          .staticField("stageHeight", &stageHeight)
                                          .staticField("initSceneID", &initSceneID)
                                          .staticField("physicsMode", &physicsMode)
                                          .staticField("debugDraw", &debugDraw)
                                          .staticField("startInFullScreen", &startInFullScreen)
                                          .staticField("gameScale", &gameScale)
                                          .staticField("landscape", &landscape)
                                          .staticField("scaleMode", &scaleMode)
                                          .staticField("gameImageBase", &gameImageBase)
                                          .staticField("maxScale", &maxScale)
                                          .staticField("showConsole", &showConsole)
                                          .staticField("antialias", &antialias)
                                          .staticField("pixelsnap", &pixelsnap)
                                          .build();
    return info;
}

} // namespace scripts
