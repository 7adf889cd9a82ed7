// The player's extras: eight-way walking, platform riding, the costume, the
// cameras and followers, pit and contact deaths, the small actor scripts,
// the on-screen buttons, footsteps, dust, the ripple and the Autorun signs.

#include "framework/rt/Reflect.h"
#include "game/GameClasses.h"
#include "game/behaviours/player/ActorEvents_108.h"
#include "game/behaviours/player/ActorEvents_110.h"
#include "game/behaviours/player/ActorEvents_1490.h"
#include "game/behaviours/player/ActorEvents_2116.h"
#include "game/behaviours/player/ActorEvents_2318.h"
#include "game/behaviours/player/ActorEvents_271.h"
#include "game/behaviours/player/ActorEvents_771.h"
#include "game/behaviours/player/ActorEvents_813.h"
#include "game/behaviours/player/Design_101_101_Dust.h"
#include "game/behaviours/player/Design_11_11_AlwaysSimulate.h"
#include "game/behaviours/player/Design_1238_1238_MinaroFootstepsBehaviour.h"
#include "game/behaviours/player/Design_1249_1249_PlayerCostume.h"
#include "game/behaviours/player/Design_12_12_Distortion.h"
#include "game/behaviours/player/Design_163_163_PlayerDeathInHole.h"
#include "game/behaviours/player/Design_16_16_DieinPit.h"
#include "game/behaviours/player/Design_19_19_CameraFollowPlayer.h"
#include "game/behaviours/player/Design_21_21_VirtualButton.h"
#include "game/behaviours/player/Design_22_22_RidePlatforms.h"
#include "game/behaviours/player/Design_268_268_PlayLevelMusic.h"
#include "game/behaviours/player/Design_289_289.h"
#include "game/behaviours/player/Design_329_329.h"
#include "game/behaviours/player/Design_370_370_8WayMovement.h"
#include "game/behaviours/player/Design_5_5_DieOnCollisionWithActorType.h"
#include "game/behaviours/player/Design_71_71_BouncePlayerAway.h"
#include "game/behaviours/player/Design_74_74_MobileControls.h"
#include "game/behaviours/player/Design_77_77_FollowTarget.h"
#include "game/behaviours/player/Design_78_78_FollowtheMouse.h"
#include "game/behaviours/player/Design_81_81.h"
#include "game/behaviours/player/Design_876_876.h"
#include "game/behaviours/player/Design_914_914.h"

namespace scripts {

// Adds thirty records in one call. A new class in this group needs both its header above and a
// line here, since nothing in this function finds classes by itself.
void registerPlayerExtrasClasses()
{
    auto& r = fw::Registry::get();
    r.add(Design_370_370_8WayMovement::staticClassInfo());
    r.add(Design_22_22_RidePlatforms::staticClassInfo());
    r.add(Design_1249_1249_PlayerCostume::staticClassInfo());
    r.add(Design_19_19_CameraFollowPlayer::staticClassInfo());
    // The shared camera base is abstract, because aim() has no body there, so only concrete
    // cameras are listed. Its fields still appear in this record, added by declareCamera.
    r.add(Design_876_876::staticClassInfo());
    r.add(Design_329_329::staticClassInfo());
    r.add(Design_289_289::staticClassInfo());
    // This record and the next two are built with declareTargetChase, which adds the inherited
    // chase attributes to each class separately.
    r.add(Design_77_77_FollowTarget::staticClassInfo());
    // Adds no attributes beyond the shared chase ones; it differs from the plain follower in its
    // set-up and goal point.
    r.add(Design_914_914::staticClassInfo());
    r.add(Design_81_81::staticClassInfo());
    // Derives from Chaser directly, so it uses declareChase and then adds its own Follow text.
    r.add(Design_78_78_FollowtheMouse::staticClassInfo());
    r.add(Design_16_16_DieinPit::staticClassInfo());
    r.add(Design_163_163_PlayerDeathInHole::staticClassInfo());
    r.add(Design_5_5_DieOnCollisionWithActorType::staticClassInfo());
    // An actor script, like most of the behaviours whose headers appear with it.
    r.add(Design_71_71_BouncePlayerAway::staticClassInfo());
    r.add(ActorEvents_2116::staticClassInfo());
    r.add(ActorEvents_1490::staticClassInfo());
    r.add(ActorEvents_110::staticClassInfo());
    r.add(ActorEvents_108::staticClassInfo());
    r.add(Design_11_11_AlwaysSimulate::staticClassInfo());
    r.add(Design_268_268_PlayLevelMusic::staticClassInfo());
    r.add(ActorEvents_771::staticClassInfo());
    // A scene script, unlike the followers above. The registry takes both kinds through the same
    // call, since each hands over a ClassInfo.
    r.add(Design_74_74_MobileControls::staticClassInfo());
    r.add(Design_21_21_VirtualButton::staticClassInfo());
    r.add(ActorEvents_271::staticClassInfo());
    r.add(Design_1238_1238_MinaroFootstepsBehaviour::staticClassInfo());
    r.add(Design_101_101_Dust::staticClassInfo());
    // The number pair 12_12 is also used by the Falling behaviour, registered with the core player
    // classes, so the full name is needed to tell them apart.
    r.add(Design_12_12_Distortion::staticClassInfo());
    r.add(ActorEvents_813::staticClassInfo());
    r.add(ActorEvents_2318::staticClassInfo());
}

} // namespace scripts
