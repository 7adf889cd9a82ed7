#pragma once
// The Festival ("Festival", scene 84), the walk before the credits. The
// character (actor 2) walks right under the camera along a street of the
// game's creatures; each of 44 carries its name label at screen height 190,
// and a few perform as the walk brings them across the screen. Every second
// a short-lived effect actor appears near the top around the character. The
// tune plays once; entering region 0 fades it and then the scene to the
// credits (scene 98).

#include <string>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class G;
}

namespace scripts {

class SceneEvents_84 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_84, brisane::SceneScript)
public:
    static constexpr int WALKER = 2, EXIT_REGION = 0, CREDITS_SCENE = 98;
    static constexpr int EFFECT_TYPE = 2349;
    static constexpr double LABEL_Y = 190;

    std::string _Name;

    void init() override;
    void forwardMessage(const std::string& message) override;

    struct Label {
        int actor;
        const char* text;
        double offset; // from the actor's screen x; below 0: its centre
    };
    static const std::vector<Label>& labels();

private:
    void leaveAtExit(const std::shared_ptr<brisane::Actor>& entering);
    void spawnFestivalEffect();
    void walkAndFollow();
    void dropAshiaraiYashiki();
    void shakeJinmenju();
    void drawNameLabels(brisane::G& g);
    void animateParade();
};

} // namespace scripts
