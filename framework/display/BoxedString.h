#pragma once
// A text kept on the heap: 8 bytes in its owner instead of the 32 of a
// std::string, and nothing allocated while it is empty. Display objects hold
// their name in one, so that the fields the renderer reads on every object
// stay close together. Reads and compares like a std::string.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace fw {

class BoxedString {
public:
    BoxedString() = default;
    BoxedString(const std::string& s) { assign(s); }
    BoxedString(const char* s) { assign(s); }
    BoxedString(std::string_view s) { assign(s); }
    BoxedString(const BoxedString& o) { assign(o.str()); }
    BoxedString(BoxedString&&) noexcept = default;
    BoxedString& operator=(const BoxedString& o) { return assign(o.str()); }
    BoxedString& operator=(BoxedString&&) noexcept = default;
    BoxedString& operator=(const std::string& s) { return assign(s); }
    BoxedString& operator=(const char* s) { return assign(s); }
    BoxedString& operator=(std::string_view s) { return assign(s); }

    const std::string& str() const { return text_ ? *text_ : empty_(); } // the text ("" when unset)
    operator const std::string&() const { return str(); }
    bool empty() const { return !text_ || text_->empty(); }
    size_t size() const { return text_ ? text_->size() : 0; }
    const char* c_str() const { return str().c_str(); }
    void clear() { text_.reset(); }

    friend bool operator==(const BoxedString& a, const BoxedString& b) { return a.str() == b.str(); }
    friend bool operator==(const BoxedString& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const BoxedString& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const BoxedString& a, const char* b) { return a.str() == b; }
    friend std::string operator+(const BoxedString& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const std::string& a, const BoxedString& b) { return a + b.str(); }
    friend std::string operator+(const BoxedString& a, const char* b) { return a.str() + b; }
    friend std::string operator+(const char* a, const BoxedString& b) { return a + b.str(); }
    friend std::ostream& operator<<(std::ostream& os, const BoxedString& s) { return os << s.str(); }

private:
    std::unique_ptr<std::string> text_; // null while empty

    BoxedString& assign(std::string_view s)
    {
        if (s.empty()) text_.reset();
        else if (text_) text_->assign(s);
        else text_ = std::make_unique<std::string>(s);
        return *this;
    }
    static const std::string& empty_()
    {
        static const std::string none;
        return none;
    }
};

} // namespace fw
