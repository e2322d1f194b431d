/*
 * Runs the level-complete gift box: it settles coins and experience in the store first, then
 * replays the gain on screen from values remembered beforehand. After start() the bars slide in,
 * opening() shows the chest, the coins panel lands, and coinsLanded() starts the experience bar
 * and the coin fountain side by side. The experience routine later brings up the double-reward
 * offer and then the way out. The exit goes through NoThanksShowAvatarPanle(), which may put an
 * avatar offer before the event selection. AddCoinsAsReward carries the amount throughout, from
 * the scene's value to the drawn reward and then the multiplied one.
 */
#include "progression/GiftBoxScriptTovel.h"

#include <string>

#include "core/Shown.h"
#include "core/StoredNumbers.h"
#include "core/TwoDigits.h"
#include "core/StudioMode.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "progression/Economy.h"
#include "progression/Experience.h"
#include "progression/GiftBoxSteps.h"
#include "services/AssignAdIds_CB.h"

using gift_box::play;
using gift_box::write;
using scene_objects::setShown;

namespace {

constexpr std::string_view kBoxesOpenedKey = "LevelPofilePlayerd";
constexpr std::string_view kAvatarsKey = "profileNo";
constexpr std::string_view kShownPictureKey = "PicTrue";
constexpr std::string_view kChosenPictureKey = "PicNo";
constexpr std::string_view kFreeRatingsKey = "TotalFreeModeRatings";
constexpr int kShowsChosenPicture = 1;
constexpr int kShowsNewestPicture = 2;

// The avatars unlocked so far; a stored number that is no avatar's reads as the first alone.
int unlockedAvatars(const engine::PrefStore& prefs) {
    return stored::checked(prefs, kAvatarsKey, 1, GiftBoxScriptTovel::kLastAvatar, 1);
}

constexpr float kSlideSeconds = 1;
constexpr float kChestOpensAfter = 2.5f;
constexpr float kCoinsRiseAfter = 0.5f;
constexpr float kPanelStepSeconds = 0.1f;
constexpr engine::Vec3 kPanelTop{0, 200, 0};
constexpr engine::Vec3 kPanelLanding{0, -40, 0};
constexpr float kPanelLandedScale = 1.4f;
constexpr float kPanelLandedSeconds = 0.05f;
constexpr float kCoinBarGrowSeconds = 0.5f;
constexpr float kBalanceRefreshAfter = 1.5f;
// Also the pause before the experience bar is redrawn, so changing it moves both and the full-bar
// fill keeps its time to finish.
constexpr float kLevelUpFillSeconds = 0.2f;
constexpr float kBannerSeconds = 2;
constexpr engine::Vec3 kBannerAway{0, -300, 0};
constexpr float kBannerAwaySeconds = 0.5f;
constexpr float kExperienceFillSeconds = 0.3f;
constexpr float kOfferAfter = 3;
constexpr float kNoThanksAfter = 2;
constexpr float kDoubleEffectAfter = 1;
constexpr float kPauseButtonAfter = 0.2f;

// A fountain group is its coins' layer and the generator that throws them when it starts.
void showFountain(const engine::Ref<engine::GameObject>& layer, const engine::Ref<engine::GameObject>& generator,
                  bool shown) {
    setShown(layer, shown);
    setShown(generator, shown);
}

} // namespace

void GiftBoxScriptTovel::awake() { publish(); }

void GiftBoxScriptTovel::start() {
    if (auto* ads = AssignAdIds_CB::instance) ads->CallInterstitialAd(Adspref::GameEnd, false);
    const bool competition = openStudioMode(engine()) == StudioMode::Competition;
    auto& prefs = engine().prefs();
    // These three are taken before the batch changes the store; opening() draws them as the
    // starting point of the animation.
    balanceBefore_ = economy::coins(prefs);
    levelBefore_ = experience::level(prefs);
    fillBefore_ = experience::barFill(prefs);
    // The box is counted, its coins and points paid, in one save before it shows anything: a kill
    // while the chest plays loses no reward and leaves no box counted unpaid.
    prefs.batch([&] {
        stored::add(prefs, kBoxesOpenedKey);
        // The free studio counts the box's reward as it stands before the chest draws it, which is
        // the scene's starting value.
        if (!competition) stored::add(prefs, kFreeRatingsKey, AddCoinsAsReward);
        // From here the field holds the drawn 300 to 399 coins instead of the scene's value; the
        // panel, the claim label and the doubling work from it.
        AddCoinsAsReward = economy::drawGiftBoxReward(engine().random());
        award_ = experience::awardGiftBox(prefs, engine().random());
        economy::payGiftBoxReward(prefs, AddCoinsAsReward);
    });
    showProfilePicture();
    slideBarsIn();
    if (competition) reportLevelComplete();
}

