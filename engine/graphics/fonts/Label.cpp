/*
 * Lays out a text in rows and draws it with optional background, outline and shadow. Setters store
 * a changed value and in most cases redraw at once through redraw, update and updateBitmapData.
 * That last method splits the text at newlines, lets layoutLine break the lines when the width is
 * fixed, sizes the box, and collects glyphs from the font into one list drawn by a single call.
 * Measuring needs a font, so updateBitmapData checks for one before anything else runs. The
 * setters keep outline and shadow from being on together.
 */
#include "engine/graphics/fonts/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/fonts/DefaultFontGenerator.h"
#include "engine/graphics/fonts/TextAlign.h"
#include "framework/rt/Reflect.h"

namespace brisane::fonts {

namespace {
// Splits at every `sep`; an empty text gives one empty piece.
std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    size_t start = 0;
    // Runs one step past the last character so that the final piece is also stored: "a b " split
    // at spaces gives "a", "b" and an empty piece.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// Changes only the letters a to z; other bytes, including those above 127, stay as they are.
std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// Takes off the space layoutLine puts after each word. The empty test matters because size() - 1
// would wrap around.
std::string withoutLast(const std::string& s) { return s.empty() ? s : s.substr(0, s.size() - 1); }
} // namespace

// Drawing goes to the label's own graphics through `canvas`. The first picture is made here,
// before any setter is called.
Label::Label(std::shared_ptr<BitmapFont> font) : _font(std::move(font)), canvas(&graphics)
{
    if (!_font) {
        // The fallback font is built once, by the first label that needs it, and then shared
        // through the store.
        if (!BitmapFont::fetch("default")) DefaultFontGenerator::generateAndStoreDefaultFont();
        _font = BitmapFont::fetch("default");
    }
    // Without this flag update would do nothing.
    _pendingTextChange = true;
    update();
}

// Draws immediately, so changing several properties in a row lays the text out again for each one.
void Label::redraw()
{
    _pendingTextChange = true;
    update();
}

void Label::update()
{
    if (_pendingTextChange) updateBitmapData();
}

// Without a font updateBitmapData returns at once, so later setters only store their values and
// the last picture stays. Setting a font again brings the label back to work.
void Label::destroy() { _font = nullptr; }

// Needs a non-null font; the calls come from the layout code, after updateBitmapData has checked
// it.
int32_t Label::textWidth(const std::string& t) const { return _font->getTextWidth(t, _letterSpacing, _fontScale); }

// Breaks one line into rows no wider than the field. `pos` is the next word to try and `buffer`
// the row so far, with a space after each word. With word wrap, a field of 50 and 10 per
// character, "ab cd ef" gives three rows: "ab " takes 30 and fits, while "ab cd " takes 60 and
// does not.
void Label::layoutLine(const std::string& line, std::vector<std::string>& rows, int32_t& width)
{
    std::vector<std::string> words = split(line, ' ');
    std::string buffer;
    size_t pos = 0;
    for (;;) {
        bool rowEnded = false;
        if (pos < words.size()) {
            // Refers into `words`, so it must not be used after the erase calls further down.
            const std::string& word = words[pos];
            const std::string candidate = buffer + word + " ";
            // The trailing space counts towards the width, so a row can break although its visible
            // text would just fit.
            const bool fits = textWidth(candidate) <= _fieldWidth;
            if (fits) {
                buffer += word + " ";
                ++pos;
            } else if (_wordWrap) {
                if (buffer.empty()) words.erase(words.begin() + std::ptrdiff_t(pos)); // wider than the field: dropped
                else rows.push_back(withoutLast(buffer));
                buffer.clear();
                // Removes the words already placed, so that the next row starts from the first
                // remaining one. With a single line the rest is thrown away instead.
                if (_multiLine) words.erase(words.begin(), words.begin() + std::ptrdiff_t(std::min(pos, words.size())));
                else words.clear();
                pos = 0;
                // Tells the end check that this row is already handled. If no words remain, the
                // line then ends without an extra empty row.
                rowEnded = true;
            } else {
                // Without word wrap the row is filled character by character. The starting width
                // is kept to notice a word that adds none.
                const int32_t before = textWidth(buffer);
                bool cut = false;
                for (char c : word) {
                    if (textWidth(buffer + c) > _fieldWidth) {
                        cut = true;
                        break;
                    }
                    buffer += c;
                }
                // Characters that add no width would be taken again for ever: such a word ends the line.
                if (cut || textWidth(buffer) == before) {
                    rows.push_back(withoutLast(buffer));
                    buffer.clear();
                    // Gives up the rest of the line: nothing after the cut is laid out.
                    pos = words.size();
                    rowEnded = true;
                }
            }
        }
        // The last row is stored here, unless it was just ended above. An empty line passes
        // through as one empty word and still yields an empty row when a space fits the field,
        // which keeps blank lines visible.
        if (pos >= words.size()) {
            if (!rowEnded) {
                rows.push_back(withoutLast(buffer));
                width = std::max(width, textWidth(rows.back()));
            }
            return;
        }
    }
}

void Label::updateBitmapData()
{
    if (!_font) return;
    const int32_t h = _font->getFontHeight();
    // Starting from the field width makes it the minimum even when the width is not fixed; longer
    // rows widen the box.
    int32_t contentWidth = _fieldWidth;
    std::vector<std::string> rows;
    std::vector<std::string> lines = split(_text, '\n');
    // split returns at least one piece, so this only drops lines and never adds one.
    if (!_multiLine) lines.resize(1);
    for (const std::string& line : lines) {
        if (_fixedWidth) {
            layoutLine(line, rows, contentWidth);
        } else {
            rows.push_back(line);
            contentWidth = std::max(contentWidth, textWidth(line));
        }
    }

    const auto n = int32_t(rows.size());
    const int32_t p = _padding;
    // Two extra pixels leave room for the outline, which reaches one pixel beyond the text on each
    // side.
    const int32_t boxWidth = contentWidth + 2 * p + (_outline ? 2 : 0);
    // The lower limit of 1 keeps a height when there are no rows or the font is empty. Two rows of
    // height 10 at scale 1 with outline and padding 3 give 22 + 6 = 28; line spacing 4 then makes
    // it 32.
    int32_t boxHeight = int32_t(std::floor(std::max(_fontScale * n * h + (_shadow ? 1 : 0) + (_outline ? 2 : 0), 1.0) + 2 * p));
    // Spacing lies between rows. With no rows, which happens when every word was dropped, the
    // formula would subtract one spacing.
    if (n >= 1) boxHeight += (n - 1) * _lineSpacing;

    // The old picture goes first and the background is drawn before the glyphs, so that the text
    // lies over it.
    graphics.clear();
    if (_background) {
        graphics.beginFill(uint32_t(_backgroundColor), _alpha);
        graphics.drawRect(0, 0, boxWidth, boxHeight);
        graphics.endFill();
    }

    _drawData.clear();
    // Rows start on whole pixels: scale 1.5, height 9 and spacing 2 give a step of 13 + 2 = 15.
    const auto rowStep = int32_t(std::floor(_fontScale * h)) + _lineSpacing;
    for (int32_t r = 0; r < n; ++r) {
        const std::string& t = rows[size_t(r)];
        const int32_t y0 = p + rowStep * r;
        const int32_t w = textWidth(t);
        // Extra shift beyond the padding; 0 means left, also for an unknown alignment. With a
        // fixed width the row is placed within the field, otherwise within the box. For a box of
        // 106, a row of 60 and padding 3, centring gives 23 - 3 = 20 and right alignment gives 40,
        // which leaves 3 free at the right edge.
        int32_t dx = 0;
        if (_alignment == TextAlign::CENTER)
            dx = _fixedWidth ? int32_t(std::floor((_fieldWidth - w) * 0.5)) : int32_t(std::floor((boxWidth - w) * 0.5)) - p;
        else if (_alignment == TextAlign::RIGHT)
            dx = _fixedWidth ? _fieldWidth - w : boxWidth - w - 2 * p;
        int32_t nudge = 0;
        if (_outline) {
            // Nine copies at offsets 0 to 2 in both directions form the outline. The text is added
            // afterwards, one pixel in, so it sits in the middle and on top.
            for (int32_t j = 0; j < 3; ++j)
                for (int32_t i = 0; i < 3; ++i)
                    _font->render(_drawData, t, _outlineColor, _alpha, p + dx + i, y0 + j, _letterSpacing, _fontScale);
            dx += 1;
            nudge = 1;
        }
        // Added before the text so that the text covers it. Neither this call nor the outline
        // passes _useColor, so both keep their own colours when text colouring is off.
        if (_shadow)
            _font->render(_drawData, t, _shadowColor, _alpha, p + dx + 1, y0 + nudge + 1, _letterSpacing, _fontScale);
        _font->render(_drawData, t, _color, _alpha, p + dx, y0 + nudge, _letterSpacing, _fontScale, _useColor);
    }
    _font->drawText(*canvas, _drawData);
    // Cleared last, once the list has been drawn; the early return for a missing font leaves the
    // change pending.
    _pendingTextChange = false;
}

// Turns a typed backslash followed by "n" into a real newline, so both forms break the line.
// Returns the stored text, which can differ from the argument.
std::string Label::set_text(const std::string& text)
{
    std::string converted;
    converted.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            converted += '\n';
            ++i;
        } else {
            converted += text[i];
        }
    }
    // Compares before upper-casing, so with upper-casing on, setting the same lower-case text
    // again redraws.
    if (converted != _text) {
        _text = _autoUpperCase ? upper(converted) : converted;
        redraw();
    }
    return _text;
}

