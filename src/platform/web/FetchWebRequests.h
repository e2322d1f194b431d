#pragma once
#include <memory>

#include "engine/WebRequests.h"

namespace platform {

// Web GETs through the browser's fetch (called from the main loop). Only http and https are asked
// for; a body over the limit is cut off while it arrives, and a request over its time is aborted.
// The reply is filled in from the page's event loop, so the earliest a caller sees it is the next frame.
class FetchWebRequests final : public engine::WebRequests {
public:
    FetchWebRequests() = default;
    ~FetchWebRequests() override; // aborts the requests still running; their replies stay unfinished

    std::shared_ptr<const engine::WebReply> get(std::string url, engine::WebLimits limits) override;
};

} // namespace platform
