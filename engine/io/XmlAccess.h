#pragma once
// Read access to one element of a parsed data file (game description,
// resource, scene and behaviour lists, scene descriptions).
//
// A required attribute or child element that is absent raises the run
// time's text error "<tag> is missing attribute <name>" or "<tag> is missing
// element <name>"; readers catch it where an item is optional. Numbers follow
// the data files' reading rules (toInt, toFloat, toBool below).
//
// An accessor keeps its parsed document alive, so views can be kept and
// passed around freely; an empty accessor stands for "no element".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "framework/rt/Dynamic.h"

namespace brisane {

class XmlAccess {
public:
    // Lists written by index ("order") are not lengthened past this index.
    static constexpr int MAX_LIST_INDEX = 65535;

    XmlAccess() = default;

    // Parses a whole text and gives access to its first element. A text that
    // is not well-formed XML or holds no element raises a DataFileError
    // naming `file`.
    static XmlAccess parse(const std::string& text, const std::string& file);
    // The same for a text handed over: it is parsed where it lies, with no copy.
    static XmlAccess parse(std::string&& text, const std::string& file);

    explicit operator bool() const { return bool(node_); }
    // The element's tag.
    std::string name() const;
    // The data file the element comes from ("" for an empty accessor).
    const std::string& file() const;

    bool has(const char* attribute) const { return value(attribute) != nullptr; }
    // The attribute's text; raises "<tag> is missing attribute <name>".
    std::string att(const char* attribute) const { return std::string(text(attribute)); }
    // The same, read in place: valid while the accessor's document lives.
    std::string_view text(const char* attribute) const;
    int32_t attInt(const char* attribute) const { return toInt(text(attribute)); }
    double attFloat(const char* attribute) const { return toFloat(text(attribute)); }
    bool attBool(const char* attribute) const { return toBool(text(attribute)); }
    // The text of the first attribute of that name, read in place; null when
    // the element has none.
    const char* value(const char* attribute) const;
    // The texts of several attributes (as `value` gives them) in one walk
    // over the element's attributes, for elements read whole.
    template <size_t N> void values(const char* const (&names)[N], const char* (&out)[N]) const
    {
        valuesOf(names, out, N);
    }
    // A value `values` gave, or "<tag> is missing attribute <name>".
    std::string_view required(const char* value, const char* attribute) const;
    // A required float that goes to the physics library: a value that is not
    // a finite number as a 32-bit float (1e300 is not; of 0 or more when
    // `nonNegative`) is traced, naming the file and element, and `fallback`
    // is used instead.
    double attPhysicsFloat(const char* attribute, double fallback, bool nonNegative = true) const;
    // The element for messages: its tag and, when it has one, its "id".
    std::string describe() const;

    bool hasNode(const char* child) const;
    // The first child element of that tag; raises "<tag> is missing element <name>".
    XmlAccess node(const char* child) const;
    // The child elements in document order.
    std::vector<XmlAccess> elements() const;
    // The same as a walk, with no list made and no hold on the document
    // per child: the element a walk gives is valid until the walk moves on
    // (copy it to keep it).
    class Children;
    Children children() const;
    // How many child elements there are.
    size_t elementCount() const;
    bool hasElements() const;

    // An integer read from the start of the text: leading blanks and a sign
    // allowed, "0x"/"0X" selects hexadecimal, reading stops at the first other
    // character; a text without digits gives 0.
    static int32_t toInt(std::string_view text);
    // The decimal number at the start of the text (leading blanks, sign,
    // fraction and exponent allowed); a text without one gives NaN.
    static double toFloat(std::string_view text);
    // True exactly for the text "true".
    static bool toBool(std::string_view text) { return text == "true"; }
    // A frame duration in milliseconds: the integer rounded down to a whole
    // multiple of the 10 ms step (95 gives 90, -5 gives -10).
    static int32_t toDuration(std::string_view text);
    // Sets entry `index` of a list written by index, lengthening it with
    // empty entries; a negative index is dropped, one past MAX_LIST_INDEX is
    // traced (naming the item's file) and dropped.
    static void setListEntry(fw::Array& list, int index, fw::Dynamic value, const XmlAccess& item);
    // Splits at every occurrence of `sep`; empty pieces are kept, so "" gives
    // one empty piece and "a," gives "a" and "".
    static std::vector<std::string> split(std::string_view text, char sep);
    // The pieces `split` gives, each read with toFloat, into `out` (emptied
    // first): for point lists such as "3,0,0,16,0,16,16", with no text made
    // per piece.
    static void splitNumbers(std::string_view text, char sep, std::vector<double>& out);

private:
    void valuesOf(const char* const* names, const char** out, size_t count) const;
    [[noreturn]] void missing(const char* attribute) const;
    // `n` or the first element after it among its siblings (none: empty).
    static pugi::xml_node nextElement(pugi::xml_node n)
    {
        while (n && n.type() != pugi::node_element) n = n.next_sibling();
        return n;
    }
    struct Document;
    // The first element of a parsed document, or the DataFileError of its parse.
    static XmlAccess root(std::shared_ptr<Document> d, const pugi::xml_parse_result& r);
    XmlAccess(std::shared_ptr<const Document> doc, pugi::xml_node node) : doc_(std::move(doc)), node_(node) {}
    std::shared_ptr<const Document> doc_;
    pugi::xml_node node_;
};

class XmlAccess::Children {
public:
    class iterator {
    public:
        using value_type = XmlAccess;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(XmlAccess at) : at_(std::move(at)) {}
        const XmlAccess& operator*() const { return at_; }
        const XmlAccess* operator->() const { return &at_; }
        iterator& operator++()
        {
            at_.node_ = nextElement(at_.node_.next_sibling());
            return *this;
        }
        bool operator==(const iterator& o) const { return at_.node_ == o.at_.node_; }

    private:
        XmlAccess at_;
    };
    explicit Children(const XmlAccess& parent) : parent_(parent) {}
    iterator begin() const
    {
        return iterator(XmlAccess(parent_.doc_, nextElement(parent_.node_.first_child())));
    }
    iterator end() const { return iterator(); }

private:
    // A copy (a shared document and a node handle): `children()` is often
    // called on a temporary, which a range-for does not keep alive.
    XmlAccess parent_;
};

inline XmlAccess::Children XmlAccess::children() const { return Children(*this); }

} // namespace brisane
