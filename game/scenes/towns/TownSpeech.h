#pragma once
// How a town's people speak: a line of the speech font drawn in view
// coordinates over the speaker or at a fixed place, shown while the heroine
// stands near. The texts are in the speech markup and drawn as stored.
//
//   if (speakerNear(heroine, clerk, 100, 60)) sayEndingAt(g, _FaxText, 320, 70);

#include <memory>
#include <string>

namespace brisane {
class Actor;
class G;
} // namespace brisane

namespace scripts::town {

inline constexpr int SPEECH_FONT = 1650;

// Whether the heroine's centre x lies strictly between the speaker's centre
// x minus `left` and plus `right`; with `heightTest`, her centre y must also
// lie strictly below the speaker's centre y minus 40.
bool speakerNear(brisane::Actor& heroine, brisane::Actor& speaker, double left, double right,
                 bool heightTest = false);

// A text's width in the speech font, in scene pixels.
double speechWidth(const std::string& text);

// Each sets the speech font first. Centred over the speaker, `dy` from its
// screen y; its right end at x; centred on x; its left end at x.
void sayOver(brisane::G& g, brisane::Actor& speaker, const std::string& text, double dy);
void sayEndingAt(brisane::G& g, const std::string& text, double x, double y);
void sayCentredOn(brisane::G& g, const std::string& text, double x, double y);
void sayAt(brisane::G& g, const std::string& text, double x, double y);

} // namespace scripts::town
