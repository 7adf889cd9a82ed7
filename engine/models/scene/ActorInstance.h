#pragma once
// An actor placed in a scene (or asked for at run time): where, how turned
// and scaled, on which layer, in which group, of which actor type, with
// which behaviour values.

#include <memory>

#include "framework/rt/Dynamic.h"

namespace brisane {

class ActorType;

class ActorInstance : public fw::Object {
    FW_CLASS_INFO
public:
    int elementID = 0; // the actor's ID within the scene
    int x = 0, y = 0;  // pixels
    double scaleX = 1, scaleY = 1;
    int layerID = 0;
    int angle = 0;     // degrees
    int groupID = 0;
    int actorID = 0;   // resource ID of the actor type
    bool isCustomized = false;
    fw::StringMapPtr behaviorValues; // behaviour ID text -> BehaviorInstance; null when not customised
    std::shared_ptr<ActorType> actorType; // looked up in the game data at construction

    // Stores the values, then looks the actor type up by `actorID` (null when
    // there is no game data or no such resource; another kind of resource
    // raises "Invalid Cast").
    ActorInstance(int elementID, int x, int y, double scaleX, double scaleY, int layerID, int angle, int groupID,
                  int actorID, fw::StringMapPtr behaviorValues, bool isCustomized);
    // The same with the actor type of `actorID` already looked up.
    ActorInstance(int elementID, int x, int y, double scaleX, double scaleY, int layerID, int angle, int groupID,
                  int actorID, fw::StringMapPtr behaviorValues, bool isCustomized, std::shared_ptr<ActorType> actorType);
};

} // namespace brisane
