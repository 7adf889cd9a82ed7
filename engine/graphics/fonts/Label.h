#pragma once
// A text sprite: text in a bitmap font laid out in rows inside a field width
// (word wrap, or cut at the field without it), with an optional background
// box, one-pixel outline or drop shadow, alignment, padding, line and letter
// spacing, scale and automatic upper case. It redraws itself into its own
// graphics, in one batched tile draw, whenever a property really changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/display/Sprite.h"

namespace brisane::fonts {

class BitmapFont;

class Label : public fw::Sprite {
    FW_CLASS_INFO
public:
    // No font: the stored font "default", made first when none is stored.
    explicit Label(std::shared_ptr<BitmapFont> font = nullptr);

    std::shared_ptr<BitmapFont> _font;
    std::string _text;
    int32_t _color = 0;
    bool _useColor = true;
    bool _outline = false;
    int32_t _outlineColor = 0;
    bool _shadow = false;
    int32_t _shadowColor = 0;
    bool _background = false;
    int32_t _backgroundColor = 0xFFFFFF;
    int32_t _alignment = 1;
    int32_t _padding = 0;
    int32_t _lineSpacing = 0;
    int32_t _letterSpacing = 0;
    double _fontScale = 1;
    bool _autoUpperCase = false;
    bool _wordWrap = true;
    bool _fixedWidth = true;
    bool _pendingTextChange = false;
    int32_t _fieldWidth = 1;
    bool _multiLine = false;
    double _alpha = 1;
    std::vector<double> _drawData;
    fw::Graphics* canvas; // the label's own graphics

    virtual void destroy();
    virtual std::string get_text() { return _text; }
    virtual std::string set_text(const std::string& text);
    virtual void updateBitmapData();
    virtual void update();
    virtual bool get_background() { return _background; }
    virtual bool set_background(bool v);
    virtual int32_t get_backgroundColor() { return _backgroundColor; }
    virtual int32_t set_backgroundColor(int32_t v);
    virtual bool get_shadow() { return _shadow; }
    virtual bool set_shadow(bool v);
    virtual int32_t get_shadowColor() { return _shadowColor; }
    virtual int32_t set_shadowColor(int32_t v);
    virtual int32_t get_padding() { return _padding; }
    virtual int32_t set_padding(int32_t v);
    virtual int32_t get_color() { return _color; }
    virtual int32_t set_color(int32_t v);
    virtual bool get_useColor() { return _useColor; }
    virtual bool set_useColor(bool v);
    // The field width; 0 or less becomes 1.
    virtual int32_t setWidth(int32_t width);
    virtual int32_t get_alignment() { return _alignment; }
    virtual int32_t set_alignment(int32_t v);
    virtual bool get_multiLine() { return _multiLine; }
    virtual bool set_multiLine(bool v);
    virtual bool get_outline() { return _outline; }
    virtual bool set_outline(bool v);
    virtual int32_t get_outlineColor() { return _outlineColor; }
    virtual int32_t set_outlineColor(int32_t v);
    virtual std::shared_ptr<BitmapFont> get_font() { return _font; }
    virtual std::shared_ptr<BitmapFont> set_font(const std::shared_ptr<BitmapFont>& v);
    virtual double get_lineSpacing() { return _lineSpacing; }
    virtual double set_lineSpacing(double v);
    virtual void setAlpha(double v);
    virtual double getAlpha() { return _alpha; }
    virtual double get_fontScale() { return _fontScale; }
    virtual double set_fontScale(double v);
    virtual int32_t get_letterSpacing() { return _letterSpacing; }
    virtual int32_t set_letterSpacing(double v);
    virtual bool get_autoUpperCase() { return _autoUpperCase; }
    virtual bool set_autoUpperCase(bool v);
    virtual bool get_wordWrap() { return _wordWrap; }
    virtual bool set_wordWrap(bool v);
    virtual bool get_fixedWidth() { return _fixedWidth; }
    virtual bool set_fixedWidth(bool v);
    virtual void updateGlyphs(bool textGlyphs = false, bool shadowGlyphs = false, bool outlineGlyphs = false);

private:
    void redraw();
    // The rows of one line laid out inside the field; `width` grows to the widest kept row.
    void layoutLine(const std::string& line, std::vector<std::string>& rows, int32_t& width);
    int32_t textWidth(const std::string& t) const;
};

} // namespace brisane::fonts