bool Label::set_background(bool v)
{
    if (v != _background) {
        _background = v;
        redraw();
    }
    return v;
}

int32_t Label::set_backgroundColor(int32_t v)
{
    if (v != _backgroundColor) {
        _backgroundColor = v;
        // A hidden background needs no redraw; the colour is kept until the background is turned
        // on.
        if (_background) redraw();
    }
    return v;
}

bool Label::set_shadow(bool v)
{
    if (v != _shadow) {
        _shadow = v;
        // Clears the field directly instead of calling set_outline, which would redraw a second
        // time.
        if (v) _outline = false;
        updateGlyphs();
        redraw();
    }
    return v;
}

int32_t Label::set_shadowColor(int32_t v)
{
    if (v != _shadowColor) {
        _shadowColor = v;
        updateGlyphs();
        redraw();
    }
    return v;
}

// Padding applies to all four sides, so the box grows by twice the value in each direction.
int32_t Label::set_padding(int32_t v)
{
    if (v != _padding) {
        _padding = v;
        redraw();
    }
    return v;
}

int32_t Label::set_color(int32_t v)
{
    if (v != _color) {
        _color = v;
        updateGlyphs();
        redraw();
    }
    return v;
}

// When off, the main text is drawn with colour factors of 1, whatever _color holds.
bool Label::set_useColor(bool v)
{
    if (v != _useColor) {
        _useColor = v;
        updateGlyphs();
        redraw();
    }
    return v;
}

