/*
 * Keeps a catalogue of apps and their icons on disk and puts one randomly picked app on a panel. A
 * cached catalogue is loaded and shown first and then checked against a download; with no cache
 * the download comes first. refresh parses the text, compares versions and writes the cache, and
 * both ways lead to updateUi, which fetches icons and picks the app. Network work runs in routines
 * that wait frame by frame, so _currentDesc can change between two of their steps. awake must come
 * before start, as it fills settings_ and web_.
 */
#include "services/SelfCrossPromotionHandler.h"

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "services/RemoteSwitches.h"
#include "services/SelfCrossPromoUtils.h"

namespace services {

namespace fs = std::filesystem;
namespace utils = SelfCrossPromoUtils;

void SelfCrossPromotionHandler::awake() {
    // Static because web_ keeps a pointer to it after awake returns. It takes over when the
    // settings carry no web source, so web_ is not null afterwards.
    static engine::OfflineWebRequests offline;
    if (auto* link = engine().findComponent<CrossPromoLink>()) settings_ = link->settings;
    web_ = settings_.web ? settings_.web : &offline;
    if (configFileUrl.empty()) configFileUrl = settings_.configFileUrl;
}

void SelfCrossPromotionHandler::start() {
    // Hidden before the early returns below, so the panel stays out of sight until showApp has an
    // icon for it.
    if (!SplashLoadCrossPromotion) setShown(false);
    // The remote switch "showAds" turns the catalogue on; until it arrives, it stays off.
    if (!RemoteSwitches::instance || !RemoteSwitches::instance->flag("showAds")) return;
    // The cache needs no connection, so it goes first; updateUi(false) asks for the update check
    // itself once an app is shown. With neither a cache nor a connection, nothing is started.
    if (utils::ConfigFileExists(settings_.dataFolder)) {
        loadConfig();
        engine().routines().start(*this, updateUi(false));
    } else if (engine().device().internetReachable()) {
        checkForUpdates();
    }
    if (logOn) say("SelfCrossPromo: data path: " + utils::GetSettingsFilePath(settings_.dataFolder).string());
}

void SelfCrossPromotionHandler::checkForUpdates() {
    // Set when the download starts, not when it succeeds, so updateUi does not try again in this
    // run after a failure. The flag is only read there: a direct call of this method downloads
    // again.
    _updatesChecked() = true;
    engine().routines().start(*this, downloadDescriptor());
}

void SelfCrossPromotionHandler::loadConfig() {
    // Cleared first, so a cache that cannot be read or parsed leaves no descriptor instead of the
    // one held before.
    _currentDesc.reset();
    if (auto text = utils::ReadWhole(settings_.files, utils::GetSettingsFilePath(settings_.dataFolder), utils::kDescriptorMaxBytes))
        _currentDesc = parseResponse(*text, settings_.ownAppId);
}

std::function<void()> SelfCrossPromotionHandler::getBtnAction(const std::string& appId) {
    // The buttons may outlive this panel; the engine outlives them all.
    return [&engine = engine(), url = settings_.storePagePrefix + appId] { engine.device().openUrl(url); };
}

// The parameters are references, so what they name must outlive the wait; callers co_await this
// and keep the reply in their own frame. It returns when the reply is done, whether it failed or
// not, so callers must test ok().
engine::Routine SelfCrossPromotionHandler::fetch(const std::string& url, const engine::WebLimits& limits,
                                                std::shared_ptr<const engine::WebReply>& reply) {
    reply = web_->get(url, limits);
    while (!reply->done()) co_await engine::NextFrame();
}

engine::Routine SelfCrossPromotionHandler::downloadDescriptor() {
    if (!engine().device().internetReachable()) co_return;
    std::shared_ptr<const engine::WebReply> reply;
    co_await fetch(configFileUrl, settings_.descriptorLimits, reply);
    if (!reply->ok()) {
        say("SelfCrossPromo: " + reply->error());
        co_return;
    }
    say(reply->body());
    co_await refresh(reply->body());
}

engine::Routine SelfCrossPromotionHandler::refresh(std::string text) {
    auto downloaded = parseResponse(text, settings_.ownAppId);
    if (!downloaded) {
        say("SelfCrossPromo: Error parsing downloaded descriptor file");
        co_return;
    }
    const fs::path& folder = settings_.dataFolder;
    bool replace = false;
    if (utils::ConfigFileExists(folder)) {
        // An unreadable cache counts as older than anything downloaded.
        int loadedVersion = _currentDesc ? _currentDesc->Version : -1;
        int loadedCount = _currentDesc ? _currentDesc->AppsCount : 0;
        // With version 5 cached, a downloaded 5 or 4 stops here and 6 goes on.
        if (loadedVersion >= downloaded->Version) {
            if (logOn) say("SelfCrossPromo: Downloaded version is not new.");
            co_return;
        }
        // Icons are numbered by the kept apps, so everything past the last kept one goes.
        std::error_code ignored;
        // With 5 apps before and 3 now, the pictures 3 and 4 are removed, while 0 to 2 are left
        // for updateUi to write over. A file that cannot be removed does not stop the refresh.
        for (int index = static_cast<int>(downloaded->Items.size()); index < loadedCount; ++index)
            fs::remove(utils::GetImagePath(folder, index), ignored);
        // The same number may now belong to another app, so updateUi must fetch icons even where a
        // file exists.
        replace = true;
    } else if (logOn) {
        say("SelfCrossPromo: First time file load");
    }
    // The text is stored as received, so loadConfig later parses the same input. If the write
    // fails, the new descriptor still serves this run.
    if (!utils::WriteWhole(settings_.files, utils::GetSettingsFilePath(folder), text)) say("SelfCrossPromo: could not write the cache");
    _currentDesc = std::move(downloaded);
    co_await updateUi(replace);
}

engine::Routine SelfCrossPromotionHandler::updateUi(bool replace) {
    if (!_currentDesc) {
        say("SelfCrossPromo: desciptor is NULL");
        co_return;
    }
    const auto items = _currentDesc->Items; // a refresh may replace the descriptor meanwhile
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        std::error_code error;
        // Without replace, only missing pictures are fetched, so an earlier pass that was cut
        // short is completed here.
        if (!replace && fs::exists(utils::GetImagePath(settings_.dataFolder, index), error)) continue;
        bool succeeded = false;
        // Icons are loaded one after another; a failed one is logged and the loop goes on to the
        // next.
        co_await downloadIcon(items[index], index, succeeded);
        if (!succeeded) say("SelfCrossPromo: Failded to load image");
    }
    if (SplashLoadCrossPromotion) co_return;
    if (items.empty()) {
        // Nothing left to promote: no picture, and no button still leading to a dropped app.
        setShown(false);
        for (auto* button : {PlayBtn, OkBtn})
            if (button) button->clearListeners();
        co_return;
    }