void GiftBoxScriptTovel::showProfilePicture() {
    const auto& prefs = engine().prefs();
    showPicture(profileImge, prefs.getInt(kShownPictureKey) == kShowsChosenPicture ? prefs.getInt(kChosenPictureKey) : 1);
}

void GiftBoxScriptTovel::slideBarsIn() {
    auto& tweens = engine().tweens();
    if (auto* bar = Bar.get()) tweens.moveLocalX(*bar, 0, kSlideSeconds).ease(engine::Ease::Linear);
    // Continues the show either from the coin bar's tween or directly when the scene has no coin
    // bar; the slide of Bar has no part in the timing.
    auto afterSlide = [this] {
        // The offer shows the next picture, the first still locked.
        const int unlocked = unlockedAvatars(engine().prefs());
        // With 3 avatars unlocked the panel gets picture 4; with the last one unlocked there is no
        // next picture and the image is left alone.
        if (unlocked < kLastAvatar) showPicture(AvatarIConOnUnlockPanel, unlocked + 1);
        engine().routines().start(*this, opening());
    };
    if (auto* coinBar = CoinBar.get())
        tweens.moveLocalX(*coinBar, 0, kSlideSeconds).ease(engine::Ease::Linear).owner(*this).onComplete(afterSlide);
    else
        afterSlide();
}

void GiftBoxScriptTovel::reportLevelComplete() {
    auto* ads = AssignAdIds_CB::instance;
    auto* log = ads ? ads->analytics.get() : nullptr;
    if (!log) return;
    log->progression("Complete", "MultiPlayer_Mode");
    log->design("Main_Selection:MultiPlayer_Mode:Level_Complete");
}

engine::Routine GiftBoxScriptTovel::opening() {
    if (auto* bar = fillbar.get()) bar->fillAmount = fillBefore_;
    write(LevelNo, std::to_string(levelBefore_));
    write(CoinBarCoinText, twoDigits(balanceBefore_));
    write(PanleCoinsText, std::to_string(AddCoinsAsReward));
    setShown(CloseBox, true);
    engine().device().vibrate();
    isDoubleReward = false;

    co_await engine::Wait(kChestOpensAfter);
    setShown(OpenBox, true);
    setShown(CloseBox, false);
    co_await engine::Wait(kCoinsRiseAfter);
    popCoinsPanel();
}

// The coins jump out of the open chest and drop onto it.
void GiftBoxScriptTovel::popCoinsPanel() {
    auto* panel = CoinsPanle.get();
    // The landing starts the experience display, whose routine later shows the buttons, so it has
    // to run even without a panel.
    if (!panel) {
        coinsLanded();
        return;
    }
    auto& tweens = engine().tweens();
    tweens.sequence()
        .then(tweens.scale(*panel, 0.5f, kPanelStepSeconds).ease(engine::Ease::OutBack))
        .call([this] {
            if (auto* sound = MoveCoinsSound.get()) sound->play();
        })
        .then(tweens.moveLocal(*panel, kPanelTop, kPanelStepSeconds).ease(engine::Ease::Linear))
        .then(tweens.moveLocal(*panel, kPanelLanding, kPanelStepSeconds).ease(engine::Ease::Linear))
        .call([this] { coinsLanded(); })
        .owner(*this);
}

void GiftBoxScriptTovel::coinsLanded() {
    setShown(shine, false);
    setShown(shine1, true);
    engine().scheduler().after(*this, kPanelStepSeconds, [this] { setShown(OpenBox, false); });
    showExperience();
    payCoins();
    auto* panel = CoinsPanle.get();
    if (!panel) return;
    auto& tweens = engine().tweens();
    auto settle = tweens.sequence().then(tweens.scale(*panel, kPanelLandedScale, kPanelLandedSeconds)).owner(*this);
    if (auto* bar = TotalCoinsBar.get()) settle.then(tweens.scale(*bar, 1, kCoinBarGrowSeconds));
}