int32_t Label::setWidth(int32_t width)
{
    // Keeps the field at least one pixel wide; the adjusted value is returned.
    if (width <= 0) width = 1;
    if (width != _fieldWidth) {
        _fieldWidth = width;
        redraw();
    }
    return width;
}

int32_t Label::set_alignment(int32_t v)
{
    if (v != _alignment) {
        _alignment = v;
        redraw();
    }
    return v;
}

// When off, only the text before the first newline is laid out, and word wrap keeps at most one
// row of it.
bool Label::set_multiLine(bool v)
{
    if (v != _multiLine) {
        _multiLine = v;
        redraw();
    }
    return v;
}

bool Label::set_outline(bool v)
{
    if (v != _outline) {
        _outline = v;
        // The counterpart of set_shadow: the field is cleared directly, so one redraw covers both
        // changes.
        if (v) _shadow = false;
        updateGlyphs();
        redraw();
    }
    return v;
}

int32_t Label::set_outlineColor(int32_t v)
{
    if (v != _outlineColor) {
        _outlineColor = v;
        updateGlyphs();
        redraw();
    }
    return v;
}

// Compares pointers, so a font that was refilled in place does not trigger a redraw; call redraw
// for that. Null is accepted and leaves the last picture standing.
std::shared_ptr<BitmapFont> Label::set_font(const std::shared_ptr<BitmapFont>& v)
{
    if (v != _font) {
        _font = v;
        updateGlyphs();
        redraw();
    }
    return v;
}

