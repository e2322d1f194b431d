#pragma once
#include <thread>
#include <vector>

#include "engine/WebRequests.h"

namespace platform {

// Web GETs through libcurl, each on a worker thread of its own (called from the main loop). Only http and https are
// spoken, also after a redirect; a body over the limit or a request over its time is cut off.
class CurlWebRequests final : public engine::WebRequests {
public:
    CurlWebRequests();
    ~CurlWebRequests() override; // cuts off the transfers still running and waits for their workers

    std::shared_ptr<const engine::WebReply> get(std::string url, engine::WebLimits limits) override;

private:
    // A run downloads a catalogue and its few icons, so finished workers are simply kept.
    std::vector<std::jthread> workers_;
};

} // namespace platform
