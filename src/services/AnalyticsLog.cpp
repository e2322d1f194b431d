/*
 * Builds two forms of each event, a plain text line and a JSON line, and passes both to emit. The
 * text is kept for contains to search, while the JSON goes to the sink, or into a queue until
 * connect supplies one. Text lines and their channels sit in two parallel vectors that must grow
 * together.
 */
#include "services/AnalyticsLog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace services {

namespace {

using nlohmann::json;

std::string text(std::string_view a, std::string_view b) { return std::string(a) + " " + std::string(b); }

} // namespace

void AnalyticsLog::connect(Sink sink) {
    // Set before the queue is sent, so an event the sink itself causes goes straight out and does
    // not grow waiting_ during the loop. An empty sink leaves the queue alone, and later lines
    // join it.
    sink_ = std::move(sink);
    if (!sink_) return;
    for (auto& line : waiting_) sink_(line);
    waiting_.clear();
}

void AnalyticsLog::initialize() {
    if (initialized_) return;
    initialized_ = true;
    engine::log().write("Analytics: started");
}

void AnalyticsLog::progression(std::string_view status, std::string_view level) {
    emit("progression", text("Progression", text(status, level)),
         json{{"channel", "progression"}, {"status", status}, {"level", level}}.dump());
}

void AnalyticsLog::design(std::string_view eventId) {
    emit("design", text("Design", eventId), json{{"channel", "design"}, {"event", eventId}}.dump());
}

void AnalyticsLog::ad(std::string_view action, std::string_view type, std::string_view network, std::string_view placement) {
    // Nested calls put one space between the parts: "Request", "Interstitial", "null", "null"
    // gives "Ad Request Interstitial null null".
    emit("ad", text("Ad", text(action, text(type, text(network, placement)))),
         json{{"channel", "ad"}, {"action", action}, {"type", type}, {"network", network}, {"placement", placement}}.dump());
}

void AnalyticsLog::custom(std::string_view eventName, std::string_view key, std::string_view value) {
    emit("custom", text(eventName, std::string(key) + "=" + std::string(value)),
         json{{"channel", "custom"}, {"event", eventName}, {"data", {{key, value}}}}.dump());
}

bool AnalyticsLog::contains(std::string_view text) const {
    return std::any_of(events_.begin(), events_.end(), [&](auto& event) { return event.find(text) != std::string::npos; });
}

bool AnalyticsLog::contains(std::string_view channel, std::string_view text) const {
    for (std::size_t i = 0; i < events_.size(); ++i)
        if (channels_[i] == channel && events_[i].find(text) != std::string::npos) return true;
    return false;
}

void AnalyticsLog::emit(std::string_view channel, std::string text, std::string jsonLine) {
    // The text is stored whether or not a sink is connected, so contains also finds events still
    // waiting.
    events_.push_back(std::move(text));
    channels_.emplace_back(channel);
    if (sink_) sink_(jsonLine);
    else waiting_.push_back(std::move(jsonLine));
}

} // namespace services