// Shows the award that start() already stored; nothing is added here. The id of the full-bar fill
// goes on to redrawExperience() so that it can be stopped, and stays 0 when no such fill was
// started.
void GiftBoxScriptTovel::showExperience() {
    const auto& award = award_;
    XPValue = award.XPValue;
    write(XPValueText, std::to_string(XPValue));
    isLevelUp = award.isLevelUp;
    engine::TweenId levelUpFill = 0;
    if (isLevelUp) {
        setShown(Congratulation_Banner, true);
        write(LevelUpTextAnimated, award.banner);
        if (auto* bar = fillbar.get()) levelUpFill = engine().tweens().fill(*bar, 1, kLevelUpFillSeconds).id();
        engine().scheduler().after(*this, kBannerSeconds, [this] { dismissBanner(); });
    }
    engine().routines().start(*this, redrawExperience(levelUpFill));
}

// Moves the bar and the number to the stored state. From an empty bar at level 1, 130 points fill
// it to the top, then it drops to 0 and rises to 0.3 as the number turns to 2. Without a level-up,
// 20 points plus 75 go straight from 0.2 to 0.95.
engine::Routine GiftBoxScriptTovel::redrawExperience(engine::TweenId levelUpFill) {
    auto& tweens = engine().tweens();
    co_await engine::Wait(kLevelUpFillSeconds);
    if (auto* bar = fillbar.get()) {
        // The bar empties for the new level; the full-bar fill must not write over the empty one.
        if (isLevelUp) {
            tweens.kill(levelUpFill);
            bar->fillAmount = 0;
        }
        tweens.fill(*bar, experience::barFill(engine().prefs()), kExperienceFillSeconds);
    }
    if (auto* points = XPValueText.get()) tweens.scale(points->gameObject(), 1, kCoinBarGrowSeconds);
    write(LevelNo, std::to_string(experience::level(engine().prefs())));

    // Counted from the redraw: the double offer comes 3 seconds later and the refusal 2 seconds
    // after that, so the offer stands alone at first.
    co_await engine::Wait(kOfferAfter);
    setShown(DoubleRewardBtn, true);
    setShown(DoubleRewardBar, true);
    co_await engine::Wait(kNoThanksAfter);
    setShown(NothanksBtn, true);
}

void GiftBoxScriptTovel::dismissBanner() {
    auto* banner = Congratulation_Banner.get();
    if (!banner) return;
    if (auto* animation = banner->getComponent<engine::Animator>()) animation->setEnabled(false);
    banner->setActive(false);
    engine().tweens().moveLocal(*banner, kBannerAway, kBannerAwaySeconds);
}

// No coins change hands here: start() has stored them, and this runs the fountain and refreshes
// the shown balance 1.5 seconds later.
void GiftBoxScriptTovel::payCoins() {
    showFountain(CoinsGenraterCanvace, CoinsGenrateOb, true);
    play(CoinsAddPartiEffect);
    engine().scheduler().after(*this, kBalanceRefreshAfter, [this] { gift_box::showBalance(engine(), CoinBarCoinText); });
}

void GiftBoxScriptTovel::DoubleRewardFun() {
    // The exit button is shown at once, whether or not redrawExperience() has reached it yet, and
    // takes the continue sprite.
    if (auto* button = NothanksBtn.get()) {
        button->setActive(true);
        if (auto* image = button->getComponent<engine::Image>()) image->sprite = ContinueBtnSprite;
        // Only the first child with an image takes the sprite and its size; later children keep
        // theirs.
        for (auto& child : button->children())
            if (auto* image = child->getComponent<engine::Image>()) {
                image->sprite = ContinueBtnSprite;
                if (ContinueBtnSprite)
                    child->size = {static_cast<float>(ContinueBtnSprite->width()), static_cast<float>(ContinueBtnSprite->height())};
                break;
            }
    }
    showFountain(CoinsGenraterCanvace, CoinsGenrateOb, false);
    // Set before paying: from now on GetImage_Id leaves MultipleReward and the claim label as they
    // are.
    isDoubleReward = true;
    // A reward of 350 at multiplier 3 becomes 1050, and since 350 is already in the balance only
    // 700 is added.
    AddCoinsAsReward = economy::multiplyGiftBoxReward(engine().prefs(), AddCoinsAsReward, MultipleReward);
    // The chest's amount is what it paid, so it grows with the doubling.
    write(PanleCoinsText, std::to_string(AddCoinsAsReward));
    gift_box::spendRewardButton(DoubleRewardBtn);
    payDouble();
    engine().scheduler().after(*this, kPauseButtonAfter, [this] { gift_box::pauseAnimation(DoubleRewardBtn); });
}

