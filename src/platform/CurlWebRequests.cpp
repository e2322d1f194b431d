#include "platform/CurlWebRequests.h"

#include <curl/curl.h>

namespace platform {

namespace {

struct Download {
    std::string body;
    std::size_t maxBytes;
    bool overLimit = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& download = *static_cast<Download*>(user);
    std::size_t bytes = size * count;
    if (download.body.size() + bytes > download.maxBytes) {
        download.overLimit = true;
        return 0; // aborts the transfer
    }
    download.body.append(data, bytes);
    return bytes;
}

void fetch(const std::string& url, engine::WebLimits limits, engine::WebReply& reply) {
    CURL* curl = curl_easy_init();
    if (!curl) return reply.fail("curl: no handle");
    Download download{.body = {}, .maxBytes = limits.maxBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // timeouts from a worker thread
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);

    if (download.overLimit || result == CURLE_FILESIZE_EXCEEDED)
        return reply.fail("response larger than " + std::to_string(limits.maxBytes) + " bytes");
    if (result != CURLE_OK) return reply.fail(errorText[0] ? errorText : curl_easy_strerror(result));
    reply.succeed(std::move(download.body));
}

} // namespace

CurlWebRequests::CurlWebRequests() { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlWebRequests::~CurlWebRequests() {
    workers_.clear();
    curl_global_cleanup();
}

std::shared_ptr<const engine::WebReply> CurlWebRequests::get(std::string url, engine::WebLimits limits) {
    auto reply = std::make_shared<engine::WebReply>();
    workers_.emplace_back([url = std::move(url), limits, reply] { fetch(url, limits, *reply); });
    return reply;
}

} // namespace platform