double Label::set_lineSpacing(double v)
{
    if (v != _lineSpacing) {
        // Stored as a whole number without sign: -2.7 becomes 2. The return value is the argument,
        // not the stored number.
        _lineSpacing = int32_t(std::floor(std::fabs(v)));
        redraw();
    }
    return v;
}

// The value goes unchanged to the background fill and to each copy of the text.
void Label::setAlpha(double v)
{
    if (v != _alpha) {
        _alpha = v;
        redraw();
    }
}

double Label::set_fontScale(double v)
{
    if (v != _fontScale) {
        // The sign is dropped, so -2 draws at scale 2 and the text cannot be mirrored this way.
        _fontScale = std::fabs(v);
        updateGlyphs();
        redraw();
    }
    return v;
}

int32_t Label::set_letterSpacing(double v)
{
    // Converted before the comparison, so going from 2 to 2.7 changes nothing and does not redraw.
    // The stored value is returned.
    const auto spacing = int32_t(std::floor(std::fabs(v)));
    if (spacing != _letterSpacing) {
        _letterSpacing = spacing;
        redraw();
    }
    return spacing;
}

bool Label::set_autoUpperCase(bool v)
{
    if (v != _autoUpperCase) {
        _autoUpperCase = v;
        // The text is upper-cased before the call because set_text would see an unchanged _text as
        // equal and leave it alone. Turning the option off does not bring the lower-case letters
        // back.
        if (v) set_text(upper(_text));
    }
    return v;
}

// Has an effect only with a fixed width, because layoutLine is not used otherwise.
bool Label::set_wordWrap(bool v)
{
    if (v != _wordWrap) {
        _wordWrap = v;
        redraw();
    }
    return v;
}

bool Label::set_fixedWidth(bool v)
{
    if (v != _fixedWidth) {
        _fixedWidth = v;
        redraw();
    }
    return v;
}

// Has no work to do: colour and scale are handed to the font each time the text is rendered.
void Label::updateGlyphs(bool, bool, bool) {}

