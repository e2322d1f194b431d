#include "scenes/StudioDescription.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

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
#include "scenes/StudioWidgets.h"
#include "scenes/StudioOpponent.h"
#include "studio/DressUpTovel.h"
#include "studio/decorations/HideShowObjects.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using studio_widgets::label;
using studio_widgets::picture;
namespace palette = studio_widgets::palette;
namespace shape = studio_widgets::shape;

constexpr int kOpponents = 8;
// The emblem grows, then shrinks away as the versus screen closes.
constexpr float kCloseSeconds = 0.5f;

// ---------------------------------------------------------------------------------------------
// Building blocks.

void wireTo(GameObject& object, engine::Component& target, std::string handler) {
    object.getComponent<engine::Button>()->addListener(target, std::move(handler));
}

void showOnTap(GameObject& button, GameObject& shown, bool show) {
    button.getComponent<engine::Button>()->addListener([target = engine::Ref<GameObject>(shown), show] {
        if (auto* object = target.get()) object->setActive(show);
    });
}

// A rounded rectangle drawn at its own size, so wide cards keep round corners.
std::string roundedShape(Vec2 size, int radius) {
    return "ui/round/" + std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) + "/" +
           std::to_string(radius);
}

GameObject& textButton(GameObject& parent, std::string name, Vec3 position, Vec2 size, Color color, std::string text,
                       float fontSize = 44) {
    auto& object = studio_widgets::button(parent, std::move(name), position, size, color, roundedShape(size, 40));
    label(object, "Label", {0, 0, 0}, std::move(text), fontSize, Color::white()).bold = true;
    return object;
}

GameObject& card(GameObject& parent, std::string name, Vec3 position, Vec2 size, Color color, int radius = 48) {
    return picture(parent, std::move(name), position, size, color, roundedShape(size, radius));
}

// A dimmed full-screen layer that keeps taps off the studio behind it; hidden until opened.
GameObject& overlay(GameObject& canvas, std::string name) {
    auto& layer = picture(canvas, std::move(name), {0, 0, 0}, {1080, 1920}, Color{palette::kPlum.r, palette::kPlum.g,
                                                                                  palette::kPlum.b, 0.55f});
    layer.getComponent<engine::Image>()->raycastTarget = true;
    layer.setActive(false);
    return layer;
}

// A card of text with a title, as the description popups show it.
GameObject& textCard(GameObject& parent, std::string name, Vec3 position, Vec2 size, std::string title,
                     std::string body) {
    auto& panel = card(parent, std::move(name), position, size, palette::kCream);
    label(panel, "Title", {0, size.y / 2 - 110, 0}, std::move(title), 64, palette::kBerry).bold = true;
    auto& text = label(panel, "Text", {0, 40, 0}, std::move(body), 42, palette::kPlum);
    text.gameObject().size = {size.x - 120, size.y - 360};
    return panel;
}

// A top-bar button of the studio, beside the home button.
GameObject& infoButton(GameObject& canvas, std::string name) {
    return textButton(canvas, std::move(name), {-280, 860, 0}, {110, 110}, palette::kBerry, "i", 60);
}

engine::Animator& animated(GameObject& object) { return object.addComponent<engine::Animator>(); }

engine::AnimationState pulse(std::string name, float seconds, float amount) {
    return {std::move(name), seconds, true, {}, [seconds, amount](GameObject& o, float s) {
                const float scale = 1 + amount * std::sin(s / seconds * 6.2831853f);
                o.localScale = {scale, scale, 1};
            }};
}

// ---------------------------------------------------------------------------------------------
// Every studio: the leave popup behind the home button slows the round while the player decides.

