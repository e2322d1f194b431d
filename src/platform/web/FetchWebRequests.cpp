/*
 * Runs web GETs through the browser's fetch and hands each result to a shared reply. get files the
 * reply under a new number and starts the page's side, which keeps its own entry under that number
 * in Module.fsFetches. When the fetch ends, the page calls fs_fetch_done, which copies the bytes
 * out with fs_fetch_take and completes the reply. The table of running requests and the counter
 * belong to the file, not to an object.
 */
#include "platform/web/FetchWebRequests.h"

#include <emscripten.h>

#include <string>
#include <unordered_map>

namespace platform {

namespace {

struct Running {
    std::shared_ptr<engine::WebReply> reply;
    // Used only to word the failure in fs_fetch_done; the page does the counting against its own
    // copy of the limit.
    std::size_t maxBytes;
};

// Requests still running, by the number the page knows them by.
std::unordered_map<int, Running>& running() {
    static std::unordered_map<int, Running> requests;
    return requests;
}

int nextId = 1;

// fs_fetch_start passes these as the plain numbers 0, 1 and 2, so both sides must change together.
enum Outcome { kReceived = 0, kFailed = 1, kTooLarge = 2 };

// The page keeps each request's bytes (or failure text) until the game copies them out; the body is
// counted as it streams in, so a large one is cancelled without being held whole.
EM_JS(void, fs_fetch_start, (int id, const char* urlText, double maxBytes, double connectMs, double totalMs), {
    var url = UTF8ToString(urlText);
    var fetches = Module.fsFetches || (Module.fsFetches = {});
    var entry = { controller: new AbortController(), bytes: new Uint8Array(0), cancelled: false };
    fetches[id] = entry;
    var timers = [];
    var finish = function(outcome, bytes) {
        timers.forEach(clearTimeout);
        // After fs_fetch_abort the game no longer waits for this number, so the entry is dropped
        // without calling back into C++.
        if (entry.cancelled) { delete fetches[id]; return; }
        entry.bytes = bytes;
        // The length goes ahead of the bytes so that C++ can make room before it asks for them.
        Module["_fs_fetch_done"](id, outcome, bytes.length);
    };
    var failed = function(text) { finish(1, new TextEncoder().encode(text)); };
    var lower = url.toLowerCase();
    if (lower.indexOf("http:") != 0 && lower.indexOf("https:") != 0) {
        // Put off to a later turn of the event loop, so a refused address fails after get has
        // returned, just as a real fetch would.
        setTimeout(function() { failed("only http and https are fetched: " + url); }, 0);
        return;
    }
    var why = "";
    var abort = function(reason) { why = reason; entry.controller.abort(); };
    timers.push(setTimeout(function() { abort("no answer within " + connectMs + " ms"); }, connectMs));
    timers.push(setTimeout(function() { abort("not done within " + totalMs + " ms"); }, totalMs));
    var tooLarge = false;
    fetch(url, { signal: entry.controller.signal, redirect: "follow", credentials: "omit" }).then(function(response) {
        // The headers have arrived, so the connect limit is met; the total limit keeps running
        // while the body streams in.
        clearTimeout(timers[0]);
        // fetch treats a 404 as a normal answer; throwing turns it into the failure text "HTTP
        // 404".
        if (!response.ok) throw new Error("HTTP " + response.status);
        var chunks = [];
        var size = 0;
        if (!response.body) return { chunks: chunks, size: size };
        var reader = response.body.getReader();
        var pump = function() {
            return reader.read().then(function(part) {
                if (part.done) return { chunks: chunks, size: size };
                size += part.value.length;
                // Checked before the piece is kept: with a limit of 1000, pieces of 600 and 600
                // stop at 1200 with only the first held. A body of exactly 1000 passes.
                if (size > maxBytes) {
                    tooLarge = true;
                    reader.cancel();
                    throw new Error("too large");
                }
                chunks.push(part.value);
                return pump();
            });
        };
        return pump();
    }).then(function(body) {
        var bytes = new Uint8Array(body.size);
        var at = 0;
        body.chunks.forEach(function(chunk) { bytes.set(chunk, at); at += chunk.length; });
        finish(0, bytes);
    }, function(error) {
        // The flag tells the size limit apart from other errors. For those, a reason left by a
        // timer in `why` is preferred to the browser's own abort message.
        if (tooLarge) finish(2, new Uint8Array(0));
        else failed(why || String(error && error.message || error));
    });
});

// `out` must have room for the length given to fs_fetch_done. Taking the bytes also removes the
// entry, so it works once per request.
EM_JS(void, fs_fetch_take, (int id, char* out), {
    var fetches = Module.fsFetches;
    HEAPU8.set(fetches[id].bytes, out);
    delete fetches[id];
});

// The entry is marked before the abort and stays until the fetch rejects; finish then sees the
// mark and deletes it. A number with no entry is ignored.
EM_JS(void, fs_fetch_abort, (int id), {
    var entry = Module.fsFetches && Module.fsFetches[id];
    if (!entry) return;
    entry.cancelled = true;
    entry.controller.abort();
});

} // namespace

FetchWebRequests::~FetchWebRequests() {
    // The page reports an abort later, from its event loop, so the table does not change during
    // this loop.
    for (const auto& [id, request] : running()) fs_fetch_abort(id);
    running().clear();
}

std::shared_ptr<const engine::WebReply> FetchWebRequests::get(std::string url, engine::WebLimits limits) {
    auto reply = std::make_shared<engine::WebReply>();
    const int id = nextId++;
    // Filed before the fetch starts, so the number is known whenever the page calls back.
    running().emplace(id, Running{reply, limits.maxBytes});
    fs_fetch_start(id, url.c_str(), static_cast<double>(limits.maxBytes), static_cast<double>(limits.connectTimeoutMs),
                   static_cast<double>(limits.totalTimeoutMs));
    return reply;
}

} // namespace platform

// Called by the page when a request ends.
extern "C" EMSCRIPTEN_KEEPALIVE void fs_fetch_done(int id, int outcome, int size) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Taken before the lookup, so the page's copy is freed even when the number is no longer in
    // the table.
    platform::fs_fetch_take(id, bytes.data());
    auto& running = platform::running();
    auto found = running.find(id);
    if (found == running.end()) return;
    // The reply is moved out before its entry is erased, which keeps it alive for the calls below.
    auto [reply, maxBytes] = std::move(found->second);
    running.erase(found);
    if (outcome == platform::kReceived) reply->succeed(std::move(bytes));
    else if (outcome == platform::kTooLarge) reply->fail("response larger than " + std::to_string(maxBytes) + " bytes");
    else reply->fail(bytes);
}
