/*
 * Builds the hub screen object by object and hands the finished objects to the components that run
 * it. Small helpers each make one region and store what they made in public fields of
 * MainSelectionTovel or of the panel's own component; behaviour is attached through listeners,
 * some as lambdas and some as handler names. The build order matters: the photos and the top bar
 * must exist before the picture picker copies them from the hub, the profile panel before the
 * buttons that open it, and the popups before the loop that raises them by name.
 */
#include "scenes/HubScene.h"

#include <cmath>
#include <string>

#include "core/ClickSound.h"
#include "core/DailyRewardHandler.h"
#include "core/GameManager.h"
#include "core/RankLadder.h"
#include "core/SceneNames.h"
#include "core/TimerHandler.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "menus/MainSelectionTovel.h"
#include "menus/PopupHandler_CB.h"
#include "menus/ProfilePanelTovel.h"
#include "menus/SettingPanelTovel.h"
#include "progression/GiftBoxScript1Tovel.h"
#include "progression/PictureSelectionTovel.h"
#include "progression/popupopen.h"
#include "scenes/BackRoutes.h"
#include "scenes/ChestArt.h"
#include "scenes/FirstVisitWelcome.h"
#include "scenes/MenuArt.h"
#include "scenes/MenuPanels.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "services/RewardVideoAdCaller_CB.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using menu_panels::popUp;

constexpr int kDailyCoins = 200;
// Shown as a toast when the cover of a locked picture is tapped.
constexpr const char* kHowPicturesOpen = "New pictures open in the reward chest: every second one offers the next.";
// The star positions in ratePrompt use (i - 2), which centres exactly five stars; another count
// needs another offset there.
constexpr int kStars = 5;

// The sprite names count from 1 but the list from 0, so entry i holds "avatar/" followed by i + 1:
// entry 0 is avatar/1. Code that indexes this list must keep that shift in mind.
std::vector<engine::Sprite> avatars(engine::Resources& resources) {
    std::vector<engine::Sprite> photos;
    for (int n = 1; n <= menu_art::kAvatarCount; ++n) photos.push_back(resources.sprite("avatar/" + std::to_string(n)));
    return photos;
}

// On a popup's card; closing hides the whole popup.
void closeButton(GameObject& card, Vec3 at, const char* caption) {
    // The parent is looked up when the button is tapped, so the card must sit directly under the
    // object that is to be hidden. The lambda refers to the scene object itself, not to this
    // function's parameter, and that object has to live as long as the button.
    ui::button(card, "CloseBtn", at, {340, 110}, palette::kRose, caption).addListener([&card] {
        card.parent()->setActive(false);
    });
}

// The listener keeps a reference to the panel, so the panel has to be built before this call and
// must live as long as the button. Showing a panel hides no other one.
void opens(engine::Button& button, GameObject& panel) {
    button.addListener([&panel] { panel.setActive(true); });
}

// Returns the inner photo, not the white halo around it, because callers keep it to change the
// picture. The photo takes 92% of the size: at 260 it is 239.2 wide, which leaves a rim of about
// 10 on each side. The name is moved only in the second call, after the halo's name has been made
// from it.
engine::Image& avatarFrame(GameObject& parent, std::string name, Vec3 at, float size) {
    auto& halo = ui::image(parent, name + "Frame", at, {size, size}, Color::white(), "ui/circle").gameObject();
    auto& photo = ui::image(halo, std::move(name), {0, 0, 0}, {size * 0.92f, size * 0.92f}, Color::white(), "avatar/1");
    photo.raycastTarget = false;
    return photo;
}