// Every way out of the studio asks this one question first.
void buildLeavePopup(GameObject& canvas, DressUpTovel& studio, std::initializer_list<GameObject*> askers) {
    auto& popup = overlay(canvas, "LeavePopup");
    auto& slowMotion = popup.addComponent<DesciptionPanelOpen>();
    auto& panel = textCard(popup, "LeaveCard", {0, 120, 0}, {820, 620}, "Leave?", "Your look so far will be lost.");
    panel.localScale = {0.6f, 0.6f, 1}; // pops up to full size
    auto& leave = textButton(panel, "Levebtn", {-190, -190, 0}, {320, 110}, palette::kBerry, "Leave");
    wireTo(leave, slowMotion, "DisablePop");
    wireTo(leave, studio, "LeaveItFunctionality");
    slowMotion.Levebtn = &leave;
    showOnTap(textButton(panel, "StayBtn", {190, -190, 0}, {320, 110}, palette::kPink, "Stay"), popup, false);
    for (auto* asker : askers)
        if (asker) showOnTap(*asker, popup, true);
}

// ---------------------------------------------------------------------------------------------
// Free mode: the information card, which closes itself once when the studio opens.

// Returns the card's Leave button, which asks before leaving like Home.
GameObject& buildFreeCard(GameObject& canvas, DressUpTovel& studio) {
    auto& panel = overlay(canvas, "DescriptionPanel");
    auto& card = panel.addComponent<DescriptionFreeMode>();

    auto& icon = picture(panel, "IPanelIcon", {-2000, -563, 0}, {200, 200}, palette::kGold, shape::kEllipse);
    picture(icon, "Dress", {0, -6, 0}, {110, 130}, Color::white(), shape::kSkirt);
    card.IPanelIcon = &icon;

    auto& sheet = textCard(panel, "BgPanel", {0, 140, 0}, {860, 1000}, "Today's look",
                           "Garden party! Pick a long or a short dress, add shoes, jewellery and a bag, "
                           "then finish her make-up.");
    sheet.localScale = {0, 0, 1};
    card.BgPanel = &sheet;
    wireTo(textButton(sheet, "CloseBtn", {360, 430, 0}, {90, 90}, palette::kBerry, "X", 48), studio, "DescriptionCross");
    // The start button bows before the card goes.
    auto& go = textButton(sheet, "StartStyling", {0, -360, 0}, {420, 120}, palette::kPink, "Let's style!");
    go.addComponent<startanim>();
    auto& bow = animated(go);
    bow.addState({"Still", 0, false, {}, {}});
    bow.addState({"Bow", 0.35f, false, {{0.35f, "CallDescriptionPanelCross", {}}}, [](GameObject& o, float s) {
                      const float scale = 1 + 0.15f * std::sin(std::min(s / 0.35f, 1.f) * 3.1415927f);
                      o.localScale = {scale, scale, 1};
                  }});
    go.getComponent<engine::Button>()->addListener([bow = engine::Ref<engine::Animator>(bow)] {
        if (auto* animator = bow.get()) animator->play("Bow");
    });

    auto& leave = textButton(panel, "Levebtn", {250, -563, 0}, {320, 110}, palette::kBerry, "Leave");
    leave.setActive(false);
    card.Levebtn = &leave;

    studio.part<VersusScreen>()->DescriptionPanel = &panel;
    wireTo(infoButton(canvas, "DescriptionBtn"), studio, "DescriptionOpen");
    return leave;
}

// ---------------------------------------------------------------------------------------------
// Competition: the versus screen, the announcement panel, the simple rules popup, the opponent's
// badge in the studio and her figure for the results.

// Short names of our own; the first nine are the player's, the other eight the opponents'.
const char* const kPlayerIds[] = {"LunaLoop",  "PinkPetal", "VelvetVee", "GlossyGigi", "RuffleRae",
                                  "SequinSky", "ChicChloe", "DaisyDrape", "TulleTess"};
const char* const kOpponentIds[] = {"SatinSara", "BlushBea",  "GlamGwen", "VogueVio",
                                    "LaceLila",  "PearlPia", "SilkSuki", "RougeRiya"};

