/*
 * Gives two sample scripts their behaviour and their class info, the table through which the
 * runtime creates them and reaches their members by name. The names passed to declare must match
 * the class entries of the behaviour list, or the lookup there finds nothing. Each init only
 * registers listeners; the counters and fields change later, when a step, a property change or a
 * message arrives.
 */
#include "SampleBehavior.h"

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Font.h"
#include "engine/models/Group.h"
#include "engine/models/Scene.h"
#include "engine/models/Sound.h"

namespace scripts {

void Design_1_1_Sample::init()
{
    // Adds the step's time to the speed: a speed of 25 becomes 35 after a step of 10.
    addWhenUpdatedListener(nullptr, [this](double elapsed) {
        ++updates;
        _Speed += elapsed;
    });
    // Only a change to true counts as a hit; disarming leaves the counter alone.
    addPropertyChangeListener("_Armed", nullptr, [this](bool armed) {
        if (armed) ++hits;
    });
}

// Goes through set() so that the listener registered in init hears of the change; a plain
// assignment would tell nobody.
void Design_1_1_Sample::set_Armed(bool value) { set(_Armed, value); }

void Design_1_1_Sample::_customEvent_Hit()
{
    ++hits;
    // A plain decrement without a lower limit: the default of 3 becomes 2, and 0 would become -1.
    --_Lives;
}

double Design_1_1_Sample::_customBlock_Twice(double x) { return 2 * x; }

const fw::ClassInfo& Design_1_1_Sample::staticClassInfo()
{
    // Attributes carry the display name from the behaviour list beside the member, as "Jump Key"
    // does for _JumpKey. The two counters are plain fields, reached by their member names alone.
    static const fw::ClassInfo info = declare<Self>("scripts.Design_1_1_Sample")
                                          .attribute("Lives", BR_MEMBER(_Lives))
                                          .attribute("Speed", BR_MEMBER(_Speed))
                                          .attribute("Armed?", BR_MEMBER(_Armed)) // by name: no setter runs
                                          .attribute("Tint", BR_MEMBER(_Tint))
                                          .attribute("Jump Key", BR_MEMBER(_JumpKey))
                                          .attribute("Title", BR_MEMBER(_Title))
                                          .attribute("Hit Sound", BR_MEMBER(_HitSound))
                                          .attribute("Spawn", BR_MEMBER(_Spawn))
                                          .attribute("Font", BR_MEMBER(_Font))
                                          .attribute("Next Scene", BR_MEMBER(_NextScene))
                                          .attribute("Target", BR_MEMBER(_Target))
                                          .attribute("Enemies", BR_MEMBER(_Enemies))
                                          .attribute("Zone", BR_MEMBER(_Zone))
                                          .attribute("Hinge", BR_MEMBER(_Hinge))
                                          .attribute("Path", BR_MEMBER(_Path))
                                          .attribute("Options", BR_MEMBER(_Options))
                                          .field(BR_MEMBER(updates))
                                          .field(BR_MEMBER(hits))
                                          .method(BR_MEMBER(set_Armed))
                                          .method(BR_MEMBER(_customEvent_Hit))
                                          .method(BR_MEMBER(_customBlock_Twice))
                                          .build();
    return info;
}

void SceneEvents_4201::init()
{
    // Counts steps while the behaviour is enabled; when it is disabled the listener is not run and
    // the score stands still.
    addWhenUpdatedListener(nullptr, [this] { ++_Score; });
}

const fw::ClassInfo& SceneEvents_4201::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_4201")
                                          .attribute("Score", BR_MEMBER(_Score))
                                          .method(BR_MEMBER(_customBlock_Score))
                                          .build();
    return info;
}

} // namespace scripts