// The top bar: the profile card (photo, level, experience) and the coins swap sides as it lands.
void upBar(GameObject& canvas, MainSelectionTovel& hub, GameObject& profilePanel) {
    auto& bar = canvas.addChild("UpBar");
    bar.localPosition = {0, 1000, 0};
    hub.UpBar = &bar;

    // Narrow enough to keep clear of the screen's edge where it lands.
    auto& profile = ui::button(bar, "profileObj", {-376, 0, 0}, {280, 200}, Color::white(), {}, Color::white(), 50);
    // This is why the profile panel is built before the top bar.
    opens(profile, profilePanel);
    auto& card = profile.gameObject();
    hub.ProfilePhotoOnBar = &ui::image(card, "ProfilePhotoOnBar", {-65, 18, 0}, {110, 110}, Color::white(), "avatar/1");
    hub.ProfilePhotoOnBar->raycastTarget = false;
    auto& badge = ui::image(card, "LevelBadge", {65, 24, 0}, {96, 96}, palette::kMarigold, "ui/star").gameObject();
    hub.LevelNoText = &ui::label(badge, "LevelNoText", {0, -4, 0}, "1", 40, Color::white(), true, 90);
    ui::card(card, "XpTrack", {0, -62, 0}, {250, 30}, palette::kPetal, 15);
    // The fill has the same place and size as its track, so the track shows through just where the
    // horizontal fill stops short. No amount is set here; the hub gets the image through its
    // fillbar field.
    auto& xp = ui::card(card, "fillbar", {0, -62, 0}, {250, 30}, palette::kRose, 15);
    xp.fillMethod = engine::FillMethod::Horizontal;
    xp.raycastTarget = false;
    hub.fillbar = &xp;
    hub.profileObj = &card;

    auto& coins = bar.addChild("CoinsBar");
    coins.localPosition = {376, 20, 0};
    // The counter sits at the origin of its own holder, so moving CoinsBar carries the coin and
    // the number along together.
    hub.CoinsAre = &ui::coinCounter(coins, {0, 0, 0});
    hub.CoinsBar = &coins;
}

// Makes one big mode card and returns its object, so that the caller can store it in the hub or
// lay a lock over it. The picture is chosen by comparing the icon's text, not its pointer, with
// "ui/model".
GameObject& modeButton(GameObject& canvas, const char* name, Vec3 at, Color colour, const char* title, const char* line,
                       const char* icon, MainSelectionTovel& hub, int mode) {
    auto& button = ui::button(canvas, name, at, {760, 300}, colour, {}, Color::white(), 70);
    auto& card = button.gameObject();
    ui::image(card, "Disc", {-250, 0, 0}, {220, 220}, Color{1, 1, 1, 0.3f}, "ui/circle");
    // The model's round portrait fills the disc; a symbol sits inside it.
    const bool portrait = std::string_view(icon) == "ui/model";
    // In the 220 disc the portrait at 210 leaves a rim of 5, while a symbol at 130 leaves 45.
    ui::image(card, "Icon", {-250, 0, 0}, portrait ? engine::Vec2{210, 210} : engine::Vec2{130, 130}, Color::white(), icon);
    ui::label(card, "Title", {100, 40, 0}, title, 66, Color::white(), true, 480);
    ui::label(card, "Line", {100, -45, 0}, line, 40, Color{1, 1, 1, 0.85f}, false, 480);
    button.interactable = false; // until the entrance has brought it in
    // The mode travels as the handler's argument: 1 for free style, 2 for competition. With 0 or
    // less the card would get no handler at all.
    if (mode > 0) button.addListener(hub, "SceneSelection", mode);
    return card;
}

void modeButtons(GameObject& canvas, MainSelectionTovel& hub) {
    // Both cards start beyond the screen's sides. On a screen 1080 wide the edge is at -540, and
    // this card, 760 wide and centred at -1064, ends at -684; the competition card begins at 1044
    // - 380 = 664, past the right edge at 540.
    hub.SimpleModeBtn = &modeButton(canvas, "SimpleModeBtn", {-1064, 92, 0}, palette::kRose, "Free Style", "Style any look you like",
                                    "ui/model", hub, 1);
    auto& multi = modeButton(canvas, "MultiBtn", {1044, -264, 0}, palette::kBerry, "Competition", "Beat a rival on the runway",
                             "ui/star", hub, 2);
    // The lock is a child of the competition card with the same size and corner radius, so it
    // covers the card fully and moves with it. The hub gets both objects and can switch the cover
    // without touching the card.
    auto& lock = ui::card(multi, "MultiLockbtn", {0, 0, 0}, {760, 300}, palette::kPlum, 70).gameObject();
    ui::image(lock, "LockIcon", {-250, 0, 0}, {130, 130}, Color::white(), "ui/lock");
    ui::label(lock, "Hint", {100, 0, 0}, "Finish a free style look to open", 42, Color::white(), true, 460);
    hub.MultiBtn = &multi;
    hub.MultiLockbtn = &lock;

    // Launch variant 1 plays at once from here, beside the competition card: it says which mode it opens.
    auto& start = ui::button(canvas, "StartBtn", {0, -1400, 0}, {560, 170}, palette::kRose, "Free Style");
    // Starts below the screen: its centre is at -1400 and its top at -1315, while the lower edge
    // of a 1920 high screen is at -960.
    start.addListener(hub, "SetEventNo", 0);
    // The sine is divided by the same 1.2 seconds as the state's length, so one pass is one whole
    // wave: the angle is 4 at 0.3 s, 0 at 0.6 s, -4 at 0.9 s and 0 again at the end. If only one
    // of the two numbers changed, the button would jump at each repeat.
    start.gameObject().addComponent<engine::Animator>().addState({"Wobble", 1.2f, true, {}, [](GameObject& o, float s) {
        o.localRotation = 4 * std::sin(s / 1.2f * 6.2831853f);
    }});
    hub.StartBtn = &start.gameObject();

    auto& sparkle = canvas.addChild("LevelSelectionParitcle");
    sparkle.localPosition = {0, -78, 0};
    // With playOnAwake and loop both off, the burst waits to be started and then runs once.
    auto& burst = sparkle.addComponent<engine::ParticleSystem>();
    burst.playOnAwake = false;
    burst.loop = false;
    burst.color = palette::kMarigold;
    hub.LevelSelectionParitcle = &sparkle;
}

