/*
 * Builds what surrounds the styling in a studio: the opening card or versus screen, the rules and
 * news popups, and the question asked before leaving. buildStudioDescription picks the free or the
 * competition set by mode, and each set hands back one button that, with the studio's Home, opens
 * the shared leave popup. The builders create objects and store them in VersusScreen or in the
 * panel's own component, which are given the pieces to work with, while buttons reach their
 * handlers by name. Build order matters, because later children of the canvas lie over earlier
 * ones and some steps look up what earlier steps made.
 */
#include "scenes/StudioDescription.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "competition/DesciptionPanelOpen.h"
#include "competition/DescriptionFreeMode.h"
#include "competition/MultiDescriptionPanel.h"
#include "competition/VersesPanel.h"
#include "competition/effects/DropInPanels.h"
#include "competition/rating/FreeRating.h"
#include "competition/round/Round.h"
#include "competition/startanim.h"
#include "competition/versus/VersusScreen.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "scenes/MenuArt.h"
#include "scenes/Palette.h"
#include "scenes/StudioWidgets.h"
#include "scenes/StudioOpponent.h"
#include "scenes/ui/Kit.h"
#include "studio/DressUpTovel.h"
#include "studio/decorations/HideShowObjects.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using studio_widgets::picture;
namespace shape = studio_widgets::shape;

// Must equal the length of kOpponentIds. fillTables gives all five opponent lists this many
// entries, so one index from 0 to 7 is valid in each of them.
constexpr int kOpponents = 8;
// The backing card rests above the two player cards (its centre and theirs are set by the versus
// screen); these sizes keep a gap between them.
constexpr Vec2 kBackingSize{880, 360};
constexpr Vec2 kPlayerCardSize{330, 440};
// The emblem grows, then shrinks away as the versus screen closes.
constexpr float kCloseSeconds = 0.5f;

// ---------------------------------------------------------------------------------------------
// Building blocks.

void showOnTap(engine::Button& button, GameObject& shown, bool show) {
    // The listener keeps a Ref instead of a plain reference, so a tap after the target has gone
    // does nothing.
    button.addListener([target = engine::Ref<GameObject>(shown), show] {
        if (auto* object = target.get()) object->setActive(show);
    });
}

engine::Animator& animated(GameObject& object) { return object.addComponent<engine::Animator>(); }

// One full sine wave per cycle, starting and ending at scale 1 so that the repeat has no jump.
// With 1.2 seconds and 0.06, the scale is 1.06 at 0.3 s, 1 at 0.6 s and 0.94 at 0.9 s.
engine::AnimationState pulse(std::string name, float seconds, float amount) {
    return {std::move(name), seconds, true, {}, [seconds, amount](GameObject& o, float s) {
                const float scale = 1 + amount * std::sin(s / seconds * 6.2831853f);
                o.localScale = {scale, scale, 1};
            }};
}

// ---------------------------------------------------------------------------------------------
// Every studio: the leave popup behind the home button slows the round while the player decides.

// Every way out of the studio asks this one question first.
void buildLeavePopup(GameObject& canvas, DressUpTovel& studio, std::initializer_list<engine::Button*> askers, bool competition) {
    auto& popup = ui::overlay(canvas, "LeavePopup");
    auto& slowMotion = popup.addComponent<DesciptionPanelOpen>();
    const auto [title, words] = competition ? std::pair{"Leave the competition?", "This round will be lost."}
                                            : std::pair{"Leave?", "Your look so far will be lost."};
    auto& panel = ui::textCard(popup, "LeaveCard", {0, 120, 0}, {820, 620}, title, words).card;
    panel.localScale = {0.6f, 0.6f, 1}; // pops up to full size
    slowMotion.LeaveCard = &panel;
    auto& leave = ui::textButton(panel, "Levebtn", {-190, -190, 0}, {320, 110}, palette::kBerry, "Leave");
    // Leave has two listeners: DisablePop on the popup's own component is registered first, then
    // the studio's leaving. Stay merely hides the popup.
    leave.addListener(slowMotion, "DisablePop");
    leave.addListener(studio, "LeaveItFunctionality");
    slowMotion.Levebtn = &leave.gameObject();
    showOnTap(ui::textButton(panel, "StayBtn", {190, -190, 0}, {320, 110}, palette::kRose, "Stay"), popup, false);
    // An asker may be null, as Home is when the studio has no Homebtn, and is then skipped.
    for (auto* asker : askers)
        if (asker) showOnTap(*asker, popup, true);
}

