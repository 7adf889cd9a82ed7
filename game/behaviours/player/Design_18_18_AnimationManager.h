#pragma once
// Animation manager: the movement behaviours request the player's looping
// animation under a category; a request wins when its category ranks at
// least as high as the current one in "Category Hierarchy". With no
// category current, the default animation of the facing side shows; a
// one-shot animation shuts every looping request out until it ends.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_18_18_AnimationManager : public brisane::ActorScript {
    SCRIPT_CLASS(Design_18_18_AnimationManager, brisane::ActorScript)
public:
    bool _PlayingOneTime = false;
    std::string _CurrentCategory;
    std::string _DefaultRightAnimation, _DefaultLeftAnimation;
    fw::ArrayPtr _CategoryHierarchy = fw::newArray({"Ground Pounding", "Ducking", "Wall Sliding", "Falling",
                                                    "Wall Jumping", "Air Jumping", "Jumping", "Running", "Walking"});
    bool _CurrentIndex = false;
    bool _RequestedIndex = false;

    void init() override;

    void _customBlock_PlayOnce(const std::string& animation);
    void _customBlock_LoopAnim(const std::string& animation, const std::string& category);
    void _customBlock_ClearCat();
    std::string _customBlock_GetCat();
    bool _customBlock_CategorySameAs(const std::string& category);
    void _customBlock_ClearAnimCat(const std::string& category);

private:
    void update();
};

} // namespace scripts