// One round button under the mode cards. The member pointer says which hub field receives the
// finished button, so a single loop can fill different fields; the handler is a method name looked
// up on the hub and must match it exactly.
struct Link {
    engine::Ref<GameObject> MainSelectionTovel::*field;
    const char* name;
    const char* handler;
    const char* icon;
    const char* caption;
    float x;
};
// The buttons stand 220 apart, evenly around the centre, and a caption gets 210, so neighbouring
// captions keep clear of each other. A fifth link needs new x values for the whole row.
const Link kLinks[] = {
    {&MainSelectionTovel::SoundBtn, "SoundBtn", "soundsclick", "bag/On", "Sound", -330},
    {&MainSelectionTovel::RateUs, "RateUs", "YesRateApp", "ui/star", "Rate us", -110},
    {&MainSelectionTovel::MoreGame, "MoreGame", "MoreGames", "ui/heart", "More games", 110},
    {&MainSelectionTovel::PrivacyPolicyBtn, "PrivacyPolicyBtn", "PrivacyPolicy", "ui/lock", "Privacy", 330},
};

void links(GameObject& canvas, MainSelectionTovel& hub) {
    for (const auto& link : kLinks) {
        auto [button, icon] =
            ui::iconButtonWithIcon(canvas, link.name, {link.x, -680, 0}, 130, Color::white(), link.icon, palette::kBerry);
        button.addListener(hub, link.handler);
        ui::label(button.gameObject(), "Caption", {0, -95, 0}, link.caption, 34, palette::kPlum, true, 210);
        // The dot binds tighter than the member access through a pointer, so this reads as
        // hub.*(link.field): the field named by this row is set to the button just made.
        hub.*link.field = &button.gameObject();
        // The sound switch finds its icon by this name.
        if (link.field == &MainSelectionTovel::SoundBtn) icon.gameObject().setName("sound");
    }
    // Has to follow the loop, which fills SoundBtn and gives the icon the name "sound" that the
    // switch looks for.
    hub.SoundBtn->addComponent<SettingPanelTovel>();
}

// Stats as label and value rows; the value objects carry the panel's field names.
void statRow(GameObject& card, float y, const char* caption, const char* field, engine::Ref<engine::Text>& text) {
    // The word "Caption" is added to this label's name so that the plain field name belongs to the
    // value object alone and a search by name finds the right one.
    ui::label(card, std::string(field) + "Caption", {-150, y, 0}, caption, 42, palette::kPlum, false, 500).align =
        engine::TextAlign::Left;
    text = &ui::label(card, field, {300, y, 0}, "0", 46, palette::kBerry, true, 220);
}

