/*
 * Answers HTTP requests from real sockets with replies set up by path. One thread accepts
 * connections and hands each to a thread of its own, which reads the request, records its path,
 * copies the matching reply and sends it. The test's thread shares the reply table and the request
 * list with them under one mutex, while an atomic flag tells the loops to end. Call `serve` before
 * the client asks, since an unknown path gets a 404.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A small HTTP/1.0 server on 127.0.0.1 and a free port, for tests of real downloads. Each path
// answers with a fixed reply; one may stall before answering or stream without end. Everything
// it does is bounded in time, and the destructor stops it.
class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body{};
        // Pasted into the head as it stands, so each header needs its own closing "\r\n".
        std::string extraHeaders{};// "Location: file:///etc/passwd\r\n"
        int stallMs = 0;           // waits this long before the first byte
        bool endless = false;      // sends body over and over until the client hangs up
    };

    LoopbackHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one; `getsockname` below reads back which.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    // The acceptor is joined first, so `connections_` can no longer grow while its threads are
    // joined. A client that connected but sent nothing can hold this up for the 2 s poll in
    // `answer`.
    ~LoopbackHttpServer() {
        stopping_ = true;
        acceptor_.join();
        for (auto& connection : connections_) connection.join();
        ::close(listener_);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    void serve(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }
    // Paths asked for, in order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void acceptLoop() {
        while (!stopping_) {
            // The 20 ms limit brings the loop back to check `stopping_` even when nobody connects.
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client >= 0) connections_.emplace_back([this, client] { answer(client); });
        }
    }

    void answer(int client) {
        std::string request;
        char buffer[2048];
        // Reads up to the blank line that ends the headers, or until 16384 bytes have come; a
        // request body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            pollfd waiting{client, POLLIN, 0};
            if (::poll(&waiting, 1, 2000) <= 0) break;
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // For "GET /a.png HTTP/1.1" the first space is at 3, so `start` is 4; the next is at 10,
        // giving 6 characters, "/a.png". With no space at all, `npos + 1` wraps to 0 and the whole
        // text is taken, so an empty request is recorded as an empty path.
        auto start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        Reply reply;
        {
            // The reply is copied and the lock dropped before any stall, so a slow path doesn't
            // block `serve`, `requests` or other connections.
            std::lock_guard lock(mutex_);
            requests_.push_back(path);
            auto it = replies_.find(path);
            reply = it != replies_.end() ? it->second : Reply{404, "missing", {}, 0, false};
        }
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.stallMs);
        while (!stopping_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));

        // An endless reply carries no Content-Length, so the client reads on until the connection
        // closes.
        std::string head = "HTTP/1.0 " + std::to_string(reply.status) + " Reply\r\n" + reply.extraHeaders +
                           (reply.endless ? "" : "Content-Length: " + std::to_string(reply.body.size()) + "\r\n") + "\r\n";
        if (send(client, head)) {
            auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            do {
                if (!send(client, reply.body)) break;
            } while (reply.endless && !stopping_ && std::chrono::steady_clock::now() < giveUp);
        }
        ::close(client);
    }

    static bool send(int client, const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // One call may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
            // client that hung up into an error return instead of a SIGPIPE that would end the
            // test process.
            ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread acceptor_;
    std::vector<std::thread> connections_; // only the acceptor touches it until the join
    // Guards `replies_` and `requests_`; mutable so that the const `requests` can lock it.
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
};

} // namespace testing_support
