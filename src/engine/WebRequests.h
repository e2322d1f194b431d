#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// How long and how much one request may take before it is cut off.
struct WebLimits {
    long connectTimeoutMs = 5'000;
    long totalTimeoutMs = 15'000;
    std::size_t maxBytes = 256 * 1024;
};

// The answer to one GET, filled in by a worker; the main loop reads it once done() says so.
class WebReply {
public:
    bool done() const { return done_.load(std::memory_order_acquire); }
    // Valid once done: ok with the body, or the reason it failed.
    bool ok() const { return ok_; }
    const std::string& body() const { return body_; }
    const std::string& error() const { return error_; }

    void succeed(std::string body) { finish(true, std::move(body), {}); }
    void fail(std::string error) { finish(false, {}, std::move(error)); }

private:
    void finish(bool ok, std::string body, std::string error) {
        ok_ = ok;
        body_ = std::move(body);
        error_ = std::move(error);
        done_.store(true, std::memory_order_release);
    }
    std::atomic<bool> done_ = false;
    bool ok_ = false;
    std::string body_;
    std::string error_;
};

// Web GETs run off the main loop; the caller polls the reply on later frames.
class WebRequests {
public:
    virtual ~WebRequests() = default;
    virtual std::shared_ptr<const WebReply> get(std::string url, WebLimits limits) = 0;
};

// Without a network every request fails at once.
class OfflineWebRequests final : public WebRequests {
public:
    std::shared_ptr<const WebReply> get(std::string, WebLimits) override {
        auto reply = std::make_shared<WebReply>();
        reply->fail("offline");
        return reply;
    }
};

} // namespace engine
