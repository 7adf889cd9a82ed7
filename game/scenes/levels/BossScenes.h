#pragma once
// What the boss scenes and their intros share beyond the level frame: the
// first clear that leaves a path reveal for the world map, the cut into a
// boss scene, the falling-debris timeline of the foot's intros, holding an
// actor above a height, and the flash of a hit boss.

#include <initializer_list>
#include <functional>
#include <memory>
#include <string>

namespace brisane {
class Actor;
class Script;
} // namespace brisane

namespace scripts {

inline constexpr int WHITE = 0xFFFFFF;

// The first-clear bookkeeping of a boss whose path reveal records its beaten
// flag: "Cutscene" becomes `cutscene` and "Exit Count" grows by one. The flag
// only joins "Game List" once the world map has played the reveal, so a
// clear already waiting for its reveal ("Cutscene" holding the key) is not
// counted again, however often the exit is entered before that.
std::function<void()> leaveBossCutscene(const std::string& beatenFlag, const std::string& cutscene);

// Cuts straight into a scene: no leave transition, a crossfade of 0 s in.
void cutToScene(int sceneID);
// Switches with a fade out and a fade in of the given lengths and colour.
void fadeToScene(int sceneID, double outSeconds, double inSeconds, int colour);

// Disables the named behaviours on the placed actor, in the order given.
void disableBehaviours(int actorID, std::initializer_list<const char*> names);

// Takes the camera from the player ("Camera Follow Player" off) and centres
// it once on the target, where it stays.
void fixCamera(int playerID, int targetID);

// Keeps a placed actor from coming lower than `y`: when it is below, it is
// put back at `y` and stopped.
void holdAtMost(int actorID, double y);

// The foot's arrival, counted from now: the screen shakes at 1 s; at 3 s
// actor 24 moves to x 240 (the player, when `lookUpPlayer` is 0 or more,
// looking up first) and three pieces of debris fly; at 4 s the foot
// (actor 23) starts down; at 4.5 s an actor of type 860 appears; at 7 s the
// game cuts to the foot's arena (scene 34).
void startFootArrival(int lookUpPlayer);

// One 100 ms stage after another: a tint of `colours[i]` (0: clear the
// filters) on the placed actor, then `after(i)` for the stage's own steps.
// Every stage is a timer started by the one before.
void flashStages(int actorID, std::initializer_list<int> colours, std::function<void(int)> after = {});

} // namespace scripts