// ---------------------------------------------------------------------------------------------
// Free mode: the information card, which closes itself once when the studio opens.

// Returns the card's Leave button, which asks before leaving like Home.
engine::Button& buildFreeCard(GameObject& canvas, DressUpTovel& studio) {
    auto& panel = ui::overlay(canvas, "DescriptionPanel");
    auto& card = panel.addComponent<DescriptionFreeMode>();

    // Parked at x -2000, far off the left side, and handed to DescriptionFreeMode below.
    auto& icon = picture(panel, "IPanelIcon", {-2000, -563, 0}, {200, 200}, palette::kGold, shape::kEllipse);
    picture(icon, "Dress", {0, -6, 0}, {110, 130}, Color::white(), shape::kSkirt);
    card.IPanelIcon = &icon;

    auto& sheet = ui::textCard(panel, "BgPanel", {0, 140, 0}, {860, 1000}, "Today's look",
                               "Garden party! Pick a long or a short dress, add shoes, jewellery and a bag, "
                               "then finish her make-up.").card;
    // At scale zero the sheet can't be seen even while its panel is active; it shows only once
    // something scales it up.
    sheet.localScale = {0, 0, 1};
    card.BgPanel = &sheet;
    // The X calls DescriptionCross at once, whereas the start button plays Bow first and closes
    // through the event at its end.
    ui::textButton(sheet, "CloseBtn", {360, 430, 0}, {90, 90}, palette::kBerry, "X", 48).addListener(studio, "DescriptionCross");
    // The start button bows before the card goes.
    auto& go = ui::textButton(sheet, "StartStyling", {0, -360, 0}, {420, 120}, palette::kRose, "Let's style!").gameObject();
    go.addComponent<startanim>();
    auto& bow = animated(go);
    // Still has no length, events or pose, so it leaves the button just as it was built.
    bow.addState({"Still", 0, false, {}, {}});
    bow.addState({"Bow", 0.35f, false, {{0.35f, "CallDescriptionPanelCross", {}}}, [](GameObject& o, float s) {
                      // Half a sine wave: scale 1 at the start, 1.15 at 0.175 s and 1 again at
                      // 0.35 s. Without the min, a late frame at 0.4 s would carry on into the
                      // negative half and shrink the button to about 0.93.
                      const float scale = 1 + 0.15f * std::sin(std::min(s / 0.35f, 1.f) * 3.1415927f);
                      o.localScale = {scale, scale, 1};
                  }});
    go.getComponent<engine::Button>()->addListener([bow = engine::Ref<engine::Animator>(bow)] {
        if (auto* animator = bow.get()) animator->play("Bow");
    });

    // Hung on the panel and not on the sheet, so the sheet's zero scale doesn't hide it; it has
    // its own hidden state instead.
    auto& leave = ui::textButton(panel, "Levebtn", {250, -563, 0}, {320, 110}, palette::kBerry, "Leave");
    card.Levebtn = &ui::hidden(leave.gameObject());

    // The free studio uses the VersusScreen part too: its DescriptionPanel is this card here and
    // the versus overlay in a competition.
    studio.part<VersusScreen>()->DescriptionPanel = &panel;
    // buildStudioDescription looks this button up by its name to move it under the finish panels,
    // so a rename has to be made in both places.
    ui::infoButton(canvas, "DescriptionBtn").addListener(studio, "DescriptionOpen");
    return leave;
}

// ---------------------------------------------------------------------------------------------
// Competition: the versus screen, the announcement panel, the simple rules popup, the opponent's
// badge in the studio and her figure for the results.

// Short names of our own; the first nine are the player's, the other eight the opponents'.
const char* const kPlayerIds[] = {"LunaLoop",  "PinkPetal", "VelvetVee", "GlossyGigi", "RuffleRae",
                                  "SequinSky", "ChicChloe", "DaisyDrape", "TulleTess"};