// Returns the outer panel, since that is what openers show and the close button hides. The texts
// written here are starting values; ProfilePanelTovel receives a reference to each object it may
// have to update.
GameObject& profilePanel(GameObject& canvas, engine::Resources& resources) {
    auto [panel, card] = popUp(canvas, "ProfilePanel", {940, 1500});
    auto& profile = panel.addComponent<ProfilePanelTovel>();
    ui::label(card, "Heading", {0, 650, 0}, "My profile", 72, palette::kBerry, true);
    profile.MyPic = &avatarFrame(card, "MyPic", {-250, 440, 0}, 260);
    profile.TagImage = &ui::image(card, "TagImage", {130, 470, 0}, {150, 150}, Color::white(), "rank/1");
    profile.Tagtxt = &ui::label(card, "Tagtxt", {200, 360, 0}, "Immature", 50, palette::kBerry, true, 420);
    ui::label(card, "RankCaption", {290, 470, 0}, "Rank", 36, palette::kPlum, false, 160);
    profile.Levelcount = &ui::label(card, "Levelcount", {290, 420, 0}, "1", 50, palette::kRose, true, 160);
    ui::image(card, "Coin", {-300, 255, 0}, {60, 60}, Color::white(), "ui/coin");
    profile.Totalcoins = &ui::label(card, "Totalcoins", {-200, 257, 0}, "0", 44, palette::kBerry, true, 140);

    // As with the link row, a member pointer ties each row to the panel field that will hold its
    // value text.
    struct Row {
        const char* caption;
        const char* field;
        engine::Ref<engine::Text> ProfilePanelTovel::*text;
    };
    const Row rows[] = {
        {"Earned in free style", "TotalEarnedCoins", &ProfilePanelTovel::TotalEarnedCoins},
        {"Earned in competitions", "TotalCoinsMulti", &ProfilePanelTovel::TotalCoinsMulti},
        {"Free style looks", "TotalLevel", &ProfilePanelTovel::TotalLevel},
        {"Average rating", "TotalRating", &ProfilePanelTovel::TotalRating},
        {"Average score", "TotalScore", &ProfilePanelTovel::TotalScore},
        {"Competitions", "TotalMultiLevelPlayed", &ProfilePanelTovel::TotalMultiLevelPlayed},
        {"Wins", "TotalWins", &ProfilePanelTovel::TotalWins},
        {"Rounds judged", "TotalMultiOutOf", &ProfilePanelTovel::TotalMultiOutOf},
    };
    // The rows go down by 80 from 170, so the eighth lies at 170 - 7 * 80 = -390. The gallery
    // button that buildHubScene adds at -500 reaches up to -452, so a ninth row at -470 would run
    // into it.
    float y = 170;
    for (const auto& row : rows) {
        statRow(card, y, row.caption, row.field, profile.*row.text);
        y -= 80;
    }
    profile.Photos = avatars(resources);
    // Ranks count from 1 in the sprite names and from 0 in the list: TagsImages[0] is rank/1. The
    // length follows kRanks, so a rank added there needs a sprite with the next number.
    for (std::size_t rank = 1; rank <= std::size(rank_ladder::kRanks); ++rank)
        profile.TagsImages.push_back(resources.sprite("rank/" + std::to_string(rank)));
    // Stands to the right so that "Change picture", added later by buildHubScene at the same
    // height, fits on the left. That one ends at x -15 and this one begins at 70.
    closeButton(card, {240, -640, 0}, "Close");
    return panel;
}