// The second fountain group takes over from the first, which the caller has just hidden; the coins
// themselves are already stored.
void GiftBoxScriptTovel::payDouble() {
    showFountain(CoinsGenraterCanvace1, CoinsGenrateOb1, true);
    gift_box::showBalance(engine(), CoinBarCoinText);
    engine().scheduler().after(*this, kDoubleEffectAfter, [this] { play(CoinsAddPartiEffect); });
}

void GiftBoxScriptTovel::Continue() {
    // The free paint studio's earnings are its own; every other studio's go to the competition's.
    const bool paintStudio = openStudioMode(engine()) == StudioMode::FreePaint;
    // This tally is kept apart from the coin balance, which was paid earlier. It takes the final
    // amount: 350 for a plain box, 1050 if that was tripled.
    stored::add(engine().prefs(), paintStudio ? "EarnedCoins" : "EarnedCoinsMulti", AddCoinsAsReward);
    NoThanksShowAvatarPanle();
}

void GiftBoxScriptTovel::NoThanksShowAvatarPanle() {
    setShown(NothanksBtn, false);
    setShown(DoubleRewardBtn, false);
    setShown(DoubleRewardBar, false);
    const auto& prefs = engine().prefs();
    // start() has counted this box already, so a count of 2 or 4 offers an avatar and a count of 3
    // leaves directly. Once the last avatar is unlocked, no offer is made.
    if (prefs.getInt(kBoxesOpenedKey) % 2 == 0 && unlockedAvatars(prefs) < kLastAvatar) {
        setShown(UnlockAvatarPanel, true);
        return;
    }
    gift_box::leaveToEventSelection(engine());
}

void GiftBoxScriptTovel::ClaimAvatarFunction() {
    auto& prefs = engine().prefs();
    // Both values are saved together, so the picture setting cannot change without the avatar that
    // goes with it.
    prefs.batch([&] {
        prefs.setInt(kAvatarsKey, std::min(unlockedAvatars(prefs) + 1, kLastAvatar));
        prefs.setInt(kShownPictureKey, kShowsNewestPicture);
    });
    setShown(WatchVideoAdText, false);
    setShown(CrossBtnNewAvater, false);
    setShown(NewAvatarWatchVideoBtn, false);
    setShown(CongratulationText, true);
    setShown(NewAvaTarNextBtn, true);
}

void GiftBoxScriptTovel::NextBtnNewAvatarFunction() { gift_box::leaveToEventSelection(engine()); }

// A picture number the list does not hold leaves the image as the scene drew it.
void GiftBoxScriptTovel::showPicture(const engine::Ref<engine::Image>& image, int number) const {
    auto* shown = image.get();
    if (!shown || number < 1 || number > static_cast<int>(profilePics.size())) return;
    // Numbers start at 1 and the list at 0, so picture 4 is entry 3; the check above has ruled out
    // 0 and negatives before the cast.
    shown->sprite = profilePics[static_cast<std::size_t>(number - 1)];
}

engine::HandlerTable GiftBoxScriptTovel::handlerTable() {
    using G = GiftBoxScriptTovel;
    return {engine::handler("DoubleRewardFun", &G::DoubleRewardFun), engine::handler("Continue", &G::Continue),
            engine::handler("ClaimAvatarFunction", &G::ClaimAvatarFunction),
            engine::handler("NextBtnNewAvatarFunction", &G::NextBtnNewAvatarFunction),
            engine::handler("NoThanksShowAvatarPanle", &G::NoThanksShowAvatarPanle)};
}

engine::FieldTable GiftBoxScriptTovel::fieldTable() {
    using G = GiftBoxScriptTovel;
    return {engine::field("AddCoinsAsReward", &G::AddCoinsAsReward), engine::field("MultipleReward", &G::MultipleReward),
            engine::field("XPValue", &G::XPValue), engine::field("isLevelUp", &G::isLevelUp),
            engine::field("isDoubleReward", &G::isDoubleReward)};
}