    showApp(engine().random().range(0, static_cast<int>(items.size()) - 1));
    // After an update replace is true, and after a first load the flag is already set, so one
    // download does not set off another.
    if (!replace && !_updatesChecked()) checkForUpdates();
}

void SelfCrossPromotionHandler::showApp(int index) {
    randomNumberofApps = index;
    id = _currentDesc->Items[index].Id;
    auto sprite = utils::GetSprite(settings_.files, settings_.dataFolder, index);
    if (auto* image = PromoImage ? PromoImage->getComponent<engine::Image>() : nullptr; image && sprite) image->sprite = sprite;
    setShown(sprite != nullptr);
    for (auto* button : {PlayBtn, OkBtn}) {
        if (!button) continue;
        // showApp can run twice, for the cache and again after a refresh. Without clearing, one
        // tap would open both store pages.
        button->clearListeners();
        button->addListener(getBtnAction(id));
    }
}

// The item lives in updateUi's own copy of the list, which stays valid across the waits here.
// succeeded turns true only once the picture is on disk.
engine::Routine SelfCrossPromotionHandler::downloadIcon(const AppItem& item, int index, bool& succeeded) {
    succeeded = false;
    if (!engine().device().internetReachable() || item.IconUrl.empty()) co_return;
    say("Path is " + item.IconUrl);
    std::shared_ptr<const engine::WebReply> reply;
    co_await fetch(item.IconUrl, settings_.iconLimits, reply);
    if (!reply->ok()) {
        say("SelfCrossPromo: " + reply->error());
        co_return;
    }
    // Only a picture the panel can show is kept: a page, a program or an empty reply never is.
    if (!utils::IsIcon(reply->body())) {
        say("SelfCrossPromo: " + item.IconUrl + " is not a PNG icon of at most 1024 x 1024; not kept");
        co_return;
    }
    succeeded = utils::WriteWhole(settings_.files, utils::GetImagePath(settings_.dataFolder, index), reply->body());
}

// Either pointer may be null. When PromoWindow is this component's own object, only the picture is
// switched, so the component does not deactivate the object it sits on.
void SelfCrossPromotionHandler::setShown(bool shown) {
    if (PromoImage) PromoImage->setActive(shown);
    // A panel without an app to show is no panel: the card goes with its icon.
    if (PromoWindow && PromoWindow != &gameObject()) PromoWindow->setActive(shown);
}

// Writes whatever logOn says; callers test that flag themselves for lines that are mere detail.
void SelfCrossPromotionHandler::say(std::string line) const { engine::log().write(std::move(line)); }

} // namespace services