// Reads hub.Photos and hub.ProfilePhotoOnBar, so both must be set before the call, and Photos must
// hold at least kAvatarCount entries because the loop indexes it directly.
GameObject& picturePicker(GameObject& canvas, MainSelectionTovel& hub) {
    auto [panel, card] = popUp(canvas, "PictureSelectionPanel", {940, 1500});
    panel.addComponent<popupopen>();
    auto& picker = panel.addComponent<PictureSelectionTovel>();
    ui::label(card, "Heading", {0, 650, 0}, "Choose your picture", 64, palette::kBerry, true);
    picker.MyPic = &avatarFrame(card, "MyPic", {0, 440, 0}, 280);
    constexpr int kColumns = 4;
    for (int i = 0; i < menu_art::kAvatarCount; ++i) {
        // Four columns at x -300, -100, 100 and 300. The row comes from whole-number division:
        // picture 5 has column 1 and row 1, so it lies at (-100, -30). The 1.5 is half of kColumns
        // - 1 and has to change with it.
        const Vec3 at{(i % kColumns - 1.5f) * 200, 170 - (i / kColumns) * 200.f, 0};
        auto [button, icon] = ui::iconButtonWithIcon(card, "Picture[" + std::to_string(i) + "]", at, 180, palette::kPetal, {});
        // The button was made without an icon name; it takes the sprite already loaded into the
        // hub's list and is then enlarged so that the photo fills more of the round button.
        icon.sprite = hub.Photos[i];
        icon.gameObject().localScale = {1.6f, 1.6f, 1};
        // Each picture starts as locked and not chosen: button off, tick hidden, cover showing.
        button.interactable = false;
        // Sends the number used in the sprite names, not the list position: Picture[0] sends 1,
        // for avatar/1.
        button.addListener(picker, "SelectPic", i + 1);
        auto& tick = ui::image(button.gameObject(), "Ticks[" + std::to_string(i) + "]", {60, 60, 0}, {64, 64}, palette::kRose, "ui/heart");
        tick.raycastTarget = false;
        tick.gameObject().setActive(false);
        // Ticks and locks are filled once per pass, in picture order, so index i means the same
        // picture in Ticks, locks and Photos. Skipping an entry would shift all later ones.
        picker.Ticks.push_back(&tick.gameObject());
        // Made after the icon and the tick, as large as the button, so that it lies over both. It
        // carries a button of its own, which answers while the picture's button is off.
        auto& lock = ui::image(button.gameObject(), "locks[" + std::to_string(i) + "]", {0, 0, 0}, {180, 180}, palette::withAlpha(palette::kPlum, 0.6f), "ui/circle");
        // The symbol takes no taps itself, so a tap in the middle still reaches the cover beneath
        // it.
        ui::image(lock.gameObject(), "LockIcon", {0, 0, 0}, {80, 80}, Color::white(), "ui/lock").raycastTarget = false;
        // A locked picture says how it opens instead of ignoring the tap.
        lock.gameObject().addComponent<engine::Button>().addListener([&engine = hub.engine()] {
            engine.device().showToast(kHowPicturesOpen);
        });
        picker.locks.push_back(&lock.gameObject());
    }
    picker.Photos = hub.Photos;
    // The picker gets the same image object that the top bar shows, so a new choice can appear
    // there too.
    picker.ProfilePhotoOnBar = hub.ProfilePhotoOnBar;
    closeButton(card, {0, -650, 0}, "Done");
    return panel;
}

// The handler goes on the hub's own object, not on the popup, so hiding the popup does not switch
// the handler off. The popup is reached through RatePopup; no button built here opens it.
void ratePrompt(GameObject& canvas, engine::Component& hubObject) {
    auto& prompt = hubObject.gameObject().addComponent<PopupHandler_CB>();
    auto [panel, card] = popUp(canvas, "RateUsCheckObj", {880, 720});
    ui::label(card, "Heading", {0, 250, 0}, "Enjoying the game?", 66, palette::kBerry, true);
    ui::label(card, "Body", {0, 160, 0}, "Tap a star to rate us", 44, palette::kPlum);
    for (int i = 0; i < kStars; ++i) {
        // The stars lie at x -300, -150, 0, 150 and 300, and each sends its index counted from 0,
        // so the fifth star sends 4.
        auto& star = ui::iconButton(card, "StarButtons[" + std::to_string(i) + "]", {(i - 2) * 150.f, 10, 0}, 130,
                                         palette::kPetal, "ui/star", Color::white());
        star.addListener(prompt, "RateStar", i);
        // A golden star hidden over the white one; showing it lights the star without a change to
        // the button. It takes no taps, so a lit star can still be tapped. Lights and buttons are
        // stored in the same order.
        auto& light = ui::image(star.gameObject(), "StarLights[" + std::to_string(i) + "]", {0, 0, 0}, {80, 80}, palette::kMarigold, "ui/star");
        light.raycastTarget = false;
        light.gameObject().setActive(false);
        prompt.StarButtons.push_back(&star);
        prompt.StarLights.push_back(&light.gameObject());
    }
    auto& thanks = ui::label(card, "ThankYouText", {0, -120, 0}, "Thank you!", 54, palette::kRose, true);
    thanks.gameObject().setActive(false);
    prompt.ThankYouText = &thanks.gameObject();
    closeButton(card, {0, -260, 0}, "Later");
    prompt.RatePopup = &panel;
}

