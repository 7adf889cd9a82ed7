/*
 * Runs web requests with libcurl on background threads and hands their results back on the thread
 * that polls. Starting a request launches a detached thread and lists the request as pending; the
 * thread stores its result in a block shared with that entry. While entries are pending, a
 * sprite's enter-frame listener polls them, removes the finished ones and calls their handlers.
 * Closing a request drops its entry, so its handler is not called, and tells the transfer to give
 * up. The list, the ID counter and the sprite have no lock, so starting, closing and polling must
 * stay on one thread.
 */
#include "engine/behavior/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/display/Event.h"
#include "framework/display/Sprite.h"

namespace brisane {

namespace {

// Owned jointly by the pending entry and the worker thread, so it outlives whichever lets go
// first. The mutex guards `finished` and `result`; `closed` is atomic because the transfer reads
// it without the lock.
struct Shared {
    std::mutex mutex;
    bool finished = false;
    WebRequest::Result result;
    std::atomic<bool> closed{false}; // set by close(): the transfer gives up
};

struct Pending {
    int id;
    std::shared_ptr<Shared> shared;
    WebRequest::Done done;
};

// Incremented before use, so the first ID is 1 and 0 remains free as the failure value of start.
int lastID = 0;

std::vector<Pending>& pendingList()
{
    static std::vector<Pending> list;
    return list;
}

// Listens to the enter-frame pass while requests are under way.
std::shared_ptr<fw::Sprite>& pump()
{
    static std::shared_ptr<fw::Sprite> sprite;
    return sprite;
}
// Kept because removing the listener requires the same value that adding it returned.
fw::Dynamic pumpListener;

void startPump()
{
    if (pump()) return;
    pump() = std::make_shared<fw::Sprite>();
    pumpListener = pump()->on(fw::Event::ENTER_FRAME, [](fw::Event&) { WebRequest::poll(); });
}

void stopPump()
{
    if (!pump()) return;
    pump()->removeEventListener(fw::Event::ENTER_FRAME, pumpListener);
    pumpListener = fw::Dynamic();
    pump().reset();
}

// libcurl expects the number of bytes handled; returning 0 for a non-empty chunk makes it stop
// with a write error. Counting here also covers bodies whose length was not announced in advance.
size_t collect(char* data, size_t size, size_t count, void* user)
{
    auto* body = static_cast<std::string*>(user);
    const size_t n = size * count;
    // Security check: a body beyond the limit ends the transfer.
    if (body->size() + n > size_t(WebRequest::kMaxBytes)) return 0;
    body->append(data, n);
    return n;
}

// Ends the transfer of a closed request.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // Any non-zero return makes libcurl abort the transfer.
    return static_cast<Shared*>(user)->closed.load() ? 1 : 0;
}

WebRequest::Result fetch(const std::string& url, const std::optional<std::string>& form, Shared& shared)
{
    WebRequest::Result r;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "no transfer handle";
        return r;
    }
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so the same limit on schemes has to be set for their targets as
    // well.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which is needed when transfers run on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, WebRequest::kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(WebRequest::kMaxBytes));
    // Turns HTTP statuses of 400 and above into failures, so `ok` means more than a completed
    // exchange.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.data);
    // Progress calls are off by default; without this line `progress` would not run and closing
    // could not interrupt a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &shared);
    if (form) {
        // The size must come before the copy: libcurl then copies that many bytes instead of
        // stopping at the first zero byte. Setting the fields also turns the request into a POST.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(form->size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, form->c_str());
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    r.ok = code == CURLE_OK;
    if (!r.ok) {
        r.error = message[0] ? message : curl_easy_strerror(code);
        // A failed transfer may have delivered part of the body; handlers get none of it.
        r.data.clear();
    }
    return r;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string unescape(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Decodes only a complete escape: "%41" gives 4 * 16 + 1 = 65, the letter A, while "%4"
        // and "%zz" stay as they are. A plus sign is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out.push_back(char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace

bool WebRequest::isWebAddress(const std::string& url)
{
    auto startsWith = [&](const char* scheme) {
        const std::string s = scheme;
        // Requires at least one character after the scheme.
        if (url.size() <= s.size()) return false;
        for (size_t i = 0; i < s.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != s[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    for (unsigned char c : url)
        if (c <= 32 || c == 127) return false;
    return true;
}

int WebRequest::start(const std::string& url, const std::optional<std::string>& form, Done done, std::string& error)
{
    if (!isWebAddress(url)) {
        error = "not an http or https address: " + url;
        return 0;
    }
    static std::once_flag once;
    // Runs the global set-up once, before the first worker thread exists.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    auto shared = std::make_shared<Shared>();
    // The address and form are captured by copy because the thread outlives this call. The lock is
    // taken only after the transfer, so polling does not wait for the network.
    std::thread([shared, url, form] {
        Result r = fetch(url, form, *shared);
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->result = std::move(r);
        shared->finished = true;
    }).detach();
    const int id = ++lastID;
    pendingList().push_back({id, shared, std::move(done)});
    startPump();
    return id;
}

// An ID that is unknown or already delivered has no effect.
void WebRequest::close(int request)
{
    auto& list = pendingList();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id != request) continue;
        it->shared->closed = true;
        list.erase(it);
        if (list.empty()) stopPump();
        return;
    }
}

void WebRequest::poll()
{
    // Take the finished ones out first: a handler may start new requests.
    std::vector<Pending> finished;
    auto& list = pendingList();
    for (size_t i = 0; i < list.size();) {
        bool isDone;
        {
            std::lock_guard<std::mutex> lock(list[i].shared->mutex);
            isDone = list[i].shared->finished;
        }
        if (isDone) {
            finished.push_back(std::move(list[i]));
            list.erase(list.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    // Stops the listener before the handlers run; a handler that starts a request then sets up a
    // new one.
    if (list.empty()) stopPump();
    for (auto& p : finished)
        if (p.done) p.done(p.shared->result);
}

// Includes requests that have finished but have not been polled yet.
int WebRequest::pending() { return int(pendingList().size()); }

std::string WebRequest::escape(const std::string& text)
{
    static const char* const digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 15]);
        }
    }
    return out;
}

// Decodes each name and value before escaping it, so text that is already escaped is not escaped
// twice. Empty pairs are dropped: "a=b c&&d=%41" becomes "a=b%20c&d=A". Only the first equals sign
// separates, so "k=a=b" becomes "k=a%3Db".
std::string WebRequest::encodeForm(const std::string& pairs)
{
    std::string out;
    size_t start = 0;
    while (start <= pairs.size()) {
        size_t end = pairs.find('&', start);
        if (end == std::string::npos) end = pairs.size();
        const std::string pair = pairs.substr(start, end - start);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
            if (!out.empty()) out.push_back('&');
            out += escape(unescape(pair.substr(0, eq)));
            if (eq != std::string::npos) {
                out.push_back('=');
                out += escape(unescape(pair.substr(eq + 1)));
            }
        }
        start = end + 1;
    }
    return out;
}

} // namespace brisane
