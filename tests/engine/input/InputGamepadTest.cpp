/*
 * Checks how gamepad input becomes control state: axis, hat and button events are looked up by an
 * ID such as "0, +axis 1" and press or release the control mapped to it. The fixtures build on
 * each other: the first sends hand-made events to the stage, the next adds a temporary folder for
 * saved mappings, and the last feeds the stage from virtual SDL pads. Controls have to be defined
 * before a mapping can act on them. The tests also read Input's static maps and state lists
 * directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/input/Input.h"
#include "engine/input/JoystickButton.h"
#include "framework/rt/Serializer.h"
#include "framework/rt/Trace.h"
#include "framework/system/JoystickEvent.h"
#include "framework/system/SharedObject.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/framework/system/VirtualPad.h"

using brisane::Input;
namespace fs = std::filesystem;

namespace {

class InputGamepadTest : public InputFixture {
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        Input::enableJoystick();
    }
    // Builds one event of the given type; the axis list matters to axis moves, x and y to hat
    // moves, and the rest stay at their defaults.
    void send(const std::string& type, int device, int id, std::vector<double> axis = {}, double x = 0, double y = 0)
    {
        auto e = std::make_shared<fw::JoystickEvent>(type, device, id);
        e->axis = std::move(axis);
        e->x = x;
        e->y = y;
        stage->dispatchEvent(*e);
    }
    void axes(std::vector<double> values, int device = 0) { send("axisMove", device, 0, std::move(values)); }
    // Negative x is left and negative y is up, so (-1, -1) is the upper left diagonal.
    void hat(double x, double y, int device = 0) { send("hatMove", device, 0, {}, x, y); }
};

} // namespace

TEST_F(InputGamepadTest, AxisFlipReleasesBeforeItPresses)
{
    // Both ends of the axis drive one control: only release-then-press leaves it held.
    define("move", {70});
    Input::mapJoystickButton("0, +axis 1", "move");
    // Written straight into the map, because mapJoystickButton keeps one ID per control and a
    // second call would drop "0, +axis 1".
    Input::_joyControlMap->set("0, -axis 1", "move");
    axes({0, 0.5});
    EXPECT_TRUE(Input::check("move"));
    axes({0, -0.5});
    EXPECT_TRUE(Input::check("move"));
    // No update() runs between the two events, so the release is still on record although the
    // control is held again.
    EXPECT_TRUE(Input::released("move"));
    EXPECT_EQ(Input::_joyAxisState[0], (std::vector<int>{0, -1}));
    EXPECT_EQ(Input::_joyAxisPressure[0], (std::vector<double>{0, -0.5}));
}

// An axis has to go beyond the sensitivity to count as pressed; a value equal to it does not. With
// the default of 0.12, exactly 0.12 and -0.12 press nothing, while after lowering it to 0.05 a
// value of 0.06 does.
TEST_F(InputGamepadTest, DeadZoneIsStrict)
{
    define("right", {39});
    define("left", {37});
    Input::mapJoystickButton("0, +axis 0", "right");
    Input::mapJoystickButton("0, -axis 0", "left");
    axes({0.12, 0.5});
    EXPECT_FALSE(Input::check("right"));
    axes({-0.12});
    EXPECT_FALSE(Input::check("left"));
    Input::setJoySensitivity(0.05);
    axes({0.06});
    EXPECT_TRUE(Input::check("right"));
    axes({-0.06});
    EXPECT_FALSE(Input::check("right"));
    EXPECT_TRUE(Input::check("left"));
}

TEST_F(InputGamepadTest, HatMovesReleaseBeforeTheyPressOnEachAxis)
{
    define("h", {72});
    define("v", {86});
    // Two IDs share each control here, so these entries also go round mapJoystickButton.
    for (const char* id : {"0, left hat", "0, right hat"}) Input::_joyControlMap->set(id, "h");
    for (const char* id : {"0, up hat", "0, down hat"}) Input::_joyControlMap->set(id, "v");
    hat(-1, -1);
    // Both axes jump from one end to the other in a single event. If the press came before the
    // release on an axis, its control would end up not held.
    hat(1, 1);
    EXPECT_TRUE(Input::check("h"));
    EXPECT_TRUE(Input::check("v"));
    EXPECT_EQ(Input::_joyHatState[0], (std::array<int, 2>{1, 1}));
    hat(0, 0);
    EXPECT_FALSE(Input::check("h"));
    EXPECT_FALSE(Input::check("v"));
    hat(std::nan(""), 7); // not a number is centred; beyond the ends is the end
    EXPECT_EQ(Input::_joyHatState[0], (std::array<int, 2>{0, 1}));
}

// The ID "1, 3" is device 1, button 3. A button has no range, so its pressure is 1 while held and
// 0 otherwise.
TEST_F(InputGamepadTest, ButtonsPressMappedControlsAndGiveFullPressure)
{
    define("action1", {90});
    Input::mapJoystickButton("1, 3", "action1");
    send("buttonDown", 1, 3);
    EXPECT_TRUE(Input::pressed("action1"));
    EXPECT_EQ(Input::getButtonPressure("action1"), 1);
    EXPECT_TRUE(Input::_joyButtonState[1][3]);
    send("buttonUp", 1, 3);
    EXPECT_FALSE(Input::check("action1"));
    EXPECT_EQ(Input::getButtonPressure("action1"), 0);

    // Stray button numbers are pressed but not kept in the state list.
    send("buttonDown", 1, -4);
    send("buttonDown", 1, 1 << 30);
    // Button 3 made the list four long, and neither stray number changed that: -4 has no slot, and
    // 1 << 30 would need a huge list.
    EXPECT_EQ(Input::_joyButtonState[1].size(), 4u);
    // A mapping to a control that is not defined does nothing.
    Input::mapJoystickButton("1, 5", "nosuch");
    send("buttonDown", 1, 5);
    // The single press counted is that of action1 above; the stray buttons and the undefined
    // control add none.
    EXPECT_EQ(Input::_pressNum, 1);
}

// Pressure is the size of the axis value without its sign, so -0.8 gives 0.8. Hats and keys give a
// full 1, and a control nobody defined gives 0.
TEST_F(InputGamepadTest, PressureOfAxesHatsAndKeys)
{
    define("left", {37});
    define("up", {38});
    define("keyOnly", {75});
    Input::mapJoystickButton("0, -axis 2", "left");
    Input::mapJoystickButton("0, up hat", "up");
    EXPECT_EQ(Input::getButtonPressure("left"), 0); // device not ready yet
    axes({0, 0, -0.8});
    EXPECT_DOUBLE_EQ(Input::getButtonPressure("left"), 0.8);
    hat(0, -1);
    EXPECT_EQ(Input::getButtonPressure("up"), 1);
    keyDown(75);
    EXPECT_EQ(Input::getButtonPressure("keyOnly"), 1);
    EXPECT_EQ(Input::getButtonPressure("unknown"), 0);
}

// Two maps have to agree: _joyControlMap leads from ID to control, _controlButtonMap from control
// to its buttons. A new mapping replaces both the control's former ID and the ID's former control.
TEST_F(InputGamepadTest, MappingKeepsOneIDPerControl)
{
    define("action1", {90});
    define("up", {38});
    Input::mapJoystickButton("0, 5", "action1");
    // Moves action1 from button 5 to button 3, so the entry for "0, 5" has to go.
    Input::mapJoystickButton("0, 3", "action1");
    EXPECT_FALSE(Input::_joyControlMap->exists("0, 5"));
    ASSERT_EQ(Input::_controlButtonMap["action1"].size(), 1u);
    EXPECT_EQ(Input::_controlButtonMap["action1"][0]->id, "0, 3");

    // Button 3 now belongs to "up". The list of action1 stays in the map but is empty, and one ID
    // remains in total.
    Input::mapJoystickButton("0, 3", "up");
    EXPECT_TRUE(Input::_controlButtonMap["action1"].empty());
    EXPECT_EQ(Input::_joyControlMap->get("0, 3").asString(), "up");
    EXPECT_EQ(Input::_joyControlMap->size(), 1u);

    // Clearing also puts the sensitivity back to its default of 0.12.
    Input::clearJoystickConfig();
    EXPECT_EQ(Input::_joyControlMap->size(), 0u);
    EXPECT_TRUE(Input::_controlButtonMap.empty());
    EXPECT_EQ(Input::joySensitivity, 0.12);
}

// ---- mapping files -----------------------------------------------------------

namespace {

// Gives each test its own storage folder with a random number in the name, so that runs side by
// side do not meet each other's files. The two controls are defined up front because loading drops
// entries for undefined ones.
class MappingFileTest : public InputGamepadTest {
protected:
    fs::path dir;

    void SetUp() override
    {
        InputGamepadTest::SetUp();
        dir = fs::temp_directory_path() / ("yorvane-pad-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        fw::SharedObject::setStorageFolder(dir.string());
        define("up", {38});
        define("jump", {32});
    }
    void TearDown() override
    {
        // The storage folder setting is put back before the folder itself is deleted, so it does
        // not go on naming a folder that is gone.
        fw::SharedObject::setStorageFolder("");
        fs::remove_all(dir);
        InputGamepadTest::TearDown();
    }
    void writeFile(const std::string& name, const std::string& text)
    {
        // The name has to match the one Input builds for a configuration, "_jc-" in front and
        // ".sol" behind. The stream is a temporary, so the file is closed and complete when the
        // statement ends.
        std::ofstream(dir / ("_jc-" + name + ".sol"), std::ios::binary) << text;
    }
    // Serializes the fields as one anonymous object, which lets a test write contents that saving
    // would not produce.
    void writeData(const std::string& name, std::initializer_list<std::pair<std::string, fw::Dynamic>> fields)
    {
        writeFile(name, fw::Serializer::run(fw::Dynamic(fw::newAnon(fields))));
    }
};

fw::StringMapPtr mapOf(std::initializer_list<std::pair<std::string, fw::Dynamic>> entries)
{
    auto m = fw::newStringMap();
    for (auto& [k, v] : entries) m->set(k, v);
    return m;
}

} // namespace

TEST_F(MappingFileTest, SaveAndLoadRoundTrip)
{
    Input::mapJoystickButton("0, up hat", "up");
    Input::mapJoystickButton("1, 2", "jump");
    Input::setJoySensitivity(0.3);
    Input::saveJoystickConfig("Player_1");
    EXPECT_TRUE(fs::exists(dir / "_jc-Player_1.sol"));
    EXPECT_EQ(Input::joyData, nullptr);

    // Empties the mappings and resets the sensitivity, so what is checked next can only come from
    // the file. The control definitions survive this, which the load relies on.
    Input::clearJoystickConfig();
    Input::loadJoystickConfig("Player_1");
    EXPECT_EQ(Input::joyData, nullptr);
    EXPECT_EQ(Input::joySensitivity, 0.3);
    EXPECT_EQ(Input::_joyControlMap->keys(), (std::vector<std::string>{"0, up hat", "1, 2"}));
    ASSERT_EQ(Input::_controlButtonMap["up"].size(), 1u);
    EXPECT_EQ(Input::_controlButtonMap["up"][0]->a, (std::vector<int>{0, 1, 1, -1}));

    // A missing file changes nothing.
    Input::setJoySensitivity(0.2);
    Input::loadJoystickConfig("other");
    EXPECT_EQ(Input::joySensitivity, 0.2);
    EXPECT_EQ(Input::_joyControlMap->size(), 2u);
}

// Saving and loading both go by a name that becomes part of a path, so slashes, double dots,
// spaces and line breaks are refused with a trace. No file appears and the mapping in memory
// stays.
TEST_F(MappingFileTest, NamesThatCannotBeFileNamesAreRefused)
{
    Input::mapJoystickButton("0, 1", "jump");
    for (const char* name : {"../evil", "a/b", "x..y", "sp ace", "nul\n"}) {
        fw::TraceCapture traces;
        Input::saveJoystickConfig(name);
        Input::loadJoystickConfig(name);
        EXPECT_TRUE(traces.contains("Invalid gamepad configuration name")) << name;
    }
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_FALSE(fs::exists(dir.parent_path() / "evil.sol"));
    EXPECT_EQ(Input::_joyControlMap->size(), 1u);
}

// Entries are judged one by one: a number, a null and an undefined control are each left out,
// while the two good entries and the sensitivity still load.
TEST_F(MappingFileTest, LoadedEntriesAreTypeCheckedAndUndefinedControlsDropped)
{
    writeData("mixed", {{"_joyControlMap", mapOf({{"0, 1", "jump"},
                                                  {"0, 2", 7},
                                                  {"0, 3", "nosuch"},
                                                  {"0, 4", fw::Dynamic()},
                                                  {"0, up hat", "up"}})},
                        {"joySensitivity", 0.25}});
    Input::loadJoystickConfig("mixed");
    EXPECT_EQ(Input::_joyControlMap->keys(), (std::vector<std::string>{"0, 1", "0, up hat"}));
    EXPECT_EQ(Input::_controlButtonMap.size(), 2u);
    EXPECT_EQ(Input::joySensitivity, 0.25);

    // The dropped ids press nothing.
    send("buttonDown", 0, 2);
    send("buttonDown", 0, 3);
    EXPECT_EQ(Input::_pressNum, 0);
    send("buttonDown", 0, 1);
    EXPECT_TRUE(Input::pressed("jump"));
}

// A file is taken whole or not at all. "notMap" carries a usable sensitivity of 0.1 but 0.2 stays,
// and "negSens" carries a usable map but "0, 2" is not added. Each case must also leave a trace
// and no loaded data behind.
TEST_F(MappingFileTest, HostileFilesChangeNothing)
{
    Input::mapJoystickButton("0, 1", "jump");
    Input::setJoySensitivity(0.2);
    const struct {
        const char* name;
        std::string text;
    } files[] = {
        {"notMap", fw::Serializer::run(fw::Dynamic(fw::newAnon({{"_joyControlMap", 5}, {"joySensitivity", 0.1}})))},
        {"list", fw::Serializer::run(fw::Dynamic(fw::newAnon({{"_joyControlMap", fw::newArray({1})}})))},
        {"noMap", fw::Serializer::run(fw::Dynamic(fw::newAnon({{"joySensitivity", 0.1}})))},
        {"textSens", fw::Serializer::run(fw::Dynamic(fw::newAnon({{"_joyControlMap", mapOf({{"0, 2", "up"}})},
                                                                  {"joySensitivity", "x"}})))},
        {"negSens", fw::Serializer::run(fw::Dynamic(fw::newAnon({{"_joyControlMap", mapOf({{"0, 2", "up"}})},
                                                                 {"joySensitivity", -1}})))},
        {"nanSens", fw::Serializer::run(fw::Dynamic(fw::newAnon({{"_joyControlMap", mapOf({{"0, 2", "up"}})},
                                                                 {"joySensitivity", std::nan("")}})))},
        {"garbage", "y3:abcooo"},
        {"array", "ai1h"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        writeFile(f.name, f.text);
        fw::TraceCapture traces;
        Input::loadJoystickConfig(f.name);
        EXPECT_FALSE(traces.lines().empty());
        EXPECT_EQ(Input::_joyControlMap->keys(), (std::vector<std::string>{"0, 1"}));
        EXPECT_EQ(Input::joySensitivity, 0.2);
        EXPECT_EQ(Input::joyData, nullptr);
    }
}

// An absent sensitivity is accepted as 0 and the map still loads, unlike one that is present but
// is text, negative or not a number.
TEST_F(MappingFileTest, MissingSensitivityReadsAsZero)
{
    writeData("noSens", {{"_joyControlMap", mapOf({{"0, 2", "up"}})}});
    Input::loadJoystickConfig("noSens");
    EXPECT_EQ(Input::joySensitivity, 0);
    EXPECT_EQ(Input::_joyControlMap->size(), 1u);
}

// ---- real pads through SDL ------------------------------------------------------

namespace {

// Runs the same controls from virtual SDL joysticks. The dummy video driver lets SDL work without
// a display and is set before the pads are made in SetUp.
class InputPadTest : public InputGamepadTest {
protected:
    ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    std::unique_ptr<VirtualPads> pads;

    void SetUp() override
    {
        InputGamepadTest::SetUp();
        pads = std::make_unique<VirtualPads>(*stage);
        // Skipping in SetUp leaves out the test body, but TearDown still runs.
        if (!pads->ok()) GTEST_SKIP() << "no SDL joystick support: " << SDL_GetError();
    }
    void TearDown() override
    {
        // The pads were built on the fixture's stage, so they go before the base tears its state
        // down.
        pads.reset();
        InputGamepadTest::TearDown();
    }
};

} // namespace

// Values set on the virtual pad reach Input only when pump() turns SDL's events into stage events,
// so each change is pumped before it is checked.
TEST_F(InputPadTest, VirtualPadDrivesControls)
{
    define("down", {40});
    define("up", {38});
    define("h", {72});
    define("v", {86});
    define("fire", {32});
    Input::mapJoystickButton("0, +axis 1", "down");
    Input::mapJoystickButton("0, -axis 1", "up");
    for (const char* id : {"0, left hat", "0, right hat"}) Input::_joyControlMap->set(id, "h");
    for (const char* id : {"0, up hat", "0, down hat"}) Input::_joyControlMap->set(id, "v");
    Input::mapJoystickButton("0, 0", "fire");
    SDL_Joystick* pad = pads->attach();
    ASSERT_NE(pad, nullptr);

    // Dead zone: 3900 / 32767 is under 0.12, 4000 / 32767 over it.
    SDL_JoystickSetVirtualAxis(pad, 1, 3900);
    pads->pump();
    EXPECT_FALSE(Input::check("down"));
    SDL_JoystickSetVirtualAxis(pad, 1, 4000);
    pads->pump();
    EXPECT_TRUE(Input::check("down"));

    // Flip to the other end in one event.
    Input::update();
    SDL_JoystickSetVirtualAxis(pad, 1, -20000);
    pads->pump();
    EXPECT_TRUE(Input::released("down"));
    EXPECT_TRUE(Input::pressed("up"));
    // SDL gives axes as 16-bit numbers, scaled here by 32767: -20000 becomes a pressure of about
    // 0.61.
    EXPECT_NEAR(Input::getButtonPressure("up"), 20000.0 / 32767, 1e-9);

    // A diagonal d-pad move is one hat event: release before press on each axis.
    VirtualPads::dpad(pad, -1, -1);
    pads->pump();
    VirtualPads::dpad(pad, 1, 1);
    pads->pump();
    EXPECT_TRUE(Input::check("h"));
    EXPECT_TRUE(Input::check("v"));

    SDL_JoystickSetVirtualButton(pad, 0, 1);
    pads->pump();
    EXPECT_TRUE(Input::check("fire"));

    // Unplugging releases everything the pad held.
    pads->detach(pad);
    // All four are still held at this point: the axis rests at -20000, the hat at (1, 1) and
    // button 0 is down.
    for (const char* control : {"fire", "up", "h", "v"}) EXPECT_FALSE(Input::check(control)) << control;
}
