/*
 * Plays the versus entrance as a chain of tween completions: the background card moves first, then
 * the emblem and both player cards, and the opponent's card landing starts the search on
 * VersusScreen. Filling the bars is a separate step, entered through BarFillingToshow, which works
 * from the stored round count and the fill the bars already have. VersusScreen also supplies the
 * photo slots that are filled before the entrance begins.
 */
#include "competition/MultiDescriptionPanel.h"

#include "competition/versus/VersusScreen.h"
#include "core/Shown.h"
#include "core/GameManager.h"
#include "core/StoredNumbers.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "studio/DressUpTovel.h"

using scene_objects::setShown;
using engine::Ease;

namespace {

constexpr float kCardHeight = 313;
constexpr engine::Vec3 kVersusAt{0, -245, 0};
constexpr engine::Vec3 kMyCardAt{-172, -109, 0};
constexpr engine::Vec3 kOtherCardAt{172, -109, 0};
constexpr float kSlideSeconds = 0.5f;
constexpr float kBarSeconds = 1.f;
// Rounds played that fill the player's bar.
constexpr float kFullBarRounds = 7;
// Past this the player is a veteran: the opponent's bar no longer keeps just ahead.
constexpr float kVeteranBar = 0.85f;
constexpr float kFirstRoundSliver = 0.05f;

} // namespace

void MultiDescriptionPanel::onEnable() { publish(); }

void MultiDescriptionPanel::start() {
    setShown(connectingImage, false);
    showPlayerPortrait();
    // BarFillingToshow adds to the current fill, so the bar has to start at zero for its first run
    // to end on `barvalur`.
    if (MyBar) MyBar->fillAmount = 0;
    engine().routines().start(*this, ShowPanel());
}

void MultiDescriptionPanel::BarFillingToshow() {
    auto& tweens = engine().tweens();
    auto& random = engine().random();
    const int rounds = stored::checked(engine().prefs(), "MultiLevelPlayed", 0, INT32_MAX, 0);

    barvalur = static_cast<float>(rounds) / kFullBarRounds;
    if (MyBar) tweens.fill(*MyBar, MyBar->fillAmount + barvalur, kBarSeconds).owner(*this);
    // Five rounds give 5/7, about 0.71, so the opponent lands between 0.81 and 0.91. Six give
    // about 0.86, where a lead of up to 0.2 could pass a full bar, so the opponent's value is
    // drawn independently and may fall below the player's.
    if (barvalur > kVeteranBar) {
        OtherVlue = random.range(0.1f, 0.9f);
        engine().scheduler().invoke(*this, "ShowStartBtn", 3.f);
    } else {
        OtherVlue = random.range(barvalur + 0.1f, barvalur + 0.2f);
    }
    if (OtherBar) tweens.fill(*OtherBar, OtherBar->fillAmount + OtherVlue, kBarSeconds).owner(*this);
    // A first-time player's bar still shows a sliver.
    if (rounds == 0 && MyBar) tweens.fill(*MyBar, MyBar->fillAmount + kFirstRoundSliver, kBarSeconds).owner(*this);
}

void MultiDescriptionPanel::ShowStartBtn() {
    auto* button = startBtn.get();
    if (!button) return;
    button->setActive(true);
    engine().tweens().scale(*button, 1, 0.5f).ease(Ease::InBounce).owner(*this);
}

engine::Routine MultiDescriptionPanel::ShowPanel() {
    co_await engine::Wait(1.f);
    if (auto* card = BgCard.get())
        engine().tweens().moveLocalY(*card, kCardHeight, 0.1f).ease(Ease::OutBack).owner(*this).onComplete([this] {
            slideCardsIn();
        });
}

void MultiDescriptionPanel::slideCardsIn() {
    auto& tweens = engine().tweens();
    setShown(connectingImage, true);
    if (auto* versus = Vrs.get()) tweens.moveLocal(*versus, kVersusAt, kSlideSeconds).ease(Ease::OutBounce).owner(*this);
    if (auto* mine = MyPanel.get()) tweens.moveLocal(*mine, kMyCardAt, kSlideSeconds).ease(Ease::OutBack).owner(*this);
    auto* other = OtherPanel.get();
    // The search hangs on this card's completion, so without the card it is not started from here.
    if (!other) return;
    tweens.moveLocal(*other, kOtherCardAt, kSlideSeconds).ease(Ease::OutBack).owner(*this).onComplete([] {
        // Only the first entrance of a round searches.
        auto& record = GameManager::instance();
        if (!record.DescriptionBool) return;
        if (auto* versus = studioPart<VersusScreen>()) versus->CallIconCouroutin();
        // DescriptionOpen raises this flag outside free mode. It is lowered even when no
        // VersusScreen was found, so a later entrance does not search unless the flag is raised
        // again.
        record.DescriptionBool = false;
    });
}

void MultiDescriptionPanel::showPlayerPortrait() {
    auto* versus = studioPart<VersusScreen>();
    if (!versus) return;
    auto& prefs = engine().prefs();
    // `PicNo` is read only when `PicTrue` is 1; otherwise the first photo is used. The check below
    // for an empty list keeps index 0 from being used on nothing.
    const int picture = prefs.getInt("PicTrue") == 1 ? stored::indexOf(prefs, "PicNo", versus->MyProfilePhotos.size()) : 0;
    if (auto* photo = versus->MyPhoto.get(); photo && !versus->MyProfilePhotos.empty()) {
        photo->sprite = versus->MyProfilePhotos[static_cast<std::size_t>(picture)];
        photo->gameObject().setActive(true);
    }
    setShown(versus->MyDefaultPhoto, false);
}

engine::HandlerTable MultiDescriptionPanel::handlerTable() {
    using M = MultiDescriptionPanel;
    // ShowStartBtn is scheduled by name, so this string must stay the same as the one
    // BarFillingToshow passes to invoke().
    return {engine::handler("BarFillingToshow", &M::BarFillingToshow), engine::handler("ShowStartBtn", &M::ShowStartBtn)};
}

engine::FieldTable MultiDescriptionPanel::fieldTable() {
    using M = MultiDescriptionPanel;
    return {engine::field("barvalur", &M::barvalur), engine::field("OtherVlue", &M::OtherVlue)};
}
