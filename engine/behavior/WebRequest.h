#pragma once
// Web requests of the scripting interface: one GET or POST of an http or
// https address, fetched on a worker thread with libcurl (certificates
// checked, redirects only to http or https, bounded size and time) and
// handed back on the main thread by the frame's enter-frame pass.

#include <functional>
#include <optional>
#include <string>

namespace brisane {

class WebRequest {
public:
    struct Result {
        bool ok = false;
        std::string data;  // the body received
        std::string error; // why it failed
    };
    using Done = std::function<void(const Result&)>;

    static constexpr long kTimeoutSeconds = 30;
    static constexpr long kMaxBytes = 64L << 20;

    // An address with the scheme http or https and no blank or control character.
    static bool isWebAddress(const std::string& url);
    // Starts a request; `done` runs once on the main thread when it ends.
    // A POST sends `form` (already encoded). Returns the request's number
    // (above 0), or 0, with the reason in `error`, for an address that is
    // not a web address.
    static int start(const std::string& url, const std::optional<std::string>& form, Done done, std::string& error);
    // Closes the request: its transfer is abandoned and `done` never runs.
    // A request already handed back, or an unknown number, is ignored.
    static void close(int request);
    // Hands finished requests to their `done` (the enter-frame pass calls it).
    static void poll();
    // Requests not yet handed back.
    static int pending();
    // "a=1&b=x y" as form data: names and values decoded from %XX, then escaped.
    static std::string encodeForm(const std::string& pairs);
    // Percent-encoding of everything but letters, digits and "-_.~".
    static std::string escape(const std::string& text);
};

} // namespace brisane
