/*
 * Holds the data by which progress reshapes the map, with the functions that apply a move and pick
 * a reveal. The layout table is replayed at each map start for the flags already earned, while the
 * reveal table describes the change that earns a flag. Both address the scene's placed actors by
 * number, so a piece changed in one table usually has an entry in the other. The tables are static
 * and handed out as spans, so callers may keep pointers to their rows.
 */
#include "game/scenes/map/MapPieces.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts::map {

namespace {

using A = Move::Axis;
using T = Move::To;
using K = RevealAction::Kind;

// In these builders the axis comes first and the target second: xH(32) sets the x of actor 32 to
// the scene's height. Axis and measure are independent, and the other axis keeps its value.
Move xW(int n) { return {n, A::X, T::SceneWidth}; }
Move xH(int n) { return {n, A::X, T::SceneHeight}; }
Move yW(int n) { return {n, A::Y, T::SceneWidth}; }
Move yH(int n) { return {n, A::Y, T::SceneHeight}; }
Move xAt(int n, double x) { return {n, A::X, T::Fixed, x}; }

// Equal to the 2 s between reveal steps, so a fade begun in one step is due to end as the next
// step starts.
constexpr double kFadeSeconds = 2.0;

RevealAction sound(int id) { return {K::Sound, id}; }
RevealAction shake() { return {K::Shake}; }
RevealAction fade(int n, double alpha) { return {K::Fade, n, alpha, kFadeSeconds}; }
// A fade to alpha 0, by default over 0 seconds. Run ahead of the steps, hide(56) lets a later
// fade(56, 1) bring the piece in from nothing.
RevealAction hide(int n, double seconds = 0) { return {K::Fade, n, 0, seconds}; }
RevealAction camera(int n) { return {K::Camera, n}; }
RevealAction followOn() { return {K::FollowOn}; }
// The aggregate is filled by position, so the three zeros stand in for id, value and seconds,
// which a shift does not use.
RevealAction shift(Move m) { return {K::Shift, 0, 0, 0, m}; }

constexpr int kBig = 2236, kOpen = 2237, kLast = 2238; // the reveal sounds

} // namespace

void apply(const Move& move)
{
    // The number is looked up on every call, and an actor that is not in the scene turns the move
    // into a no-op.
    const auto piece = brisane::Script::getActor(move.actor);
    if (!piece) return;
    // The scene's size is read at the moment of the move, so the tables need no pixel values for
    // it. The result is an absolute position, so repeating a move is harmless: the Field 02 and
    // Forest 01 rows both put actor 56 at x 540.
    const double v = move.to == T::SceneWidth    ? brisane::Script::getSceneWidth()
                     : move.to == T::SceneHeight ? brisane::Script::getSceneHeight()
                                                 : move.value;
    if (move.axis == A::X)
        piece->setX(v);
    else
        piece->setY(v);
}

std::span<const LayoutRow> layoutRows()
{
    // Row order matters where rows share an actor and an axis, since the later one wins: with "Sea
    // 02 Beat" and "Town 01 Beat" both earned, actor 60 gets y = scene width, then y = scene
    // height. Moves on different axes add up instead, as for actor 106 in "Cave 01 RIGHT" (x) and
    // "Volcano 02 Beat" (y).
    static const std::vector<LayoutRow> table = {
        {"Field 01 Beat", {xW(6), xW(5), xW(49), xW(89), xW(88), xW(58)}},
        {"Field 02 Beat", {xW(12), xW(40), xAt(56, 540), xAt(57, 540), xAt(90, 620)}},
        {"Field 02 SECRET", {xW(10), xW(109)}},
        {"Forest 01 Beat", {xW(7), xW(9), xW(81), xW(12), xAt(56, 540), xAt(57, 540)}},
        {"Forest 01 SECRET", {xW(8), xW(82), xW(83)}},
        {"Forest 02 Beat", {xW(17), xW(16), xW(39), xW(80)}},
        {"Forest 03 Beat", {xW(51), xW(63)}},
        {"Sea 01 Beat", {xW(22), xAt(91, 810)}},
        {"Sea 02 Beat", {xW(23), xW(27), yW(100), yW(60)}},
        {"Cave 01 LEFT", {xH(32), xH(108)}},
        {"Cave 01 RIGHT", {yW(32), xH(106)}},
        {"Cave 01 SECRET", {xH(33), xH(32), xH(107)}},
        {"Cave 02 Beat", {yH(20), yH(86), yH(87)}},
        {"Cave 02 SECRET", {yH(18), yH(85), yH(84)}},
        {"Town 01 Beat", {yH(27), yH(29), yH(59), yH(60)}},
        {"Town 01 SECRET", {xW(48), yH(28), xAt(55, 630), xW(19), xW(110)}},
        {"Town 02 Beat", {yH(44), yH(26), xAt(53, 750), yH(99)}},
        {"Volcano 01 Beat", {yH(31), yH(103), yH(108)}},
        {"Volcano 02 Beat", {yH(37), yH(104), yH(106)}},
        {"Mountain 01 Beat", {yH(35), xAt(102, 571)}},
        {"Mountain 02 Beat", {yH(36), yH(105)}},
        {"Boss 01 Beat", {yH(41), yW(43), xAt(54, 870)}},
        {"Boss 02 Beat", {yH(21), xAt(101, 559)}},
        {"Boss 03 Beat", {yH(30)}},
    };
    return table;
}