void fillTables(engine::Resources& resources, DressUpTovel& studio) {
    auto avatar = [&resources](int n) { return resources.sprite("avatar/" + std::to_string(n)); };
    studio.part<VersusScreen>()->MyId_Array.assign(std::begin(kPlayerIds), std::end(kPlayerIds));
    studio.part<VersusScreen>()->Id_Array.assign(std::begin(kOpponentIds), std::end(kOpponentIds));
    for (int n = 1; n <= menu_art::kAvatarCount; ++n) {
        studio.part<VersusScreen>()->MyProfilePhotos.push_back(avatar(n));
        studio.part<VersusScreen>()->MyIcon_ArrayRound.push_back(avatar(n));
    }
    // The opponents wear the first eight of the same portraits.
    for (int i = 0; i < kOpponents; ++i) {
        studio.part<VersusScreen>()->Icons_Array.push_back(avatar(i + 1));
        studio.part<VersusScreen>()->Icon_ArrayRound.push_back(avatar(i + 1));
        studio.part<VersusScreen>()->CountryIcon_Array.push_back(resources.sprite("versus/flag/" + std::to_string(i)));
        studio.part<VersusScreen>()->OtherBackbg.push_back(resources.sprite("versus/card/" + std::to_string(i)));
    }
}

// Clear of the emblem that overlaps the cards' inner edges.
GameObject& progressBar(GameObject& parent, std::string name, Color color) {
    constexpr Vec3 kAt{0, -128, 0};
    constexpr Vec2 kSize{190, 28};
    card(parent, name + "Back", kAt, kSize, palette::kCream, 28);
    auto& bar = card(parent, std::move(name), kAt, kSize, color, 28);
    auto* image = bar.getComponent<engine::Image>();
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillAmount = 0;
    return bar;
}

void buildPlayerCard(GameObject& panel, DressUpTovel& studio, MultiDescriptionPanel& versus) {
    auto& mine = card(panel, "MyPanel", {-900, -109, 0}, {330, 480}, palette::kRose);
    label(mine, "YouLabel", {0, 195, 0}, "You", 40, Color::white()).bold = true;
    studio.part<VersusScreen>()->MyDefaultPhoto = &picture(mine, "MyDefaultPhoto", {0, 50, 0}, {200, 200}, palette::kBlush, shape::kEllipse);
    auto& photo = picture(mine, "MyPhoto", {0, 50, 0}, {200, 200}, Color::white());
    photo.setActive(false);
    studio.part<VersusScreen>()->MyPhoto = photo.getComponent<engine::Image>();
    auto& id = label(mine, "MyId", {0, -78, 0}, "", 36, palette::kPlum);
    id.bold = true;
    studio.part<VersusScreen>()->MyId = &id;
    versus.MyBar = progressBar(mine, "MyBar", palette::kBerry).getComponent<engine::Image>();
    versus.MyPanel = &mine;
}

