/*
 * Downloads a URL into a WebReply on a worker thread. get creates the reply, shares it with the
 * worker and returns at once. fetch sets up one curl handle, lets receive collect the body and
 * keepGoing watch for a stop, then settles the reply with a single fail or succeed. Both callbacks
 * work on the Download on fetch's stack, which therefore has to last until the transfer is over.
 */
#include "platform/CurlWebRequests.h"

#include <curl/curl.h>

namespace platform {

namespace {

struct Download {
    std::string body;
    std::size_t maxBytes;
    std::stop_token stop;
    bool overLimit = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& download = *static_cast<Download*>(user);
    std::size_t bytes = size * count;
    // Tested before appending, so the body never passes the limit: with maxBytes 1000 and 900
    // held, a chunk of 100 fits and one of 101 ends the transfer.
    if (download.body.size() + bytes > download.maxBytes) {
        download.overLimit = true;
        return 0; // aborts the transfer
    }
    download.body.append(data, bytes);
    return bytes;
}

// A game that quits does not wait for a slow server.
int keepGoing(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Download*>(user)->stop.stop_requested() ? 1 : 0;
}

void fetch(const std::string& url, engine::WebLimits limits, engine::WebReply& reply, std::stop_token stop) {
    CURL* curl = curl_easy_init();
    if (!curl) return reply.fail("curl: no handle");
    Download download{.body = {}, .maxBytes = limits.maxBytes, .stop = std::move(stop)};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // This refuses a size the server announces beforehand; receive covers a body whose size was
    // not announced.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // timeouts from a worker thread
    // A status of 400 or above becomes a failure, so an error page is not delivered as the body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    // curl calls the progress function only when progress is switched on, and without it a stop
    // request would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, keepGoing);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &download);
    CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);

    // Comes first because a stop from receive reaches curl as a write error, whose text would hide
    // the real cause.
    if (download.overLimit || result == CURLE_FILESIZE_EXCEEDED)
        return reply.fail("response larger than " + std::to_string(limits.maxBytes) + " bytes");
    if (result != CURLE_OK) return reply.fail(errorText[0] ? errorText : curl_easy_strerror(result));
    reply.succeed(std::move(download.body));
}

} // namespace

CurlWebRequests::CurlWebRequests() { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlWebRequests::~CurlWebRequests() {
    // Has to happen here: members are destroyed after the destructor's body, and by then curl's
    // global state would be gone under running workers.
    workers_.clear(); // asks each to stop, then joins it
    curl_global_cleanup();
}

std::shared_ptr<const engine::WebReply> CurlWebRequests::get(std::string url, engine::WebLimits limits) {
    auto reply = std::make_shared<engine::WebReply>();
    // The worker holds its own share of the reply, so a caller may drop its pointer before the
    // download ends.
    workers_.emplace_back([url = std::move(url), limits, reply](std::stop_token stop) { fetch(url, limits, *reply, std::move(stop)); });
    return reply;
}

} // namespace platform