// Keep this list in step with kOpponents, which sizes the portraits, flags and card backgrounds
// that go with these names.
const char* const kOpponentIds[] = {"SatinSara", "BlushBea",  "GlamGwen", "VogueVio",
                                    "LaceLila",  "PearlPia", "SilkSuki", "RougeRiya"};

// Meant to run once per studio: the ids are assigned, but the sprites are appended. After a second
// run Id_Array would still hold 8 names while Icons_Array had gained another 8 portraits.
void fillTables(engine::Resources& resources, DressUpTovel& studio) {
    auto avatar = [&resources](int n) { return resources.sprite("avatar/" + std::to_string(n)); };
    studio.part<VersusScreen>()->MyId_Array.assign(std::begin(kPlayerIds), std::end(kPlayerIds));
    studio.part<VersusScreen>()->Id_Array.assign(std::begin(kOpponentIds), std::end(kOpponentIds));
    // Portraits are numbered from 1, so the loop includes kAvatarCount itself.
    for (int n = 1; n <= menu_art::kAvatarCount; ++n) {
        studio.part<VersusScreen>()->MyProfilePhotos.push_back(avatar(n));
        studio.part<VersusScreen>()->MyIcon_ArrayRound.push_back(avatar(n));
    }
    // The opponents wear the first eight of the same portraits.
    for (int i = 0; i < kOpponents; ++i) {
        // Portraits count from 1 but flags and cards from 0: for i = 0 the entries are avatar/1,
        // versus/flag/0 and versus/card/0.
        studio.part<VersusScreen>()->Icons_Array.push_back(avatar(i + 1));
        studio.part<VersusScreen>()->Icon_ArrayRound.push_back(avatar(i + 1));
        studio.part<VersusScreen>()->CountryIcon_Array.push_back(resources.sprite("versus/flag/" + std::to_string(i)));
        studio.part<VersusScreen>()->OtherBackbg.push_back(resources.sprite("versus/card/" + std::to_string(i)));
    }
}

// Clear of the emblem that overlaps the cards' inner edges.
engine::Image& progressBar(GameObject& parent, std::string name, Color color) {
    constexpr Vec3 kAt{0, -135, 0};
    constexpr Vec2 kSize{190, 28};
    // The track must be built before the bar, both to lie beneath it and because the bar's line
    // moves the name away. The two share place and size, so at fill 0 only the track shows.
    ui::card(parent, name + "Back", kAt, kSize, palette::kCream, 28, false);
    auto& bar = ui::card(parent, std::move(name), kAt, kSize, color, 28, false);
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0;
    return bar;
}

void buildPlayerCard(GameObject& panel, DressUpTovel& studio, MultiDescriptionPanel& versus) {
    // Starts out of sight: at x -900 with a half width of 165, its right edge is at -735, beyond
    // the -540 edge of a 1080-wide canvas. The rival's card mirrors this at +900.
    auto& mine = ui::card(panel, "MyPanel", {-900, -109, 0}, kPlayerCardSize, palette::kBlossom, 48, false).gameObject();
    ui::label(mine, "YouLabel", {0, 175, 0}, "You", 40, Color::white(), true, ui::kParentWidth);
    studio.part<VersusScreen>()->MyDefaultPhoto = &picture(mine, "MyDefaultPhoto", {0, 45, 0}, {200, 200}, palette::kBlush, shape::kEllipse);
    auto& photo = picture(mine, "MyPhoto", {0, 45, 0}, {200, 200}, Color::white());
    // The whole object is switched off here, so showing the photo takes setActive(true). On the
    // rival's card only the Image components are disabled, and those need setEnabled(true). Once
    // shown, the photo covers the default one at the same spot.
    photo.setActive(false);
    studio.part<VersusScreen>()->MyPhoto = photo.getComponent<engine::Image>();
    auto& id = ui::label(mine, "MyId", {0, -85, 0}, "", 36, palette::kPlum, true, ui::kParentWidth);
    studio.part<VersusScreen>()->MyId = &id;
    versus.MyBar = &progressBar(mine, "MyBar", palette::kBerry);
    versus.MyPanel = &mine;
}

