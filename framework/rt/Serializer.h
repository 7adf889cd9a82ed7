#pragma once
// The run time's text serialisation format, used by save files and the asset
// manifest. One letter per kind:
//
//   n null   z int 0   i<int>   d<float>   k NaN   m -inf   p +inf   t f
//   y<len>:<escaped text>   R<index of an earlier text>
//   a ... h array ("n" one null, "u<count>" a run of nulls)   l ... h list
//   b <text key><value> ... h   q :<int key><value> ... h   M ... h
//   o <text name><value> ... g anonymous object   v<time> date
//
// Texts keep ASCII letters, digits, "-", "_" and "." and write every other
// byte as "%XX" (a space as "%20"). Texts, field names and map keys are
// numbered in the order they are first written; "R" refers back to them.
//
// The reader takes outside input (save files, the manifest): it accepts only
// the kinds above, checks every length, reference and count against what is
// left, bounds nesting and total expansion, and throws ScriptError with the
// position and the fault for anything else.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/rt/Dynamic.h"

namespace fw {

class Serializer {
public:
    // Deepest container nesting either side accepts.
    static constexpr int kMaxDepth = 256;

    // Appends the encoding of `v`. Functions ("Cannot serialize function"),
    // class instances, non-empty object-keyed maps and values nested deeper
    // than kMaxDepth (a container holding itself) throw ScriptError.
    void serialize(const Dynamic& v);
    const std::string& toString() const { return buf_; }

    static std::string run(const Dynamic& v);

private:
    void write(const Dynamic& v, int depth);
    void writeString(const std::string& s);
    std::string buf_;
    std::unordered_map<std::string, int> strings_;
};

class Unserializer {
public:
    explicit Unserializer(std::string_view text);

    // Reads the next value.
    Dynamic unserialize();
    // Reads an array element by element, handing each to `onElement` as soon
    // as it is read (a "u" run gives that many nulls), so a caller keeps what
    // came before a fault.
    void readArray(const std::function<void(const Dynamic&)>& onElement);
    // Throws unless only white space remains.
    void finish();
    size_t position() const { return pos_; }

    // Decodes a whole text holding one value.
    static Dynamic run(std::string_view text);

private:
    Dynamic read(int depth);
    void readElements(int depth, const std::function<void(const Dynamic&)>& onElement);
    std::string readText(int depth);
    std::string readEscaped(size_t len);
    int64_t readDigits(const char* what, bool allowNegative);
    Dynamic readFloat();
    char next();
    void expect(char c);
    void charge(size_t bytes, const char* what);
    [[noreturn]] void fail(const std::string& what) const;
    [[noreturn]] void fail(const std::string& what, size_t at) const;

    std::string_view s_;
    size_t pos_ = 0;
    std::vector<std::string> strings_;
    // Bytes the reader may still allocate beyond what the input itself
    // holds ("u" runs and "R" copies expand small input into large values).
    size_t budget_;
};

} // namespace fw
