#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Published.h"

namespace services {

using SwitchValues = std::map<std::string, std::string, std::less<>>;

// The switches in a remote.json text: strings keep their text, booleans and numbers read as they
// are written. None, with the reason, when it is no JSON object or beyond the limits of outside JSON.
std::optional<SwitchValues> parseRemoteSwitches(std::string_view text, std::string& problem);

// The switches the game reads from afar: "fashionModel" (the analytics service's remote
// configuration), "showAds" and "OpenAppads" (the engine's remote settings). On this platform they
// come from a remote.json in the data folder; a switch that is not there keeps its default.
class RemoteSwitches final : public engine::Behaviour<RemoteSwitches>, public engine::Published<RemoteSwitches> {
public:
    static constexpr std::string_view kTypeName = "RemoteSwitches";
    // The first instance created holds the place until it is destroyed.
    void awake() override { publishIfFirst(); }

    // Takes the switches from the file's text (nullopt: no file). A file that is not a JSON object,
    // or one beyond the limits of outside JSON, is logged and ignored. Either way the configuration is ready from then on.
    void load(const std::optional<std::string>& fileText);
    // One switch as received; the configuration is ready from then on.
    void set(std::string key, std::string value);

    bool ready() const { return ready_; }
    std::string text(std::string_view key, std::string_view fallback) const;
    // A boolean switch: false until received as true.
    bool flag(std::string_view key) const { return text(key, "false") == "true"; }

private:
    bool ready_ = false;
    SwitchValues values_;
};

} // namespace services