void buildOpponentCard(GameObject& panel, DressUpTovel& studio, MultiDescriptionPanel& versus) {
    auto& other = ui::card(panel, "OtherPanel", {900, -109, 0}, kPlayerCardSize, palette::kWisteria, 48, false).gameObject();
    // Added before the card's other pictures and labels so that it lies behind them. It is as
    // large as the card and would otherwise cover them.
    auto& background = picture(other, "OtherBackbgImage", {0, 0, 0}, kPlayerCardSize, Color::white());
    studio.part<VersusScreen>()->OtherBackbgImage = background.getComponent<engine::Image>();
    studio.part<VersusScreen>()->OtherBackbgImage->setEnabled(false);
    ui::label(other, "RivalLabel", {0, 175, 0}, "Rival", 40, Color::white(), true, ui::kParentWidth);
    auto& unknown = picture(other, "UnknownPhoto", {0, 45, 0}, {200, 200}, palette::kCream, shape::kEllipse);
    ui::label(unknown, "Label", {0, 0, 0}, "?", 110, palette::kWisteria, true, ui::kParentWidth);
    // Same place and size as the question mark and added after it, so enabling this image covers
    // the unknown portrait without having to hide it.
    auto& icon = picture(other, "Icon", {0, 45, 0}, {200, 200}, Color::white());
    studio.part<VersusScreen>()->Icon = icon.getComponent<engine::Image>();
    studio.part<VersusScreen>()->Icon->setEnabled(false);
    auto& flag = picture(other, "countryIcon", {118, 145, 0}, {84, 56}, Color::white());
    studio.part<VersusScreen>()->countryIcon = flag.getComponent<engine::Image>();
    // Shown until a real flag replaces it; those are in CountryIcon_Array.
    studio.part<VersusScreen>()->countryIcon->sprite = other.engine().resources().sprite("versus/flag/unknown");
    auto& id = ui::label(other, "Id", {0, -85, 0}, "", 36, palette::kPlum, true, ui::kParentWidth);
    studio.part<VersusScreen>()->Id = &id;

    auto& status = other.addChild("Connecting");
    // Centred at 40 and 250 wide, the row runs from -85 to 165, which is exactly the card's right
    // edge.
    status.localPosition = {40, -175, 0}; // right of the emblem
    status.size = {250, 40};
    // Flipping: three dots under the words, which say connecting until she is found.
    auto& flipping = status.addChild("Status0");
    for (float x : {-24.f, 0.f, 24.f}) picture(flipping, "Dot", {x, -30, 0}, {12, 12}, palette::kPlum, shape::kEllipse);
    flipping.setActive(false);
    ui::label(status, "Status1", {0, 0, 0}, "Connecting...", 28, palette::kPlum, false, ui::kParentWidth);
    // At the start only the "Connecting..." words are visible; the dots and this label are both
    // inactive.
    ui::label(status, "Status2", {0, 0, 0}, "Found!", 30, palette::kBerry, false, ui::kParentWidth).gameObject().setActive(false);
    studio.part<VersusScreen>()->Connecting = &status;

    versus.OtherBar = &progressBar(other, "OtherBar", palette::kRose);
    versus.OtherPanel = &other;
}

void buildEmblem(GameObject& panel, MultiDescriptionPanel& versus) {
    // Built after both player cards so that it is drawn over their inner edges. It starts high
    // above them, at y 700 against their -109.
    auto& emblem = picture(panel, "Vrs", {0, 700, 0}, {150, 150}, palette::kGold, shape::kEllipse);
    picture(emblem, "Rim", {0, 0, 0}, {124, 124}, palette::kCream, shape::kEllipse);
    ui::label(emblem, "Label", {0, 0, 0}, "VS", 60, palette::kBerry, true, ui::kParentWidth);
    emblem.addComponent<VersesPanel>();
    auto& motion = animated(emblem);
    motion.addState(pulse("VersesIdle", 1.2f, 0.06f));
    // The event sits at the very end of the state, so the panel isn't asked to go before the
    // emblem has shrunk away.
    motion.addState({"VersesCloses", kCloseSeconds, false, {{kCloseSeconds, "ActiveFalsePanel", {}}},
                     [](GameObject& o, float s) {
                         // The scale climbs from 1 to 1.3 over the first 30 percent, then falls
                         // evenly to 0. Both formulas give 1.3 at t = 0.3, so there is no jump; at
                         // 0.325 s t is 0.65 and the scale 0.65. The min stops the scale from
                         // going below zero after the end.
                         const float t = std::min(s / kCloseSeconds, 1.f);
                         const float scale = t < 0.3f ? 1 + t : 1.3f * (1 - (t - 0.3f) / 0.7f);
                         o.localScale = {scale, scale, 1};
                     }});
    versus.Vrs = &emblem;
}

