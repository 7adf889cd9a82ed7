/*
 * Parses an XML text into a shared document, hands out views of its elements, and turns attribute
 * texts into numbers and lists. Both parse overloads fill a Document and end in root, which raises
 * on a failed parse and otherwise gives a view of the first element; node and elements make
 * further views that share the same Document. Attribute texts are pointers into that document, so
 * they last only while some view still holds it. Lookups of required items raise when the item is
 * absent, while the static number readings give 0 or NaN for a text without a number.
 */
#include "engine/io/XmlAccess.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/io/DataFileError.h"
#include "framework/rt/ScriptError.h"
#include "framework/rt/Trace.h"

namespace brisane {

// After parsing in place, the names and values in doc point into text, so the two must live and
// die together and text must not be changed.
struct XmlAccess::Document {
    pugi::xml_document doc;
    std::string file;
    std::string text; // the text parsed in place, when handed over
};

XmlAccess XmlAccess::parse(const std::string& text, const std::string& file)
{
    auto d = std::make_shared<Document>();
    d->file = file;
    const pugi::xml_parse_result r = d->doc.load_buffer(text.data(), text.size());
    return root(std::move(d), r);
}

XmlAccess XmlAccess::parse(std::string&& text, const std::string& file)
{
    auto d = std::make_shared<Document>();
    d->file = file;
    // The text moves to its final place before it is parsed. Moving it afterwards could leave the
    // document pointing at the old buffer, as a short string's characters lie inside the string
    // object.
    d->text = std::move(text);
    const pugi::xml_parse_result r = d->doc.load_buffer_inplace(d->text.data(), d->text.size());
    return root(std::move(d), r);
}

XmlAccess XmlAccess::root(std::shared_ptr<Document> d, const pugi::xml_parse_result& r)
{
    // A reference into the document: it is used only before d is moved into the returned view.
    const std::string& file = d->file;
    if (!r)
        throw DataFileError(file, std::string("not well-formed XML at byte ") + std::to_string(r.offset) + ": " +
                                      r.description());
    pugi::xml_node root = d->doc.first_child();
    while (root && root.type() != pugi::node_element) root = root.next_sibling();
    if (!root) throw DataFileError(file, "holds no XML element");
    return XmlAccess(std::move(d), root);
}

std::string XmlAccess::name() const { return node_.name(); }

const std::string& XmlAccess::file() const
{
    // file() returns a reference, so an accessor without a document needs an empty string that
    // outlives the call.
    static const std::string none;
    return doc_ ? doc_->file : none;
}

namespace {

// Names are short: compared here, with no call.
bool sameName(const char* a, const char* b)
{
    for (; *a == *b; ++a, ++b)
        if (*a == 0) return true;
    return false;
}

} // namespace

const char* XmlAccess::value(const char* attribute) const
{
    for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute())
        if (sameName(a.name(), attribute)) return a.value();
    return nullptr;
}

// Takes the first attribute of a name, as value does, because filled slots are skipped. For names
// id, x, y and an element written id, y, x: id fills slot 0 and the guess becomes slot 1; y misses
// it, is found in slot 2 by the full scan, and x is then found in slot 1 the same way.
void XmlAccess::valuesOf(const char* const* names, const char** out, size_t count) const
{
    std::fill(out, out + count, nullptr);
    // Attributes come in the order asked for as a rule, some left out: the
    // name after the last one found is tried first.
    // A parsed attribute's name is never empty, and the name of no attribute
    // (past the last) is: that ends the walk, with no test of its own.
    size_t next = 0;
    for (pugi::xml_attribute a = node_.first_attribute();; a = a.next_attribute()) {
        const char* n = a.name();
        if (*n == 0) break;
        if (next < count && !out[next] && sameName(n, names[next])) {
            out[next++] = a.value();
            continue;
        }
        for (size_t i = 0; i < count; ++i)
            if (!out[i] && sameName(n, names[i])) {
                out[i] = a.value();
                next = i + 1;
                break;
            }
    }
}

void XmlAccess::missing(const char* attribute) const
{
    throw fw::ScriptError(name() + " is missing attribute " + attribute);
}

std::string_view XmlAccess::text(const char* attribute) const
{
    const char* v = value(attribute);
    if (!v) missing(attribute);
    return v;
}

std::string_view XmlAccess::required(const char* value, const char* attribute) const
{
    if (!value) missing(attribute);
    return value;
}

double XmlAccess::attPhysicsFloat(const char* attribute, double fallback, bool nonNegative) const
{
    const std::string_view text = this->text(attribute);
    // A text without a number gives NaN, which fails every comparison in the test below and so
    // ends at the fallback, as an infinite value does.
    double v = toFloat(text);
    // Security check: the physics library keeps floats, where a value past
    // the largest is infinite.
    if (std::fabs(v) <= std::numeric_limits<float>::max() && (v >= 0 || !nonNegative)) return v;
    fw::trace(fw::Pos{"XmlAccess", __LINE__}, file() + ": " + describe() + " " + attribute + "=\"" + std::string(text) +
                                                   "\" is not a finite number" + (nonNegative ? " of 0 or more" : "") +
                                                   "; " + fw::formatFloat(fallback) + " is used");
    return fallback;
}

