/*
 * Turns script values into a compact tagged text and reads such text back. Writing recurses
 * through a value, appending to one buffer; reading recurses over a cursor, with each kind letter
 * choosing how the following bytes are parsed. Both sides number texts in the order they first
 * appear, so back references resolve only if keys and values are visited in the same order. That
 * numbering lasts as long as the object, so successive calls on one instance form a single stream.
 * Every parse fault leaves through fail() as a ScriptError carrying a byte offset.
 */
#include "framework/rt/Serializer.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <limits>

namespace fw {

// ---------------------------------------------------------------- writer

std::string Serializer::run(const Dynamic& v)
{
    Serializer s;
    s.serialize(v);
    return s.buf_;
}

void Serializer::serialize(const Dynamic& v) { write(v, 0); }

// Values, map keys and field names share one numbering, so a map from "a" to "a" comes out as
// by1:aR0h.
void Serializer::writeString(const std::string& s)
{
    // The size is taken before the insertion, so the first text gets 0, the next 1, and a repeat
    // keeps its old number.
    auto [it, fresh] = strings_.try_emplace(s, int(strings_.size()));
    if (!fresh) {
        buf_ += 'R';
        buf_ += std::to_string(it->second);
        return;
    }
    static const char hex[] = "0123456789ABCDEF";
    std::string esc;
    esc.reserve(s.size());
    // The unsigned type matters: a byte above 0x7F held in a signed char would give a negative
    // index into hex.
    for (unsigned char c : s) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.') {
            esc += char(c);
        } else {
            esc += '%';
            esc += hex[c >> 4];
            esc += hex[c & 15];
        }
    }
    // The length counts escaped bytes, not original ones: "a b" is written as y5:a%20b. The reader
    // can then check the length against its input before decoding.
    buf_ += 'y';
    buf_ += std::to_string(esc.size());
    buf_ += ':';
    buf_ += esc;
}

// Works in two stages: kinds without children return from the first switch, and containers go on
// to the depth check and the second switch. A throw part way leaves what was already appended in
// buf_.
void Serializer::write(const Dynamic& v, int depth)
{
    switch (v.kind()) {
    case Kind::Null: buf_ += 'n'; return;
    case Kind::Bool: buf_ += v.asBool() ? 't' : 'f'; return;
    case Kind::Int: {
        int32_t i = v.asInt();
        if (i == 0) {
            buf_ += 'z';
        } else {
            buf_ += 'i';
            buf_ += std::to_string(i);
        }
        return;
    }
    case Kind::Float: {
        double d = v.asFloat();
        if (std::isnan(d)) {
            buf_ += 'k';
        } else if (std::isinf(d)) {
            buf_ += d < 0 ? 'm' : 'p';
        } else {
            // Shortest text that reads back to the same double.
            char tmp[64];
            // to_chars ignores the locale, so the decimal point is always a dot. Whole floats lose
            // their fraction (1.0 gives d1), and the d tag is what keeps them floats on reading.
            auto r = std::to_chars(tmp, tmp + sizeof tmp, d);
            buf_ += 'd';
            buf_.append(tmp, r.ptr);
        }
        return;
    }
    case Kind::String: writeString(v.asString()); return;
    case Kind::Function: throw ScriptError("Cannot serialize function");
    case Kind::Object: throw ScriptError("Cannot serialize object of class " + v.asObject()->classInfo().name());
    default: break;
    }

    // Containers may sit at depths 0 to 255. Simple values inside the innermost one are at depth
    // 256 and have returned before this test, which is why read() refuses only depths above 256.
    if (depth >= kMaxDepth)
        throw ScriptError("Cannot serialize a value nested deeper than " + std::to_string(kMaxDepth) +
                          " levels (does it contain itself?)");
    switch (v.kind()) {
    case Kind::Array: {
        buf_ += 'a';
        size_t nulls = 0;
        // Nulls are held back and counted until a real element or the end arrives, so null, null,
        // 1 is written as au2i1h.
        auto flushNulls = [&] {
            if (nulls == 1) {
                buf_ += 'n';
            } else if (nulls > 1) {
                buf_ += 'u';
                buf_ += std::to_string(nulls);
            }
            nulls = 0;
        };
        for (const Dynamic& e : *v.asArray()) {
            if (e.isNull()) {
                ++nulls;
                continue;
            }
            flushNulls();
            write(e, depth + 1);
        }
        // Nulls at the end have no later element to flush them; without this call the array would
        // read back shorter.
        flushNulls();
        buf_ += 'h';
        return;
    }
    case Kind::StringMap:
        buf_ += 'b';
        for (const auto& [k, e] : v.asStringMap()->entries()) {
            writeString(k);
            write(e, depth + 1);
        }
        buf_ += 'h';
        return;
    case Kind::IntMap:
        buf_ += 'q';
        for (const auto& [k, e] : v.asIntMap()->entries()) {
            // The colon keeps a key apart from digits before it: 5 to 1 and 6 to true gives
            // q:5i1:6th.
            buf_ += ':';
            buf_ += std::to_string(k);
            write(e, depth + 1);
        }
        buf_ += 'h';
        return;
    case Kind::ObjectMap:
        // The map keeps only the identity of its keys, not the keys.
        if (v.asObjectMap()->size() != 0) throw ScriptError("Cannot serialize a map with object keys");
        buf_ += "Mh";
        return;
    case Kind::Anon:
        buf_ += 'o';
        for (const auto& [k, e] : v.asAnon()->fields.entries()) {
            writeString(k);
            write(e, depth + 1);
        }
        // Anonymous objects close with g, unlike the other containers, and the reader looks for
        // exactly that letter.
        buf_ += 'g';
        return;
    default: return;
    }
}

