/*
 * Fills a scene through SceneReader, empties it again, and describes it for lookup by name at run
 * time. The reader gets the object itself, so the same Scene goes through load and unload on each
 * visit. After an unload its ID and name remain usable, while the containers of placed content are
 * empty until the next load.
 */
#include "engine/models/Scene.h"

#include "engine/io/SceneReader.h"
#include "engine/models/Background.h"
#include "engine/models/scene/ActorInstance.h"
#include "engine/models/scene/JointDef.h"
#include "engine/models/scene/RegionDef.h"
#include "engine/models/scene/TerrainDef.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/Wireframe.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "framework/rt/Reflect.h"

namespace brisane {

int Scene::MAX_VERTICES = 200;

void Scene::load() { SceneReader::load(*this); }

// Clearing releases this scene's shared pointers; an object that something else still holds lives
// on. A second call in a row finds nothing left to drop. retainsAtlases and the working values of
// reading, shapeList and currX to currH, are not touched.
void Scene::unload()
{
    colorBackground = nullptr;
    actors.clear();
    // Null rather than an empty map, so code that reads it after an unload must check it first.
    behaviorValues = nullptr;
    layers.clear();
    wireframes.clear();
    joints.clear();
    regions.clear();
    terrainRegions.clear();
    animatedTiles.clear();
}

const fw::ClassInfo& Scene::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<Scene>("com.brisane.models.Scene", &fw::Object::staticClassInfo())
                                          .ctor<int, std::string>()
                                          .field("ID", &Scene::ID)
                                          .field("name", &Scene::name)
                                          .field("sceneWidth", &Scene::sceneWidth)
                                          .field("sceneHeight", &Scene::sceneHeight)
                                          .field("tileWidth", &Scene::tileWidth)
                                          .field("tileHeight", &Scene::tileHeight)
                                          .field("gravityX", &Scene::gravityX)
                                          .field("gravityY", &Scene::gravityY)
                                          .field("eventID", &Scene::eventID)
                                          .field("behaviorValues", &Scene::behaviorValues)
                                          .field("retainsAtlases", &Scene::retainsAtlases)
                                          .field("currX", &Scene::currX)
                                          .field("currY", &Scene::currY)
                                          .field("currW", &Scene::currW)
                                          .field("currH", &Scene::currH)
                                          .method("getID", &Scene::getID)
                                          .method("load", &Scene::load)
                                          .method("unload", &Scene::unload)
                                          .staticField("MAX_VERTICES", &Scene::MAX_VERTICES)
                                          .build();
    return info;
}

} // namespace brisane