void permissionPrompt(GameObject& canvas, MainSelectionTovel& hub, engine::Button& opener) {
    const auto popup = popUp(canvas, "PermissionPanel", {880, 640});
    // The listener below captures the panel. Before C++20 a lambda may not capture a structured
    // binding, so the two parts get plain references here instead of the form used by the other
    // popups.
    auto& panel = popup.dim;
    auto& card = popup.card;
    ui::label(card, "Heading", {0, 200, 0}, "Save your looks", 66, palette::kBerry, true);
    ui::label(card, "Body", {0, 70, 0}, "Allow the game to save photos of your looks to the gallery?", 44,
                   palette::kPlum, false, 760);
    auto& allow = ui::button(card, "AllowBtn", {190, -170, 0}, {320, 120}, palette::kRose, "Allow");
    allow.addListener(hub, "GetPermission");
    auto& deny = ui::button(card, "DenyBtn", {-190, -170, 0}, {320, 120}, palette::kPetal, "Not now", palette::kBerry);
    deny.addListener(hub, "CancelPermission");
    // Either answer also closes the prompt. This listener is added beside the hub's handler and
    // does not replace it.
    for (auto* answer : {&allow, &deny}) answer->addListener([&panel] { panel.setActive(false); });
    opens(opener, panel);
}

// The daily gift: the welcome chest with a fixed reward and a video that pays it again.
GameObject& dailyGift(GameObject& canvas) {
    // Lies straight on the canvas at full screen size instead of using popUp, so it has no card
    // and no close button of the shared kind; Collect is its way out.
    auto& panel = ui::image(canvas, "giftPanle", {0, 0, 0}, {1080, 1920}, palette::withAlpha(palette::kPlum, 0.88f)).gameObject();
    auto& box = panel.addComponent<GiftBoxScript1Tovel>();
    box.AddCoinsAsReward = kDailyCoins;
    auto& title = ui::label(panel, "WellComeText", {0, 640, 0}, "Your daily gift!", 84, Color::white(), true);
    // Scaled to nothing but left active, ready to be grown into view, as are the coin card and
    // Collect below. The chest pictures are hidden with setActive instead.
    title.gameObject().localScale = {0, 0, 1};
    box.WellComeText = &title.gameObject();
    auto chest = [&panel](const char* name, Vec3 at, engine::Vec2 size, std::string_view art) -> GameObject& {
        auto& picture = ui::image(panel, name, at, size, Color::white(), art);
        picture.raycastTarget = false;
        picture.gameObject().setActive(false);
        return picture.gameObject();
    };
    // Both shines are made before the boxes, so they lie behind them. The closed and the open box
    // share one place and size, so changing from one to the other does not make the chest jump.
    box.shine = &chest("shine", {0, 150, 0}, {720, 720}, chest_art::kShine);
    box.shine1 = &chest("shine1", {0, 150, 0}, {900, 900}, chest_art::kShine);
    box.CloseBox = &chest("CloseBox", {0, 150, 0}, {520, 440}, chest_art::kClosed);
    box.OpenBox = &chest("OpenBox", {0, 150, 0}, {520, 440}, chest_art::kOpen);
    auto& coins = ui::card(panel, "CoinsPanle", {0, -170, 0}, {320, 130}, Color::white(), 65).gameObject();
    coins.localScale = {0, 0, 1};
    ui::image(coins, "Coin", {-95, 0, 0}, {90, 90}, Color::white(), "ui/coin");
    box.PanleCoinsText = &ui::label(coins, "PanleCoinsText", {40, 2, 0}, "0", 60, palette::kBerry, true, 180);
    box.CoinsPanle = &coins;
    box.CoinBarCoinText = &ui::coinCounter(panel, {0, 820, 0});

    auto& twice = ui::button(panel, "DoubleRewardBtn", {0, -400, 0}, {560, 130}, palette::kRose, "Double it with a video");
    // The tap asks this component for a video, and only its success event calls DoubleRewardFun on
    // the box, so the tap alone doubles nothing. The button stays hidden until the box shows it.
    auto& video = twice.gameObject().addComponent<RewardVideoAdCaller_CB>();
    twice.addListener(video, "CallRewardedVideo");
    video.OnWatchVideoSuccess.addListener(box, "DoubleRewardFun");
    twice.gameObject().setActive(false);
    box.DoubleRewardBtn = &twice.gameObject();
    // The gift is paid once it is counted; Collect goes on through the loader to the choice
    // screen, as every gift box ends.
    auto& cross = ui::button(panel, "Cross", {0, -570, 0}, {360, 120}, Color::white(), "Collect", palette::kBerry);
    cross.gameObject().localScale = {0, 0, 1};
    cross.addListener(box, "Continue");
    box.Cross = &cross.gameObject();
    panel.setActive(false);
    return panel;
}

} // namespace