// ---------------------------------------------------------------- reader

namespace {
// What one null element costs in memory, charged against the budget.
constexpr size_t kSlot = sizeof(Dynamic);

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Names a byte for error messages. Blanks, control bytes and bytes above 0x7E are shown in hex, so
// a space appears as 0x20.
std::string describe(char c)
{
    if (c >= 0x21 && c < 0x7F) return std::string("'") + c + "'";
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", unsigned(static_cast<unsigned char>(c)));
    return buf;
}
} // namespace

// The budget is 16 MiB plus 16 bytes for each input byte: a 100-byte text may expand by 16,778,816
// bytes. The view does not own its characters, so the caller's text must outlive the reader.
Unserializer::Unserializer(std::string_view text)
    : s_(text), budget_((size_t(16) << 20) + text.size() * 16)
{
}

Dynamic Unserializer::run(std::string_view text)
{
    Unserializer u(text);
    Dynamic v = u.unserialize();
    // unserialize() stops right after one value, so this call is what rejects trailing data.
    u.finish();
    return v;
}

void Unserializer::fail(const std::string& what) const { fail(what, pos_); }

void Unserializer::fail(const std::string& what, size_t at) const
{
    throw ScriptError("Invalid serialized data at position " + std::to_string(at) + ": " + what);
}

char Unserializer::next()
{
    if (pos_ >= s_.size()) fail("unexpected end of data");
    return s_[pos_++];
}

void Unserializer::expect(char c)
{
    // next() moves the cursor, so the position is saved first to make the message point at the
    // wrong byte.
    size_t at = pos_;
    char got = next();
    if (got != c) fail(std::string("expected '") + c + "', found " + describe(got), at);
}

void Unserializer::charge(size_t bytes, const char* what)
{
    // Comparing before subtracting keeps the unsigned budget from wrapping round to a huge value.
    if (bytes > budget_) fail(std::string(what) + " expands beyond what the input can hold");
    budget_ -= bytes;
}

void Unserializer::finish()
{
    while (pos_ < s_.size()) {
        char c = s_[pos_];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') fail("unexpected data after the value");
        ++pos_;
    }
}

// Reads a decimal number that must fit in 32 bits. The range is tested after each digit, so the
// 64-bit value cannot overflow however long the run is. The extra 1 for negatives admits
// -2147483648 while 2147483648 is refused.
int64_t Unserializer::readDigits(const char* what, bool allowNegative)
{
    constexpr int64_t max = std::numeric_limits<int32_t>::max();
    size_t start = pos_;
    bool negative = allowNegative && pos_ < s_.size() && s_[pos_] == '-';
    if (negative) ++pos_;
    int64_t value = 0;
    size_t digits = 0;
    while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
        value = value * 10 + (s_[pos_] - '0');
        if (value > max + (negative ? 1 : 0)) fail(std::string(what) + " out of range", start);
        ++pos_;
        ++digits;
    }
    if (digits == 0) fail(std::string("missing ") + what, start);
    return negative ? -value : value;
}

Dynamic Unserializer::readFloat()
{
    size_t start = pos_;
    // Collecting stops at the next tag without a separator, since no kind letter is a digit, sign,
    // dot or e. from_chars must then use up the whole run, so 1.2.3 fails, as does a number too
    // large for a double.
    while (pos_ < s_.size()) {
        char c = s_[pos_];
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')
            ++pos_;
        else
            break;
    }
    double d = 0;
    const char* b = s_.data() + start;
    const char* e = s_.data() + pos_;
    auto r = std::from_chars(b, e, d);
    if (start == pos_ || r.ec != std::errc() || r.ptr != e) fail("bad number \"" + std::string(b, e) + "\"", start);
    return Dynamic(d);
}

// The caller must already have checked that len bytes remain, because the loop indexes the input
// without a bounds test.
std::string Unserializer::readEscaped(size_t len)
{
    std::string out;
    out.reserve(len);
    size_t end = pos_ + len;
    while (pos_ < end) {
        char c = s_[pos_];
        if (c != '%') {
            out += c;
            ++pos_;
            continue;
        }
        // Both hex digits must lie inside this text; otherwise an escape cut short at its end
        // would take bytes from the next value.
        int hi = pos_ + 2 < end ? hexValue(s_[pos_ + 1]) : -1;
        int lo = hi >= 0 ? hexValue(s_[pos_ + 2]) : -1;
        if (lo < 0) fail("bad escape in text");
        out += char(hi * 16 + lo);
        pos_ += 3;
    }
    return out;
}