void buildOpponentCard(GameObject& panel, DressUpTovel& studio, MultiDescriptionPanel& versus) {
    auto& other = card(panel, "OtherPanel", {900, -109, 0}, {330, 480}, palette::kLilac);
    auto& background = picture(other, "OtherBackbgImage", {0, 0, 0}, {330, 480}, Color::white());
    studio.part<VersusScreen>()->OtherBackbgImage = background.getComponent<engine::Image>();
    studio.part<VersusScreen>()->OtherBackbgImage->setEnabled(false);
    label(other, "RivalLabel", {0, 195, 0}, "Rival", 40, Color::white()).bold = true;
    auto& unknown = picture(other, "UnknownPhoto", {0, 50, 0}, {200, 200}, palette::kCream, shape::kEllipse);
    label(unknown, "Label", {0, 0, 0}, "?", 110, palette::kLilac).bold = true;
    auto& icon = picture(other, "Icon", {0, 50, 0}, {200, 200}, Color::white());
    studio.part<VersusScreen>()->Icon = icon.getComponent<engine::Image>();
    studio.part<VersusScreen>()->Icon->setEnabled(false);
    auto& flag = picture(other, "countryIcon", {118, 150, 0}, {84, 56}, Color::white());
    studio.part<VersusScreen>()->countryIcon = flag.getComponent<engine::Image>();
    studio.part<VersusScreen>()->countryIcon->sprite = other.engine().resources().sprite("versus/flag/unknown");
    auto& id = label(other, "Id", {0, -78, 0}, "", 36, palette::kPlum);
    id.bold = true;
    studio.part<VersusScreen>()->Id = &id;

    auto& status = other.addChild("Connecting");
    status.localPosition = {40, -180, 0}; // right of the emblem
    status.size = {250, 40};
    // Flipping: three dots under the words, which say connecting until she is found.
    auto& flipping = status.addChild("Status0");
    for (float x : {-24.f, 0.f, 24.f}) picture(flipping, "Dot", {x, -30, 0}, {12, 12}, palette::kPlum, shape::kEllipse);
    flipping.setActive(false);
    label(status, "Status1", {0, 0, 0}, "Connecting...", 28, palette::kPlum);
    label(status, "Status2", {0, 0, 0}, "Found!", 30, palette::kBerry).gameObject().setActive(false);
    studio.part<VersusScreen>()->Connecting = &status;

    versus.OtherBar = progressBar(other, "OtherBar", palette::kPink).getComponent<engine::Image>();
    versus.OtherPanel = &other;
}

void buildEmblem(GameObject& panel, MultiDescriptionPanel& versus) {
    auto& emblem = picture(panel, "Vrs", {0, 700, 0}, {150, 150}, palette::kGold, shape::kEllipse);
    picture(emblem, "Rim", {0, 0, 0}, {124, 124}, palette::kCream, shape::kEllipse);
    label(emblem, "Label", {0, 0, 0}, "VS", 60, palette::kBerry).bold = true;
    emblem.addComponent<VersesPanel>();
    auto& motion = animated(emblem);
    motion.addState(pulse("VersesIdle", 1.2f, 0.06f));
    motion.addState({"VersesCloses", kCloseSeconds, false, {{kCloseSeconds, "ActiveFalsePanel", {}}},
                     [](GameObject& o, float s) {
                         const float t = std::min(s / kCloseSeconds, 1.f);
                         const float scale = t < 0.3f ? 1 + t : 1.3f * (1 - (t - 0.3f) / 0.7f);
                         o.localScale = {scale, scale, 1};
                     }});
    versus.Vrs = &emblem;
}

void buildVersusScreen(GameObject& canvas, DressUpTovel& studio) {
    auto& panel = overlay(canvas, "DescriptionPanel");
    auto& versus = panel.addComponent<MultiDescriptionPanel>();

    auto& backing = textCard(panel, "BgCard", {0, -2000, 0}, {880, 660}, "Fashion Battle",
                             "Two minutes to style. The judges pick the better look.");
    label(backing, "EventName", {0, 150, 0}, "Tonight: the evening gala", 44, palette::kPlum);
    backing.find("Text")->localPosition = {0, 50, 0};
    versus.BgCard = &backing;

    auto& connecting = card(panel, "connectingImage", {0, 200, 0}, {300, 50}, palette::kMint);
    label(connecting, "Label", {0, 0, 0}, "Finding a rival", 30, palette::kPlum);
    versus.connectingImage = &connecting;

    buildPlayerCard(panel, studio, versus);
    buildOpponentCard(panel, studio, versus);
    buildEmblem(panel, versus);
    auto& closer = *versus.Vrs->getComponent<VersesPanel>();

    auto& start = textButton(panel, "Startbtn", {0, -520, 0}, {380, 120}, palette::kPink, "Start");
    wireTo(start, closer, "CloseTheVerses");
    start.setActive(false);
    studio.part<VersusScreen>()->Startbtn = &start;
    auto& quick = textButton(panel, "startBtn", {0, -680, 0}, {280, 100}, palette::kBerry, "Go!");
    wireTo(quick, closer, "CloseTheVerses");
    quick.localScale = {0, 0, 1};
    quick.setActive(false);
    versus.startBtn = &quick;

    auto& news = overlay(canvas, "NewCompititionPanle");
    // The card drops in onto the dimmed screen and bounces to rest; the dimming stays put.
    auto& drop = news.addChild("NewsDrop");
    drop.addComponent<PanelAnimateTovel>();
    auto& newsCard = textCard(drop, "NewsCard", {0, 120, 0}, {840, 760}, "New competition!",
                              "A new theme every round: finish your look before the clock runs out "
                              "and out-style your rival.");
    auto& back = textButton(newsCard, "NewsBackBtn", {0, -270, 0}, {320, 110}, palette::kBerry, "Back");
    showOnTap(back, news, false);
    wireTo(back, studio, "DescriptionOpen");
    wireTo(textButton(backing, "NewCompetitionBtn", {330, 250, 0}, {150, 80}, palette::kBerry, "Info", 36), studio,
           "ActivateNewCompititionPanle");
    studio.part<VersusScreen>()->NewCompititionPanle = &news;

    studio.part<VersusScreen>()->DescriptionPanel = &panel;
}