// Returns the versus screen's Home, which asks before leaving the competition.
engine::Button& buildVersusScreen(GameObject& canvas, DressUpTovel& studio) {
    auto& panel = ui::overlay(canvas, "DescriptionPanel");
    auto& versus = panel.addComponent<MultiDescriptionPanel>();

    const auto bgCard = ui::textCard(panel, "BgCard", {0, -2000, 0}, kBackingSize, "Fashion Battle",
                                     "Two minutes to style. The judges pick the better look.");
    auto& backing = bgCard.card;
    // The title moves up and the rules down to make room for the event line at y 40. The rules are
    // 120 high around -70, so they span -130 to -10, inside the card's lower edge at -180.
    bgCard.title.gameObject().localPosition = {0, 110, 0};
    ui::label(backing, "EventName", {0, 40, 0}, "Tonight: the evening gala", 44, palette::kPlum, false, ui::kParentWidth);
    auto& rules = bgCard.text.gameObject();
    rules.localPosition = {0, -70, 0};
    rules.size = {kBackingSize.x - 120, 120};
    versus.BgCard = &backing;

    // Under the player cards, where the Start button comes once she is found.
    auto& connecting = ui::card(panel, "connectingImage", {0, -400, 0}, {300, 50}, palette::kMint, 48, false).gameObject();
    ui::label(connecting, "Label", {0, 0, 0}, "Finding a rival", 30, palette::kPlum, false, ui::kParentWidth);
    versus.connectingImage = &connecting;

    buildPlayerCard(panel, studio, versus);
    buildOpponentCard(panel, studio, versus);
    buildEmblem(panel, versus);
    // buildEmblem has to come first: it sets Vrs and adds the VersesPanel that both start buttons
    // call.
    auto& closer = *versus.Vrs->getComponent<VersesPanel>();

    auto& start = ui::textButton(panel, "Startbtn", {0, -520, 0}, {380, 120}, palette::kRose, "Start");
    start.addListener(closer, "CloseTheVerses");
    // Startbtn belongs to VersusScreen and startBtn, below, to MultiDescriptionPanel. The names
    // differ only in the case of one letter, so take care not to swap them.
    studio.part<VersusScreen>()->Startbtn = &ui::hidden(start.gameObject());
    auto& quick = ui::textButton(panel, "startBtn", {0, -680, 0}, {280, 100}, palette::kBerry, "Go!");
    quick.addListener(closer, "CloseTheVerses");
    quick.gameObject().localScale = {0, 0, 1};
    // Hidden twice over, by its state and by its zero scale, so activating it alone won't make it
    // visible.
    versus.startBtn = &ui::hidden(quick.gameObject());

    auto& news = ui::overlay(canvas, "NewCompititionPanle");
    // The card drops in onto the dimmed screen and bounces to rest; the dimming stays put.
    auto& drop = news.addChild("NewsDrop");
    drop.addComponent<PanelAnimateTovel>();
    auto& newsCard = ui::textCard(drop, "NewsCard", {0, 120, 0}, {840, 760}, "New competition!",
                                  "A new theme every round: finish your look before the clock runs out "
                                  "and out-style your rival.").card;
    auto& back = ui::textButton(newsCard, "NewsBackBtn", {0, -270, 0}, {320, 110}, palette::kBerry, "Back");
    // Back hides the news, and its second listener asks the studio to open the description again.
    showOnTap(back, news, false);
    back.addListener(studio, "DescriptionOpen");
    ui::textButton(backing, "NewCompetitionBtn", {330, 110, 0}, {150, 80}, palette::kBerry, "Info", 36)
        .addListener(studio, "ActivateNewCompititionPanle");
    studio.part<VersusScreen>()->NewCompititionPanle = &news;

    // Where the studio's Home stands once styling begins.
    auto& home = ui::textButton(panel, "VersusHomeBtn", {-440, 860, 0}, {150, 110}, palette::kBerry, "Home", 40, shape::kRounded);
    // Hidden until needed. It is also returned, so that the leave popup can be attached to it; it
    // has no listener of its own here.
    studio.part<VersusScreen>()->VersusHomeBtn = &ui::hidden(home.gameObject());

    studio.part<VersusScreen>()->DescriptionPanel = &panel;
    return home;
}

