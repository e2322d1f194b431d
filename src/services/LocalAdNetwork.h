#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "services/AdViews.h"

namespace services {

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };
// What a full-screen ad reports as the player meets it.
enum class AdEvent { Opened, Rewarded, Closed };

// An ad network simulated on the device. It holds at most one ad of each kind, shows banners in
// a strip at the bottom of the canvas and the other kinds full screen over everything, each with
// fresh house content as it comes on screen, and loads the next ad of a kind shortly after
// showing one, as an SDK does. Whether it has ads to give
// (fill) is set per kind; tests and the script driver switch it.
class LocalAdNetwork final : public engine::Behaviour<LocalAdNetwork> {
public:
    static constexpr std::string_view kTypeName = "LocalAdNetwork";
    static constexpr float kLoadSeconds = 1; // real time

    LocalAdNetwork(std::string name, AdViews views) : name_(std::move(name)), views_(std::move(views)) {}
    const std::string& name() const { return name_; }

    // Told whenever an ad of a kind has come in.
    std::function<void(AdKind)> onLoaded;
    // Each listener is told as a full-screen ad opens, pays its reward and closes.
    void listen(std::function<void(AdKind, AdEvent)> listener) { adEventListeners_.push_back(std::move(listener)); }

    // A network has no ads until it is started; it comes up with one of every kind it has fill for.
    void initialize();
    bool isLoaded(AdKind kind) const { return slot(kind).loaded; }
    // With fill, an ad of the kind is there at once and again after each show; without, none is.
    void setFill(AdKind kind, bool fill);

    void showBanner();
    void hideBanner();
    bool bannerShown() const { return views_.banner->activeSelf(); }

    // Shows a loaded interstitial, rewarded video or app-open ad; false when none is loaded.
    // onReward runs once a rewarded video has played to its end.
    bool show(AdKind kind, std::function<void()> onReward = {}, std::function<void()> onClosed = {});
    int shownCount(AdKind kind) const { return slot(kind).shown; }

private:
    struct Slot {
        bool fill = true;
        bool loaded = false;
        int load = 0; // ticket of the load under way, 0 for none
        int shown = 0;
    };
    Slot& slot(AdKind kind) { return slots_[static_cast<std::size_t>(kind)]; }
    const Slot& slot(AdKind kind) const { return slots_[static_cast<std::size_t>(kind)]; }
    FullScreenAd& screen(AdKind kind) const;
    HouseCard& card(AdKind kind) const;
    void loadNext(AdKind kind);
    void arrived(AdKind kind);

    std::string name_;
    AdViews views_;
    std::vector<std::function<void(AdKind, AdEvent)>> adEventListeners_;
    bool initialized_ = false;
    std::array<Slot, 4> slots_;
    int nextTicket_ = 1;
};

} // namespace services