const fw::ClassInfo& Label::staticClassInfo()
{
    // The properties go through the setters and so redraw. The underscore fields are the bare
    // members: writing one by name changes no picture until updateBitmapData runs.
    static const fw::ClassInfo info =
        fw::ClassBuilder<Label>("com.brisane.graphics.fonts.Label", &fw::Sprite::staticClassInfo())
            .ctor<std::shared_ptr<BitmapFont>>()
            .field("_font", &Label::_font)
            .field("_text", &Label::_text)
            .field("_color", &Label::_color)
            .field("_useColor", &Label::_useColor)
            .field("_outline", &Label::_outline)
            .field("_outlineColor", &Label::_outlineColor)
            .field("_shadow", &Label::_shadow)
            .field("_shadowColor", &Label::_shadowColor)
            .field("_background", &Label::_background)
            .field("_backgroundColor", &Label::_backgroundColor)
            .field("_alignment", &Label::_alignment)
            .field("_padding", &Label::_padding)
            .field("_lineSpacing", &Label::_lineSpacing)
            .field("_letterSpacing", &Label::_letterSpacing)
            .field("_fontScale", &Label::_fontScale)
            .field("_autoUpperCase", &Label::_autoUpperCase)
            .field("_wordWrap", &Label::_wordWrap)
            .field("_fixedWidth", &Label::_fixedWidth)
            .field("_pendingTextChange", &Label::_pendingTextChange)
            .field("_fieldWidth", &Label::_fieldWidth)
            .field("_multiLine", &Label::_multiLine)
            .field("_alpha", &Label::_alpha)
            .property("text", &Label::get_text, &Label::set_text)
            .property("font", &Label::get_font, &Label::set_font)
            .property("color", &Label::get_color, &Label::set_color)
            .property("useColor", &Label::get_useColor, &Label::set_useColor)
            .property("outline", &Label::get_outline, &Label::set_outline)
            .property("outlineColor", &Label::get_outlineColor, &Label::set_outlineColor)
            .property("shadow", &Label::get_shadow, &Label::set_shadow)
            .property("shadowColor", &Label::get_shadowColor, &Label::set_shadowColor)
            .property("background", &Label::get_background, &Label::set_background)
            .property("backgroundColor", &Label::get_backgroundColor, &Label::set_backgroundColor)
            .property("alignment", &Label::get_alignment, &Label::set_alignment)
            .property("padding", &Label::get_padding, &Label::set_padding)
            .property("lineSpacing", &Label::get_lineSpacing, &Label::set_lineSpacing)
            .property("letterSpacing", &Label::get_letterSpacing, &Label::set_letterSpacing)
            .property("fontScale", &Label::get_fontScale, &Label::set_fontScale)
            .property("autoUpperCase", &Label::get_autoUpperCase, &Label::set_autoUpperCase)
            .property("wordWrap", &Label::get_wordWrap, &Label::set_wordWrap)
            .property("fixedWidth", &Label::get_fixedWidth, &Label::set_fixedWidth)
            .property("multiLine", &Label::get_multiLine, &Label::set_multiLine)
            .method("destroy", &Label::destroy)
            .method("get_text", &Label::get_text)
            .method("set_text", &Label::set_text)
            .method("updateBitmapData", &Label::updateBitmapData)
            .method("update", &Label::update)
            .method("get_background", &Label::get_background)
            .method("set_background", &Label::set_background)
            .method("get_backgroundColor", &Label::get_backgroundColor)
            .method("set_backgroundColor", &Label::set_backgroundColor)
            .method("get_shadow", &Label::get_shadow)
            .method("set_shadow", &Label::set_shadow)
            .method("get_shadowColor", &Label::get_shadowColor)
            .method("set_shadowColor", &Label::set_shadowColor)
            .method("get_padding", &Label::get_padding)
            .method("set_padding", &Label::set_padding)
            .method("get_color", &Label::get_color)
            .method("set_color", &Label::set_color)
            .method("get_useColor", &Label::get_useColor)
            .method("set_useColor", &Label::set_useColor)
            .method("setWidth", &Label::setWidth)
            .method("get_alignment", &Label::get_alignment)
            .method("set_alignment", &Label::set_alignment)
            .method("get_multiLine", &Label::get_multiLine)
            .method("set_multiLine", &Label::set_multiLine)
            .method("get_outline", &Label::get_outline)
            .method("set_outline", &Label::set_outline)
            .method("get_outlineColor", &Label::get_outlineColor)
            .method("set_outlineColor", &Label::set_outlineColor)
            .method("get_font", &Label::get_font)
            .method("set_font", &Label::set_font)
            .method("get_lineSpacing", &Label::get_lineSpacing)
            .method("set_lineSpacing", &Label::set_lineSpacing)
            .method("setAlpha", &Label::setAlpha)
            .method("getAlpha", &Label::getAlpha)
            .method("get_fontScale", &Label::get_fontScale)
            .method("set_fontScale", &Label::set_fontScale)
            .method("get_letterSpacing", &Label::get_letterSpacing)
            .method("set_letterSpacing", &Label::set_letterSpacing)
            .method("get_autoUpperCase", &Label::get_autoUpperCase)
            .method("set_autoUpperCase", &Label::set_autoUpperCase)
            .method("get_wordWrap", &Label::get_wordWrap)
            .method("set_wordWrap", &Label::set_wordWrap)
            .method("get_fixedWidth", &Label::get_fixedWidth)
            .method("set_fixedWidth", &Label::set_fixedWidth)
            .method("updateGlyphs", &Label::updateGlyphs)
            .build();
    return info;
}

} // namespace brisane::fonts