void buildSimpleDescription(GameObject& canvas, DressUpTovel& studio) {
    auto& popup = overlay(canvas, "SimpleDescription");
    auto& rules = textCard(popup, "SimpleCard", {0, 120, 0}, {840, 760}, "How to win",
                           "Dress her before time runs out: a long or a short dress is a must. "
                           "Jewellery and make-up score too.");
    rules.localScale = {0, 0, 1};
    wireTo(textButton(rules, "SimpleCloseBtn", {0, -270, 0}, {320, 110}, palette::kBerry, "Got it"), studio,
           "SimpleDescriptionCross");
    studio.part<VersusScreen>()->SimpleDescription = &popup;
    wireTo(infoButton(canvas, "SimpleDescriptionBtn"), studio, "SimpleDescriptionOpen");
    // The open rules take the button that opened them away, and give it back on closing.
    popup.addComponent<HideShowObjects>().objs = {canvas.find("SimpleDescriptionBtn")};
}

// The badge and the info buttons belong to the styling screen: what the finished look brings up
// (the results, the rating's comments and failure panel) covers them.
void underFinish(GameObject& canvas, DressUpTovel& studio, std::initializer_list<GameObject*> controls) {
    int lowest = -1;
    for (auto* cover : {studio.part<Round>()->SubmittingPanel.get(), studio.part<FreeRating>()->FailedPanel.get(), canvas.find("RatingComments")})
        if (cover && cover->parent() == &canvas && (lowest < 0 || cover->siblingIndex() < lowest))
            lowest = cover->siblingIndex();
    if (lowest < 0) return;
    for (auto* control : controls)
        if (control && control->siblingIndex() > lowest) control->setSiblingIndex(lowest++);
}

} // namespace

void buildStudioDescription(GameObject& canvas, DressUpTovel& studio, StudioScene which) {
    auto& resources = canvas.engine().resources();

    auto& close = canvas.addChild("CloseSound").addComponent<engine::AudioSource>();
    close.clip = "sounds/close";
    close.playOnAwake = false;
    studio.part<VersusScreen>()->CloseSound = &close;

    GameObject* cardLeave = nullptr;
    if (which == StudioScene::Competition) {
        fillTables(resources, studio);
        buildOpponent(canvas, *studio.part<VersusScreen>());
        buildSimpleDescription(canvas, studio);
        buildVersusScreen(canvas, studio);
        underFinish(canvas, studio, {&studio.part<VersusScreen>()->SceneOtherIcon->gameObject(), canvas.find("SimpleDescriptionBtn")});
    } else {
        cardLeave = &buildFreeCard(canvas, studio);
        underFinish(canvas, studio, {canvas.find("DescriptionBtn")});
    }
    buildLeavePopup(canvas, studio, {studio.Homebtn.get(), cardLeave});
}
