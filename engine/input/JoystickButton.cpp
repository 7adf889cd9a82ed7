/*
 * Turns the id text of a gamepad control into numbers and makes the class usable by name at run
 * time. fromID keeps the text in `id` and splits it into `a`; the kind found in the text decides
 * how many numbers follow. Equality compares `id`, so a change to `a` alone does not make two
 * objects differ. The static constants are plain variables that named access can change, while
 * parsing uses the fixed k values.
 */
#include "engine/input/JoystickButton.h"

#include "framework/rt/Reflect.h"

namespace brisane {

int JoystickButton::DEVICE = 0, JoystickButton::TYPE = 1;
int JoystickButton::UP = 0, JoystickButton::DOWN = 1, JoystickButton::LEFT = 2, JoystickButton::RIGHT = 3;
int JoystickButton::AXIS = 0, JoystickButton::HAT = 1, JoystickButton::BUTTON = 2, JoystickButton::BALL = 3;

const fw::ClassInfo& JoystickButton::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        // `a` is a vector of int, so it is left out of the builder chain and added below with
        // accessors that convert it.
        fw::ClassInfo ci = fw::ClassBuilder<JoystickButton>("com.brisane.JoystickButton", &fw::Object::staticClassInfo())
                               .ctor()
                               .field("id", &JoystickButton::id)
                               .method("equals", &JoystickButton::equals)
                               .staticMethod("fromID", &JoystickButton::fromID)
                               .staticField("DEVICE", &DEVICE)
                               .staticField("TYPE", &TYPE)
                               .staticField("UP", &UP)
                               .staticField("DOWN", &DOWN)
                               .staticField("LEFT", &LEFT)
                               .staticField("RIGHT", &RIGHT)
                               .staticField("AXIS", &AXIS)
                               .staticField("HAT", &HAT)
                               .staticField("BUTTON", &BUTTON)
                               .staticField("BALL", &BALL)
                               .build();
        fw::FieldInfo a;
        // Hands out a freshly filled list, so editing that list leaves the object as it was; to
        // change `a`, the list must be set again.
        a.get = [](fw::Object& o) {
            auto list = fw::newArray();
            for (int v : static_cast<JoystickButton&>(o).a) list->push_back(v);
            return fw::Dynamic(list);
        };
        a.set = [](fw::Object& o, const fw::Dynamic& v) {
            auto& out = static_cast<JoystickButton&>(o).a;
            out.clear();
            // The clear comes first, so setting null leaves an empty `a`, for which device() gives
            // 0 and kind() gives -1.
            if (v.isNull()) return;
            for (auto& e : *v.asArray()) out.push_back(e.toInt());
        };
        ci.addField("a", std::move(a));
        return ci;
    }();
    return info;
}

namespace {
// The number before the first ",", or in the whole text when there is none.
int beforeComma(const std::string& s) { return fw::parseInt(s.substr(0, s.find(','))); }

// The number after the last blank, or the whole text when there is none.
int afterLastBlank(const std::string& s)
{
    // For "0, 3" the last blank is at 2, so the text parsed is "3".
    size_t at = s.rfind(' ');
    return fw::parseInt(at == std::string::npos ? s : s.substr(at + 1));
}
} // namespace

std::shared_ptr<JoystickButton> JoystickButton::fromID(const std::string& id)
{
    auto b = std::make_shared<JoystickButton>();
    b->id = id;
    int device = beforeComma(id);
    size_t axisAt = id.find("axis");
    if (axisAt != std::string::npos) {
        // The sign is the character just before "axis": "0, +axis 1" gives {0, 0, 1, 1}. Any other
        // character, or none, counts as negative.
        int dir = axisAt > 0 && id[axisAt - 1] == '+' ? 1 : -1;
        b->a = {device, kAxis, afterLastBlank(id), dir};
    } else if (id.find("hat") != std::string::npos) {
        // The second blank-separated piece names the direction.
        std::string word;
        size_t first = id.find(' ');
        // For "0, up hat" the blanks are at 2 and 5, which cuts out "up". Without a second blank
        // the count becomes huge and substr stops at the end of the text.
        if (first != std::string::npos) word = id.substr(first + 1, id.find(' ', first + 1) - first - 1);
        // A word that matches no direction keeps axis 0 and direction 0.
        int hatAxis = 0, dir = 0;
        if (word == "up") hatAxis = 1, dir = -1;
        else if (word == "down") hatAxis = 1, dir = 1;
        else if (word == "right") dir = 1;
        else if (word == "left") dir = -1;
        b->a = {device, kHat, hatAxis, dir};
    } else {
        b->a = {device, kButton, afterLastBlank(id)};
    }
    return b;
}

} // namespace brisane