void buildSimpleDescription(GameObject& canvas, DressUpTovel& studio) {
    auto& popup = ui::overlay(canvas, "SimpleDescription");
    auto& rules = ui::textCard(popup, "SimpleCard", {0, 120, 0}, {840, 760}, "How to win",
                               "Dress her before time runs out: a long or a short dress is a must. "
                               "Jewellery and make-up score too.").card;
    // Starts at zero scale like the free mode's sheet, so SimpleCard has to be grown as well as
    // its popup shown.
    rules.localScale = {0, 0, 1};
    ui::textButton(rules, "SimpleCloseBtn", {0, -270, 0}, {320, 110}, palette::kBerry, "Got it")
        .addListener(studio, "SimpleDescriptionCross");
    studio.part<VersusScreen>()->SimpleDescription = &popup;
    studio.part<VersusScreen>()->SimpleCard = &rules;
    // Found again by this name when buildStudioDescription orders the layers. A rename here alone
    // would leave the button out of that step, since a control that isn't found is skipped.
    auto& opener = ui::infoButton(canvas, "SimpleDescriptionBtn");
    opener.addListener(studio, "SimpleDescriptionOpen");
    // The open rules take the button that opened them away, and give it back on closing.
    popup.addComponent<HideShowObjects>().objs = {&opener.gameObject()};
}

// The badge and the info buttons belong to the styling screen: what the finished look brings up
// (the results, the rating's comments and failure panel) covers them.
void underFinish(GameObject& canvas, DressUpTovel& studio, std::initializer_list<GameObject*> controls) {
    // Stays -1 while no cover has been found.
    int lowest = -1;
    for (auto* cover : {studio.part<Round>()->SubmittingPanel.get(), studio.part<FreeRating>()->FailedPanel.get(), canvas.find("RatingComments")})
        if (cover && cover->parent() == &canvas && (lowest < 0 || cover->siblingIndex() < lowest))
            lowest = cover->siblingIndex();
    if (lowest < 0) return;
    // Each move pushes the covers up by one, hence the increment. With the lowest cover at 5 and
    // controls at 9 and 12, the first goes to 5 and the cover to 6, then the second goes to 6 and
    // the cover to 7. Controls already below stay where they are.
    for (auto* control : controls)
        if (control && control->siblingIndex() > lowest) control->setSiblingIndex(lowest++);
}

} // namespace

void buildStudioDescription(GameObject& canvas, DressUpTovel& studio, StudioMode which) {
    auto& resources = canvas.engine().resources();

    auto& close = canvas.addChild("CloseSound").addComponent<engine::AudioSource>();
    close.clip = "sounds/close";
    close.playOnAwake = false;
    // Set in both modes, before the branch.
    studio.part<VersusScreen>()->CloseSound = &close;

    engine::Button* cardLeave = nullptr;
    if (which == StudioMode::Competition) {
        fillTables(resources, studio);
        buildOpponent(canvas, *studio.part<VersusScreen>());
        buildSimpleDescription(canvas, studio);
        cardLeave = &buildVersusScreen(canvas, studio);
        // Must follow the builders above: SceneOtherIcon is dereferenced here without a test, and
        // the rules button has to exist to be found. The finish panels must already be on the
        // canvas, or there is nothing to go under.
        underFinish(canvas, studio, {&studio.part<VersusScreen>()->SceneOtherIcon->gameObject(), canvas.find("SimpleDescriptionBtn")});
    } else {
        cardLeave = &buildFreeCard(canvas, studio);
        underFinish(canvas, studio, {canvas.find("DescriptionBtn")});
    }
    auto* home = studio.Homebtn ? studio.Homebtn->getComponent<engine::Button>() : nullptr;
    // Comes last because it needs the button returned by the chosen branch, and so that the
    // question lies over the screens built before it.
    buildLeavePopup(canvas, studio, {home, cardLeave}, which == StudioMode::Competition);
}