// A text where one is required: field names and map keys.
std::string Unserializer::readText(int depth)
{
    if (pos_ >= s_.size()) fail("unexpected end of data");
    if (s_[pos_] == 'y' || s_[pos_] == 'R') return read(depth).asString();
    fail("expected a text, found " + describe(s_[pos_]));
}

void Unserializer::readElements(int depth, const std::function<void(const Dynamic&)>& onElement)
{
    for (;;) {
        if (pos_ >= s_.size()) fail("unterminated array");
        char c = s_[pos_];
        if (c == 'h') {
            ++pos_;
            return;
        }
        if (c == 'u') {
            ++pos_;
            size_t at = pos_;
            auto count = size_t(readDigits("count of empty elements", false));
            if (count < 1) fail("count of empty elements must be positive", at);
            // Charged before any element is made, so a few digits asking for two billion nulls
            // fail without allocating them.
            charge(count * kSlot, "run of empty elements");
            for (size_t i = 0; i < count; ++i) onElement(Dynamic());
            continue;
        }
        onElement(read(depth + 1));
    }
}

void Unserializer::readArray(const std::function<void(const Dynamic&)>& onElement)
{
    // Only the a form is accepted here. Passing depth 0 puts the elements at depth 1, the same as
    // when read() meets an outermost array.
    expect('a');
    readElements(0, onElement);
}

Dynamic Unserializer::unserialize() { return read(0); }

Dynamic Unserializer::read(int depth)
{
    if (depth > Serializer::kMaxDepth) fail("nested deeper than " + std::to_string(Serializer::kMaxDepth) + " levels");
    size_t at = pos_;
    char c = next();
    switch (c) {
    case 'n': return {};
    case 't': return true;
    case 'f': return false;
    case 'z': return 0;
    case 'k': return std::numeric_limits<double>::quiet_NaN();
    case 'm': return -std::numeric_limits<double>::infinity();
    case 'p': return std::numeric_limits<double>::infinity();
    case 'i': return int32_t(readDigits("integer", true));
    case 'd': return readFloat();
    // A date comes back as a plain float, so writing it again gives a d value.
    case 'v': return readFloat();
    case 'y': {
        auto len = size_t(readDigits("text length", false));
        expect(':');
        // Security check: the length must fit in what is left.
        if (len > s_.size() - pos_) fail("text length " + std::to_string(len) + " exceeds the remaining data", at);
        std::string text = readEscaped(len);
        // Only newly spelled texts are added, in decoded form. Adding one for R as well would
        // shift every later index away from the writer's numbering.
        strings_.push_back(text);
        return text;
    }
    case 'R': {
        auto index = size_t(readDigits("text reference", false));
        if (index >= strings_.size())
            fail("text reference " + std::to_string(index) + " with only " + std::to_string(strings_.size()) +
                     " texts read",
                 at);
        // A reference of a few bytes can copy a long text, so each copy is paid for by its full
        // size plus one slot.
        charge(strings_[index].size() + kSlot, "text reference");
        return strings_[index];
    }
    case 'a':
    case 'l': {
        auto out = newArray();
        if (c == 'a') {
            readElements(depth, [&](const Dynamic& e) { out->push_back(e); });
        } else {
            // The l form has no run shorthand: a u here reaches read() and fails as an unknown
            // kind.
            for (;;) {
                if (pos_ < s_.size() && s_[pos_] == 'h') break;
                out->push_back(read(depth + 1));
            }
            ++pos_;
        }
        return out;
    }
    case 'b': {
        auto out = newStringMap();
        // At the end of the input the condition still enters the body, where readText() reports
        // the missing data, so the step past h is taken only when h is there.
        while (!(pos_ < s_.size() && s_[pos_] == 'h')) {
            std::string key = readText(depth + 1);
            out->set(key, read(depth + 1));
        }
        ++pos_;
        return out;
    }
    case 'q': {
        auto out = newIntMap();
        for (;;) {
            size_t p = pos_;
            char k = next();
            if (k == 'h') break;
            if (k != ':') fail("expected ':' or 'h' in an int-keyed map, found " + describe(k), p);
            auto key = int32_t(readDigits("map key", true));
            out->set(key, read(depth + 1));
        }
        return out;
    }
    case 'M':
        // Object keys cannot be rebuilt from text: only the empty map reads.
        if (pos_ < s_.size() && s_[pos_] != 'h') fail("a map with object keys cannot be read", at);
        expect('h');
        return newObjectMap();
    case 'o': {
        auto out = newAnon();
        while (!(pos_ < s_.size() && s_[pos_] == 'g')) {
            std::string name = readText(depth + 1);
            // The name is read in its own statement before the value, which fixes the order in
            // which their texts are numbered.
            out->fields.set(name, read(depth + 1));
        }
        ++pos_;
        return out;
    }
    default: fail("unknown kind " + describe(c), at);
    }
}

} // namespace fw
