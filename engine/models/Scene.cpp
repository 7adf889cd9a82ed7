#include "engine/models/Scene.h"

#include "framework/rt/Reflect.h"

namespace brisane {

int Scene::MAX_VERTICES = 200;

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
                                          .staticField("MAX_VERTICES", &Scene::MAX_VERTICES)
                                          .build();
    return info;
}

} // namespace brisane
