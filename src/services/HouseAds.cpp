/*
 * Picks the content for one ad view at a time. Each request first asks for the promoted games,
 * which are rebuilt from the cached descriptor only when its text has changed, and falls back to
 * the built-in tips when that list comes back empty. The two turn counters advance separately, so
 * a spell of tips does not disturb the order of the games.
 */
#include "services/HouseAds.h"

#include <iterator>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "services/CrossPromoDescriptor.h"
#include "services/CrossPromoLink.h"
#include "services/RemoteSwitches.h"
#include "services/SelfCrossPromoUtils.h"

namespace services {

namespace {

struct Tip {
    const char* title;
    const char* line;
};

constexpr Tip kTips[] = {
    {"One star piece", "Let one bold piece shine and keep the rest of the look simple."},
    {"Bag and shoes", "A bag in the colour of the shoes ties the whole outfit together."},
    {"Follow the theme", "In a contest the judges score how well the look suits the event."},
    {"Blush with a smile", "Sweep blush up along the cheekbones for a fresh, happy face."},
    {"Gold or silver", "Gold warms up pinks and reds; silver suits cool blues and lilacs."},
    {"Frame the face", "Earrings and a necklace lead the eye up to the make-up."},
};

constexpr const char* kGameHeading = "More from our studio";
constexpr const char* kGameLine = "By the makers of Fashion Studio";
constexpr const char* kTipHeading = "Style tip";
constexpr const char* kTipPicture = "ads/tip";

} // namespace

HouseAd HouseAds::next(engine::Engine& engine) {
    // The counter only grows and is reduced by the current list size: with two games the picks run
    // 0, 1, 0. A catalogue of another length therefore still gives a valid index.
    if (const auto& games = this->games(engine); !games.empty()) return games[nextGame_++ % games.size()];
    const Tip& tip = kTips[nextTip_++ % std::size(kTips)];
    return {kTipHeading, tip.title, tip.line, engine.resources().sprite(kTipPicture), ""};
}

const std::vector<HouseAd>& HouseAds::games(engine::Engine& engine) {
    // Returned by reference when promotion is off or no descriptor can be read. The decoded games
    // stay in games_, so switching promotion back on with the same descriptor decodes nothing
    // again.
    static const std::vector<HouseAd> kNone;
    auto* link = engine.findComponent<CrossPromoLink>();
    // The catalogue's own switch: while "showAds" is off, no other game is promoted.
    if (!link || !RemoteSwitches::instance || !RemoteSwitches::instance->flag("showAds")) return kNone;
    const auto& settings = link->settings;
    namespace utils = SelfCrossPromoUtils;
    if (!utils::ConfigFileExists(settings.dataFolder)) return kNone;
    auto text = utils::ReadWhole(settings.files, utils::GetSettingsFilePath(settings.dataFolder), utils::kDescriptorMaxBytes);
    if (!text) return kNone;
    // The icons are decoded once per catalogue: a download that brings a new one rewrites it.
    if (*text == shownCatalogue_) return games_;
    // Remembered before parsing, so a descriptor that fails to parse is not parsed again on each
    // request; games_ stays empty and tips are shown.
    shownCatalogue_ = *text;
    games_.clear();
    auto catalogue = parseResponse(*text, settings.ownAppId);
    if (!catalogue) return games_;
    for (std::size_t index = 0; index < catalogue->Items.size(); ++index) {
        const AppItem& app = catalogue->Items[index];
        // The icon number is the place in the catalogue, not in games_: when item 1 is skipped,
        // item 2 still reads icon 2.
        auto icon = utils::GetSprite(settings.files, settings.dataFolder, static_cast<int>(index));
        if (!icon || app.AppTitle.empty()) continue; // a game is shown by its icon and name
        games_.push_back({kGameHeading, app.AppTitle, kGameLine, std::move(icon), settings.storePagePrefix + app.Id});
    }
    return games_;
}

} // namespace services
