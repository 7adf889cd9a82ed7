/*
 * Decides which looping animation the actor shows by keeping one current category and weighing
 * requests against it. A category stays current until a winning request replaces it or a clearing
 * block empties it, so a requester has to clear its own when its movement ends. The update step
 * supplies the default animation when no category is held, and it also notices the end of a
 * one-shot; until then _PlayingOneTime turns loop requests away.
 */
#include "game/behaviours/player/Design_18_18_AnimationManager.h"

#include "game/behaviours/player/PlayerMoves.h"

namespace scripts {



void Design_18_18_AnimationManager::init()
{
    addWhenUpdatedListener(nullptr, [this] { update(); });
}

void Design_18_18_AnimationManager::update()
{
    if (_PlayingOneTime) {
        if (actor->isAnimationPlaying()) return;
        set(_PlayingOneTime, false);
    }
    if (hasValue(_CurrentCategory)) return;
    actor->setAnimation(valueIsTrue(actor_value::FacingRight) ? _DefaultRightAnimation : _DefaultLeftAnimation);
}

void Design_18_18_AnimationManager::_customBlock_LoopAnim(const std::string& animation, const std::string& category)
{
    if (_PlayingOneTime) return;
    // With nothing current the request stands in for it, so both names match at the same entry and
    // it cannot be refused.
    if (!hasValue(_CurrentCategory)) set(_CurrentCategory, category);
    set(_CurrentIndex, false);
    set(_RequestedIndex, false);
    // The list's length is read anew for each entry; no list counts as an empty one.
    for (size_t i = 0; _CategoryHierarchy && i < _CategoryHierarchy->size(); ++i) {
        const fw::Dynamic entry = (*_CategoryHierarchy)[i];
        if (entry.isNull()) continue;
        const std::string text = entry.toString();
        if (text == category) set(_RequestedIndex, true);
        if (text == _CurrentCategory) set(_CurrentIndex, true);
        // The list runs from strongest to weakest, so meeting the current category first means the
        // request ranks lower. With "Jumping" current, "Running" is refused at the "Jumping"
        // entry; the other way round "Jumping" is met first and wins. A request missing from the
        // list loses to a listed category, while an unlisted current one gives way.
        if (_CurrentIndex && !_RequestedIndex) return;
    }
    actor->setAnimation(animation);
    set(_CurrentCategory, category);
}

// Ranks are not consulted: a one-shot replaces whatever shows, even another one-shot, and leaves
// the current category in place.
void Design_18_18_AnimationManager::_customBlock_PlayOnce(const std::string& animation)
{
    actor->setAnimation(animation);
    set(_PlayingOneTime, true);
}

// The two clearing blocks change the category without announcing it.
void Design_18_18_AnimationManager::_customBlock_ClearCat() { _CurrentCategory.clear(); }

// The name check lets a behaviour end its own category without disturbing another: clearing
// "Jumping" while "Falling" is current changes nothing.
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
    static const fw::ClassInfo info = declare<Self>("scripts.Design_18_18_AnimationManager")
                                          .attribute("Playing One Time?", BR_MEMBER(_PlayingOneTime))
                                          .attribute("Current Category", BR_MEMBER(_CurrentCategory))
                                          .attribute("Default Right Animation", BR_MEMBER(_DefaultRightAnimation))
                                          .attribute("Default Left Animation", BR_MEMBER(_DefaultLeftAnimation))
                                          .attribute("Category Hierarchy", BR_MEMBER(_CategoryHierarchy))
                                          .attribute("Current Index", BR_MEMBER(_CurrentIndex))
                                          .attribute("Requested Index", BR_MEMBER(_RequestedIndex))
                                          .method(BR_MEMBER(_customBlock_PlayOnce))
                                          .method(BR_MEMBER(_customBlock_LoopAnim))
                                          .method(BR_MEMBER(_customBlock_ClearCat))
                                          .method(BR_MEMBER(_customBlock_GetCat))
                                          .method(BR_MEMBER(_customBlock_CategorySameAs))
                                          .method(BR_MEMBER(_customBlock_ClearAnimCat))
                                          .build();
    return info;
}

} // namespace scripts
