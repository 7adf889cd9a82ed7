// Web requests end to end against a one-shot HTTP server on the loopback
// address: completion reaches the handler (or the default handler's trace),
// and content that is no picture is reported instead of delivered.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "framework/display/BitmapData.h"
#include "framework/display/DisplayObject.h"
#include "framework/rt/Trace.h"

using namespace brisane;

namespace {

// Answers `count` requests with `body`, then closes.
class OneShotServer {
public:
    // The socket is listening before the constructor returns, so a client may connect straight
    // away. If setting it up fails, no thread is started and the port stays 0, which is what ok()
    // tests.
    OneShotServer(std::string body, int count = 1) : body_(std::move(body))
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one; getsockname below reads back which it was, for
        // use in url().
        a.sin_port = 0;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 4) != 0) return;
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // The thread works on this object's members, so the object must outlive it; the destructor
        // sees to that by joining.
        thread_ = std::thread([this, count] {
            for (int i = 0; i < count; ++i) {
                int c = accept(fd_, nullptr, nullptr);
                if (c < 0) return;
                std::string request;
                char buf[1024];
                // Reads up to the blank line that ends the headers, which may arrive in several
                // pieces. The body of a post is not waited for, and a read that fails or ends
                // early still gets the reply.
                while (request.find("\r\n\r\n") == std::string::npos) {
                    ssize_t n = read(c, buf, sizeof buf);
                    if (n <= 0) break;
                    request.append(buf, size_t(n));
                }
                const std::string reply = "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
                                          "\r\nConnection: close\r\n\r\n" + body_;
                (void)!write(c, reply.data(), reply.size());
                close(c);
            }
        });
    }
    ~OneShotServer()
    {
        // The thread ends after count connections, so a test has to make that many requests or
        // this join keeps waiting in accept. The listening socket is closed only once the thread
        // no longer uses it.
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/x"; }
    bool ok() const { return port_ != 0; }

private:
    std::string body_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Gives the requests at most 500 * 10 ms, about five seconds. The broadcast frame event on the
// calling thread is what lets finished requests be delivered. Running out of time is not an error
// here; the checks in the test then fail.
void waitForRequests()
{
    for (int i = 0; i < 500 && Script::pendingURLRequests() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        fw::DisplayObject::broadcastEnterFrame();
    }
}

} // namespace

TEST(WebRequest, CompletionReachesTheHandlerOnTheMainThread)
{
    // Two replies, one for the visit and one for the post below.
    OneShotServer server("hello", 2);
    ASSERT_TRUE(server.ok());
    fw::TraceCapture traces;
    std::string received;
    // The handler writes to a local by reference, which holds because waitForRequests returns
    // within that local's lifetime.
    Script::visitURL(server.url(), [&](fw::Dynamic event) { received = event.field("target").field("data").toString(); });
    waitForRequests();
    EXPECT_EQ(received, "hello");
    Script::postToURL(server.url(), "a=1"); // no handler: the default one traces
    waitForRequests();
    EXPECT_TRUE(traces.contains("Visited URL: hello"));
}

TEST(WebRequest, ContentThatIsNoPictureIsReported)
{
    OneShotServer server("not a picture");
    ASSERT_TRUE(server.ok());
    fw::TraceCapture traces;
    bool called = false;
    // The request itself succeeds with status 200; it is the decoding of the body that fails, so
    // the handler must not be called.
    Script::loadImageFromURL(server.url(), [&](std::shared_ptr<fw::BitmapData>) { called = true; });
    waitForRequests();
    EXPECT_FALSE(called);
    EXPECT_TRUE(traces.contains("Could not load image from"));
    // The handler is required here, while visitURL and postToURL can do without one.
    EXPECT_THROW(Script::loadImageFromURL(server.url(), nullptr), fw::ScriptError);
}

TEST(WebRequest, APostIsClosedAfter500MsAnsweredOrNot)
{
    // A server that takes the connection and never answers.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Nothing calls accept: the system completes the connection from the listen queue, so the
    // client connects and then waits for an answer that does not come.
    ASSERT_TRUE(fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd, 4) == 0);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/post";

    auto engine = std::make_shared<Engine>();
    // Script keeps a plain pointer, so it is cleared at the end of the test, before the engine is
    // destroyed.
    Script::engine = engine.get();
    fw::TraceCapture traces;
    bool called = false;
    Script::postToURL(url, "a=1", [&](fw::Dynamic) { called = true; });
    EXPECT_EQ(Script::pendingURLRequests(), 1);
    // The time limit is a one-shot timed task in the engine's list. Updating it by hand reaches
    // 500 ms without really waiting.
    ASSERT_EQ(engine->tasks.size(), 1u);
    const auto task = engine->tasks[0];
    EXPECT_EQ(task->interval, 500);
    EXPECT_FALSE(task->repeats);
    EXPECT_EQ(task->actor, nullptr);
    // 490 of 500 ms leaves the request open; the next 10 bring the timer to 0 and close it.
    task->update(490);
    EXPECT_EQ(Script::pendingURLRequests(), 1);
    task->update(10);
    EXPECT_EQ(Script::pendingURLRequests(), 0);
    // About 100 ms of further frames, so that a late completion or error would still be delivered
    // and caught by the two checks below.
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        fw::DisplayObject::broadcastEnterFrame();
    }
    EXPECT_FALSE(called);
    EXPECT_FALSE(traces.contains("Cannot open URL."));

    // A get is not closed by time.
    close(fd); // now refused: the get fails at once and is reported
    Script::visitURL(url);
    // Still just the task of the post: the get has added none.
    EXPECT_EQ(engine->tasks.size(), 1u);
    waitForRequests();
    EXPECT_EQ(Script::pendingURLRequests(), 0);
    EXPECT_TRUE(traces.contains("Cannot open URL."));
    Script::engine = nullptr;
}