std::span<const ReturnPosition> returnPositions()
{
    // Each name has to equal the previousScene string of a row in squareEntries, case included: it
    // is "Cave 01 Left" here, although the flag is "Cave 01 LEFT". These rows hold no vectors, so
    // this table can be constexpr, unlike the other two.
    static constexpr ReturnPosition table[] = {
        {"Prologue", 295, 990},      {"House 01", 225, 885},      {"House 02", 285, 595},
        {"Field 01", 405, 885},      {"Field 02", 525, 885},      {"Forest 01", 405, 765},
        {"Forest 02", 170, 645},     {"Forest 03", 405, 645},     {"Cave 01 Left", 765, 330},
        {"Cave 01 Right", 815, 280}, {"Cave 02", 405, 510},       {"Sea 01", 765, 1005},
        {"Sea 02", 885, 765},        {"Town 01", 645, 645},       {"Town 02", 765, 765},
        {"Town 03", 645, 765},       {"Volcano 01", 885, 165},    {"Volcano 02", 765, 405},
        {"Mountain 01", 525, 270},   {"Mountain 02", 645, 150},   {"Boss 01", 765, 885},
        {"Boss 02", 525, 405},       {"Boss 03", 1005, 405},      {"Boss 04", 645, 15},
        {"Record Store", 885, 645},  {"Item Store", 415, 1040},   {"Hint", 285, 765},
        {"Garden", 320, 885},        {"Secret Shop", 170, 690},
    };
    return table;
}