std::string XmlAccess::describe() const
{
    std::string d = "<";
    d.append(name());
    if (const char* id = value("id")) d.append(" id=\"").append(id).append("\"");
    return d.append(">");
}

bool XmlAccess::hasNode(const char* child) const { return bool(node_.child(child)); }

XmlAccess XmlAccess::node(const char* child) const
{
    pugi::xml_node n = node_.child(child);
    if (!n) throw fw::ScriptError(name() + " is missing element " + child);
    return XmlAccess(doc_, n);
}

std::vector<XmlAccess> XmlAccess::elements() const
{
    std::vector<XmlAccess> out;
    size_t count = 0;
    for (pugi::xml_node n = node_.first_child(); n; n = n.next_sibling()) count += n.type() == pugi::node_element;
    out.reserve(count);
    for (pugi::xml_node n = node_.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) out.push_back(XmlAccess(doc_, n));
    return out;
}

size_t XmlAccess::elementCount() const
{
    size_t count = 0;
    for (pugi::xml_node n = node_.first_child(); n; n = n.next_sibling()) count += n.type() == pugi::node_element;
    return count;
}

bool XmlAccess::hasElements() const
{
    for (pugi::xml_node n = node_.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) return true;
    return false;
}

int32_t XmlAccess::toInt(std::string_view text)
{
    // The common text, up to nine decimal digits with an optional minus,
    // read here; any other goes through the full reading.
    const size_t sign = !text.empty() && text[0] == '-';
    // Nine digits reach 999999999 at most, which fits 32 bits, so the loop cannot overflow. "12px"
    // stops at the p and a lone "-" has no digit; both go on to the full reading.
    if (text.size() > sign && text.size() - sign <= 9) {
        int32_t v = 0;
        size_t i = sign;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
        if (i == text.size()) return sign ? -v : v;
    }
    return fw::parseInt(text);
}

double XmlAccess::toFloat(std::string_view text)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    size_t i = 0;
    auto isDigit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t start = i;
    size_t digits = 0;
    while (isDigit(i)) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigit(i)) ++i, ++digits;
    }
    if (digits == 0) return nan;
    // A whole number of up to 15 digits, the common text, is exact as a
    // double: worked out here, as the full reading would give it.
    if (i - start == digits && digits <= 15 && !(i < text.size() && (text[i] == 'e' || text[i] == 'E'))) {
        // A decimal point would make i - start larger than digits, so only plain digits get here.
        // The sign is applied to the double, not the integer, so "-0" gives negative zero.
        int64_t whole = 0;
        for (size_t k = start; k < i; ++k) whole = whole * 10 + (text[k] - '0');
        const double value = double(whole);
        return negative ? -value : value;
    }
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Looks ahead without moving i: an e counts as an exponent only when a digit follows, so
        // "2em" reads as 2.
        size_t e = i + 1;
        bool neg = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) neg = text[e++] == '-';
        if (isDigit(e)) {
            while (isDigit(e)) ++e;
            i = e;
            negativeExponent = neg;
        }
    }
    double value = 0;
    auto r = std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::general);
    // from_chars leaves value untouched when the number is out of range, so the exponent's sign
    // decides: "1e-400" gives 0 and "1e400" gives infinity.
    if (r.ec == std::errc::result_out_of_range)
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    else if (r.ec != std::errc())
        return nan;
    return negative ? -value : value;
}

int32_t XmlAccess::toDuration(std::string_view text)
{
    int64_t v = toInt(text);
    // Division cuts towards zero, so negatives are rounded away from it by hand: -11 gives (11 +
    // 9) / 10 = 2 and so -20, while -10 gives 1 and stays -10. In 64 bits neither the negation nor
    // a result below the smallest 32-bit value overflows.
    int64_t floored = (v >= 0 ? v / 10 : -((-v + 9) / 10)) * 10;
    return int32_t(std::max<int64_t>(floored, std::numeric_limits<int32_t>::min()));
}

void XmlAccess::setListEntry(fw::Array& list, int index, fw::Dynamic value, const XmlAccess& item)
{
    if (index < 0) return;
    if (index > MAX_LIST_INDEX) {
        fw::trace(fw::Pos{"XmlAccess", __LINE__}, item.file() + ": " + item.describe() + " order " +
                                                       std::to_string(index) + " is past the largest list index " +
                                                       std::to_string(MAX_LIST_INDEX) + "; item skipped");
        return;
    }
    // The list only ever grows here, and an entry already at this index is replaced.
    if (size_t(index) >= list.size()) list.resize(size_t(index) + 1);
    list[size_t(index)] = std::move(value);
}

void XmlAccess::splitNumbers(std::string_view text, char sep, std::vector<double>& out)
{
    out.clear();
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(sep, from);
        // For the last piece the length passed is npos, which takes the rest of the text. An empty
        // piece becomes NaN, so "3," gives 3 and NaN.
        out.push_back(toFloat(text.substr(from, at == std::string_view::npos ? at : at - from)));
        if (at == std::string_view::npos) return;
        from = at + 1;
    }
}

std::vector<std::string> XmlAccess::split(std::string_view text, char sep)
{
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(sep, from);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(from));
            return out;
        }
        out.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
}

} // namespace brisane