// The hub component is added first because nearly all helpers write into it. Several locals stay
// in use after being built, as the panel a button opens or the button that opens a prompt.
void buildHubScene(engine::Scene& scene) {
    auto& engine = scene.engine();
    auto& resources = engine.resources();
    auto& canvas = ui::screen(scene, "Canvas", palette::kBlush);
    auto& hub = canvas.addComponent<MainSelectionTovel>();
    hub.Photos = avatars(resources);
    // Index 0 is the off icon and index 1 the on icon; the order carries the meaning.
    hub.soundIcons = {resources.sprite("bag/Off"), resources.sprite("bag/On")};

    ui::label(canvas, "Title", {0, 760, 0}, "Choose your style", 84, palette::kBerry, true);
    auto& home = ui::iconButton(canvas, "HomeBtn", {-440, 860, 0}, 110, Color::white(), "ui/home", palette::kBerry);
    home.addListener(hub, "Home");

    auto& profile = profilePanel(canvas, resources);
    upBar(canvas, hub, profile);
    // The button shows the model symbol at first. The photo over it stays hidden until it is
    // switched on through hub.MyPic.
    auto& pictureHalo = ui::iconButton(canvas, "MyPicBtn", {0, 450, 0}, 200, Color::white(), "ui/model", Color::white());
    auto& picture = ui::image(pictureHalo.gameObject(), "MyPic", {0, 0, 0}, {184, 184}, Color::white(), "avatar/1");
    picture.raycastTarget = false;
    picture.gameObject().setActive(false);
    hub.MyPic = &picture;
    modeButtons(canvas, hub);

    auto& events = ui::button(canvas, "EventsBtn", {0, 640, 0}, {420, 96}, Color::white(), "Event list", palette::kBerry);
    // SoundsArray is read when the button is tapped, not now, so it does not matter that it is
    // filled further down.
    events.addListener([&hub] {
        playClickSound(hub.engine(), hub.SoundsArray);
        hub.engine().scenes().load(scene_names::FreeModeList);
    });
    links(canvas, hub);

    auto& picker = picturePicker(canvas, hub);
    opens(pictureHalo, picker);
    // The profile's buttons in two roomy rows under the stats.
    auto& change = ui::button(*profile.find("Card"), "ChangePicBtn", {-225, -640, 0}, {420, 110}, palette::kPetal,
                                   "Change picture", palette::kBerry);
    // The profile stays open behind the picker. That is why the raising loop below names
    // ProfilePanel before PictureSelectionPanel: each name is moved to the end in turn, so a later
    // one lies over an earlier one.
    opens(change, picker);
    auto& gallery = ui::button(*profile.find("Card"), "GalleryBtn", {0, -500, 0}, {420, 96}, palette::kPetal,
                                    "Gallery access", palette::kBerry);
    permissionPrompt(canvas, hub, gallery);
    ratePrompt(canvas, hub);

    hub.SoundsArray = ui::clickSounds(canvas);
    auto& swish = canvas.addChild("SwapeSound").addComponent<engine::AudioSource>();
    swish.clip = "sfx/swish";
    swish.playOnAwake = false;
    hub.SwapeSound = &swish;

    // The panels lie over everything built before them.
    for (const char* panel : {"ProfilePanel", "PictureSelectionPanel", "PermissionPanel", "RateUsCheckObj"})
        canvas.find(panel)->setSiblingIndex(canvas.childCount() - 1);
    // Built after the raising loop, so the gift becomes the canvas's last child and lies above the
    // popups as well.
    auto& gift = dailyGift(canvas);
    auto& daily = scene.createObject("DailyReward").addComponent<DailyRewardHandler>();
    daily.giftPanle = &gift;
    // Passes the handler's function on to the gift box, which is looked up once, here; dailyGift
    // must therefore have added that component already.
    daily.markWhenPaid = [&box = *gift.getComponent<GiftBoxScript1Tovel>()](std::function<void()> marks) {
        box.markWhenPaid(std::move(marks));
    };
    auto& welcome = scene.createObject("Welcome").addComponent<FirstVisitWelcome>();
    welcome.giftPanle = &gift;
    // The welcome shares the daily gift's panel and title instead of having its own. The name must
    // match the one given in dailyGift.
    welcome.WellComeText = gift.find("WellComeText")->getComponent<engine::Text>();
    BackKey::wire(canvas, back_routes::kHub, back_routes::kHubWayBack);
    // Last of the roots: a kept object leaves the scene's list while the scene wakes.
    scene.createObject("TimerHandler").addComponent<TimerHandler>();
}
