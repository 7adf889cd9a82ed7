#include "game/behaviours/player/Design_18_18_AnimationManager.h"

#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {

using player::announce;

Design_18_18_AnimationManager::Design_18_18_AnimationManager(brisane::Actor* actor) : ActorScript(actor)
{
    const char* pairs[][2] = {
        {"Actor", "actor"},
        {"Playing One Time?", "_PlayingOneTime"},
        {"Current Category", "_CurrentCategory"},
        {"Default Right Animation", "_DefaultRightAnimation"},
        {"Default Left Animation", "_DefaultLeftAnimation"},
        {"Category Hierarchy", "_CategoryHierarchy"},
        {"Current Index", "_CurrentIndex"},
        {"Requested Index", "_RequestedIndex"},
    };
    for (const auto& p : pairs) nameMap->set(p[0], p[1]);
}

void Design_18_18_AnimationManager::init()
{
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) { update(); }));
}

void Design_18_18_AnimationManager::update()
{
    if (_PlayingOneTime) {
        if (actor->isAnimationPlaying()) return;
        announce(*this, _PlayingOneTime, "_PlayingOneTime", false);
    }
    if (hasValue(_CurrentCategory)) return;
    actor->setAnimation(player::actorFlag(*actor, "Facing Right?") ? _DefaultRightAnimation : _DefaultLeftAnimation);
}

void Design_18_18_AnimationManager::_customBlock_LoopAnim(const std::string& animation, const std::string& category)
{
    if (_PlayingOneTime) return;
    if (!hasValue(_CurrentCategory)) announce(*this, _CurrentCategory, "_CurrentCategory", category);
    announce(*this, _CurrentIndex, "_CurrentIndex", false);
    announce(*this, _RequestedIndex, "_RequestedIndex", false);
    // The list's length is read anew for each entry; no list counts as an empty one.
    for (size_t i = 0; _CategoryHierarchy && i < _CategoryHierarchy->size(); ++i) {
        const fw::Dynamic entry = (*_CategoryHierarchy)[i];
        if (entry.isNull()) continue;
        const std::string text = entry.toString();
        if (text == category) announce(*this, _RequestedIndex, "_RequestedIndex", true);
        if (text == _CurrentCategory) announce(*this, _CurrentIndex, "_CurrentIndex", true);
        if (_CurrentIndex && !_RequestedIndex) return;
    }
    actor->setAnimation(animation);
    announce(*this, _CurrentCategory, "_CurrentCategory", category);
}

void Design_18_18_AnimationManager::_customBlock_PlayOnce(const std::string& animation)
{
    actor->setAnimation(animation);
    announce(*this, _PlayingOneTime, "_PlayingOneTime", true);
}

// The two clearing blocks change the category without announcing it.
void Design_18_18_AnimationManager::_customBlock_ClearCat() { _CurrentCategory.clear(); }

void Design_18_18_AnimationManager::_customBlock_ClearAnimCat(const std::string& category)
{
    if (category == _CurrentCategory) _CurrentCategory.clear();
}

std::string Design_18_18_AnimationManager::_customBlock_GetCat() { return _CurrentCategory; }

bool Design_18_18_AnimationManager::_customBlock_CategorySameAs(const std::string& category)
{
    return category == _CurrentCategory;
}

const fw::ClassInfo& Design_18_18_AnimationManager::staticClassInfo()
{
    using C = Design_18_18_AnimationManager;
    static const fw::ClassInfo info = declare<C>("scripts.Design_18_18_AnimationManager")
                                          .field("_PlayingOneTime", &C::_PlayingOneTime)
                                          .field("_CurrentCategory", &C::_CurrentCategory)
                                          .field("_DefaultRightAnimation", &C::_DefaultRightAnimation)
                                          .field("_DefaultLeftAnimation", &C::_DefaultLeftAnimation)
                                          .field("_CategoryHierarchy", &C::_CategoryHierarchy)
                                          .field("_CurrentIndex", &C::_CurrentIndex)
                                          .field("_RequestedIndex", &C::_RequestedIndex)
                                          .method("_customBlock_PlayOnce", &C::_customBlock_PlayOnce)
                                          .method("_customBlock_LoopAnim", &C::_customBlock_LoopAnim)
                                          .method("_customBlock_ClearCat", &C::_customBlock_ClearCat)
                                          .method("_customBlock_GetCat", &C::_customBlock_GetCat)
                                          .method("_customBlock_CategorySameAs", &C::_customBlock_CategorySameAs)
                                          .method("_customBlock_ClearAnimCat", &C::_customBlock_ClearAnimCat)
                                          .build();
    return info;
}

} // namespace scripts