std::span<const Reveal> reveals()
{
    // The values follow the field order of Reveal. For "Field 01 CUT" the first step comes 1000 ms
    // after the start, the second at 3000 ms, and the last step, which pushes "Field 01 Beat", at
    // 5000 ms. Where two rows share a key, the one with an unlessFlag has to stand first, because
    // revealFor takes the first that fits. A piece that is only faded out keeps its position until
    // a later map start, when the flag's layout row moves it.
    static const std::vector<Reveal> table = {
        {"Field 01 CUT", nullptr, true, {}, {camera(89)}, 1000,
         {{sound(kOpen), fade(88, 0), fade(89, 0), shift(xW(6)), shift(xW(5)), shift(xW(49))},
          {camera(5), sound(kLast), fade(58, 0)}},
         "Field 01 Beat", {}},
        {"Field 02 CUT", "Forest 01 Beat", true, {}, {camera(12), hide(56), hide(57), hide(90)}, 1000,
         {{sound(kOpen), shake(), fade(56, 1), shift(xAt(56, 540)), fade(57, 1), shift(xAt(57, 540)), shift(xW(12))},
          {camera(40), shift(xW(40)), sound(kLast), fade(90, 1), shift(xAt(90, 620))}},
         "Field 02 Beat", {}},
        {"Field 02 CUT", nullptr, true, {}, {camera(40), hide(90)}, 1000,
         {{sound(kOpen), shake(), fade(90, 1), shift(xAt(90, 620))}},
         "Field 02 Beat", {xW(40)}},
        {"Field 02 SECRET CUT", nullptr, true, {}, {camera(109)}, 1000,
         {{sound(kBig), shake(), fade(109, 0), shift(xW(10))}},
         "Field 02 SECRET", {}},
        {"Forest 01 CUT", "Field 02 Beat", true, {}, {camera(12), hide(56), hide(57)}, 1000,
         {{sound(kOpen), shake(), fade(56, 1), shift(xAt(56, 540)), fade(57, 1), shift(xAt(57, 540)), shift(xW(12))},
          {followOn(), shift(xW(7)), shift(xW(9)), sound(kLast), fade(81, 0)}},
         "Forest 01 Beat", {}},
        {"Forest 01 CUT", nullptr, true, {}, {followOn()}, 1000,
         {{sound(kOpen), shake(), shift(xW(7)), shift(xW(9)), fade(81, 0)}},
         "Forest 01 Beat", {}},
        {"Forest 01 SECRET CUT", nullptr, false, {}, {}, 1000,
         {{sound(kBig), shake(), fade(82, 0), fade(83, 0), shift(xW(8))}},
         "Forest 01 SECRET", {}},
        {"Forest 03 CUT", nullptr, false, {}, {}, 1000,
         {{sound(kOpen), shake(), fade(63, 0), shift(xW(51))}},
         "Forest 03 Beat", {}},
        {"Forest 02 CUT", nullptr, false, {}, {}, 1000,
         {{sound(kOpen), shake(), fade(80, 0), shift(xW(17)), shift(xW(16)), shift(xW(39))}},
         "Forest 02 Beat", {}},
        {"Sea 01 CUT", nullptr, false, {hide(91, 0.1)}, {}, 1000,
         {{sound(kBig), shake(), shift(xW(22)), shift(xAt(91, 810)), fade(91, 1)}},
         "Sea 01 Beat", {}},
        {"Sea 02 CUT", nullptr, false, {}, {}, 1000,
         {{sound(kOpen), shake(), shift(xW(23)), shift(xW(27)), fade(60, 0), fade(100, 0)}},
         "Sea 02 Beat", {}},
        {"Town 01 CUT", nullptr, false, {}, {}, 1000,
         {{sound(kOpen), shake(), fade(59, 0), fade(60, 0), shift(yH(27)), shift(yH(29))}},
         "Town 01 Beat", {}},
        {"Town 01 SECRET CUT", nullptr, false, {}, {hide(55)}, 2000,
         {{sound(kBig), shake(), shift(xW(48)), shift(yH(28)), shift(xW(19)), fade(110, 0), fade(55, 1),
           shift(xAt(55, 630))}},
         "Town 01 SECRET", {}},
        {"Town 02 CUT", nullptr, false, {}, {hide(53)}, 1000,
         {{sound(kOpen), shake(), shift(yH(44)), shift(yH(26)), fade(99, 0), fade(53, 1), shift(xAt(53, 750))}},
         "Town 02 Beat", {}},
        {"Cave 01 LEFT CUT", nullptr, false, {}, {}, 1000,
         {{sound(kOpen), shake(), fade(108, 0), shift(xH(32))}},
         "Cave 01 LEFT", {xH(108)}},
        {"Cave 01 RIGHT CUT", nullptr, false, {}, {}, 1000,
         {{sound(kOpen), shake(), fade(106, 0), shift(xH(32))}},
         "Cave 01 RIGHT", {xH(106)}},
        {"Cave 01 SECRET CUT", nullptr, false, {}, {}, 1000,
         {{sound(kOpen), shake(), fade(107, 0), shift(xH(32)), shift(xH(33))}},
         "Cave 01 SECRET", {xH(107)}},
        {"Cave 02 CUT", nullptr, false, {}, {}, 1000,
         {{sound(kOpen), shake(), fade(86, 0), fade(87, 0), shift(yH(20))}},
         "Cave 02 Beat", {}},
        {"Cave 02 SECRET CUT", nullptr, false, {}, {}, 1000,
         {{sound(kBig), shake(), fade(85, 0), fade(84, 0), shift(yH(18))}},
         "Cave 02 SECRET", {}},
        {"Volcano 01 CUT", nullptr, false, {}, {}, 1000,
         {{sound(kOpen), shake(), fade(103, 0), fade(108, 0), shift(yH(31))}},
         "Volcano 01 Beat", {}},
        {"Volcano 02 CUT", nullptr, false, {}, {}, 1000,
         {{sound(kOpen), shake(), fade(106, 0), fade(104, 0), shift(yH(37))}},
         "Volcano 02 Beat", {}},
        {"Mountain 01 CUT", nullptr, false, {hide(102, 0.5)}, {}, 1000,
         {{sound(kOpen), shake(), shift(yH(35)), fade(102, 1), shift(xAt(102, 571))}},
         "Mountain 01 Beat", {}},
        {"Mountain 02 CUT", nullptr, false, {}, {}, 1000,
         {{shift(yH(36)), fade(105, 0), sound(kOpen), shake()}},
         "Mountain 02 Beat", {}},
        {"Boss 01 CUT", nullptr, false, {hide(54, 0.5)}, {}, 2000,
         {{sound(kOpen), shake(), shift(yH(41)), shift(yW(43)), fade(54, 1), shift(xAt(54, 870))}},
         "Boss 01 Beat", {}},
        {"Boss 02 CUT", nullptr, false, {hide(101)}, {}, 2000,
         {{sound(kOpen), shake(), fade(101, 1), shift(yH(21)), shift(xAt(101, 559))}},
         "Boss 02 Beat", {}},
        {"Boss 03 CUT", nullptr, false, {}, {}, 1000,
         {{sound(kOpen), shake(), shift(yH(30))}},
         "Boss 03 Beat", {}},
    };
    return table;
}

const Reveal* revealFor(const std::string& key)
{
    for (const Reveal& r : reveals()) {
        if (key != r.key) continue;
        // The search goes on to the next row with the same key. For "Field 02 CUT" with "Forest 01
        // Beat" already listed, the first row is passed over and the second returned; it leaves
        // out actors 56, 57 and 12, which the Forest 01 layout row already moves.
        if (r.unlessFlag && progress::listHas(progress::GameList, r.unlessFlag)) continue;
        // Points into the static table. startReveal depends on that, as its timed callbacks keep a
        // reference to the row long after this call.
        return &r;
    }
    // Also the result for "Blank", which startReveal leaves in "Cutscene" and which no row has as
    // its key.
    return nullptr;
}

} // namespace scripts::map
