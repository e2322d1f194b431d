/*
 * Builds the free style and competition event lists with one layout routine that reads their
 * differences from a ListSetup. buildList adds the list component first, then the scrolling strip
 * of cards, the navigation and the top bar, and after them the pop-ups that tap handlers reach by
 * index. Cards append their overlay, button and level key to parallel arrays in the list
 * component, so they must be made in event order. The competition list then hands its overlays to
 * addEventLocks, which gives priced events another tap action.
 */
#include "scenes/EventListScene.h"

#include "core/EventLevels.h"
#include "core/GameManager.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "menus/PopupHandler_CB.h"
#include "menus/ScrollView.h"
#include "menus/SelectionSceneTovel.h"
#include "scenes/BackRoutes.h"
#include "scenes/EventLocks.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// What tells the two lists apart; everything else is laid out alike.
struct ListSetup {
    const char* title;
    const std::array<event_levels::EventLevel, event_levels::kEventsPerList>& events;
    std::string_view studio;
    // Chooses the arrays the cards fill, the mode a tapped card stores in GameManager, and whether
    // the screen gets the congratulation panel or the coin locks.
    bool freeMode;
    // Text of the locked pop-up. On the competition list addEventLocks replaces the tap that opens
    // it for priced events, so there it serves only the locks that keep their first listeners.
    const char* lockedHint;
    // Free-list overlays follow the field names; competition overlays are also `Lockimages`,
    // whose stored key is the overlay's own name, so they are named after the event's key.
    bool overlaysNamedByKey;
    const char* otherListCaption;
};

const ListSetup kFreeModeList{"Free Style Events", event_levels::kFreeMode, scene_names::FreePaintStudio, true,
                              "Finish the event before this one to open it.", false, "Competition"};
const ListSetup kChallengeList{"Competition Events", event_levels::kChallenge, scene_names::ChallengeStudio, false,
                               "This event opens with coins or a video.", true, "Free style"};

// Picked with j % 6 in eventCard, so the number of colours and that divisor must change together.
// Event 6 would wear the first colour again.
constexpr Color kCardColours[] = {palette::kRose, palette::kBerry, palette::kNavy, Color::rgb(0x3f8f7a), Color::rgb(0xd98a1e),
                                 Color::rgb(0x7b5cc4)};

// The strip rests here (inside its scroll view); it starts a screen lower and slides up.
constexpr Vec3 kScrollViewPosition{0, 1650.276f, 0};
// Added to the scroll view's height this gives 1650.276 - 1690.276 - 1920 = -1960. Raised by one
// screen of 1920, the content comes to rest at -40.
constexpr Vec3 kContentStart{3.5022f, -1690.276f - 1920.f, 0};
// Step from one page to the next; cards 480 wide leave a gap of 70 between columns.
constexpr float kPageWidth = 550;
// Rows lie at plus and minus this height, 620 apart, so cards 560 tall leave 60 between them.
constexpr float kRowY = 310;
// The player may pull the list up this far; it never drops below where it arrived.
constexpr float kScrollTravel = 180;

void closeButton(GameObject& popup, float y, const char* caption, SelectionSceneTovel& list, const char* handler) {
    ui::button(popup, "Close", {0, y, 0}, {360, 120}, palette::kRose, caption).addListener(list, handler);
}

void popUps(GameObject& canvas, SelectionSceneTovel& list, const ListSetup& setup) {
    auto& howTo = ui::popUp(canvas, "HowToPanel", {900, 1300}).dim;
    ui::label(howTo, "Heading", {0, 500, 0}, "How to play", 80, palette::kBerry, true);
    ui::label(howTo, "Body", {0, 100, 0},
                   "Pick an open event, choose your dress, jewellery and make-up, then show off your look.\n\n"
                   "Finishing an event opens the next one.",
                   52, palette::kPlum, false, 760);
    closeButton(howTo, -520, "Got it", list, "CrossFull");

    auto& locked = ui::popUp(canvas, "LockedPanel", {860, 640}).dim;
    ui::image(locked, "LockIcon", {0, 180, 0}, {140, 140}, palette::kBerry, "ui/lock");
    ui::label(locked, "Body", {0, 10, 0}, setup.lockedHint, 52, palette::kPlum, false, 720);
    closeButton(locked, -200, "OK", list, "Crosshalf");

    auto& rate = ui::popUp(canvas, "RatePanel", {860, 760}).dim;
    ui::image(rate, "Stars", {0, 220, 0}, {180, 180}, palette::kMarigold, "ui/star");
    ui::label(rate, "Body", {0, 40, 0}, "Enjoying the game? Tell us with a rating!", 54, palette::kPlum, true, 720);
    // The canvas must already carry a PopupHandler_CB, since it is looked up and used at once.
    // buildList adds it long before it calls popUps.
    auto& prompt = *canvas.getComponent<PopupHandler_CB>();
    auto& rateNow = ui::button(rate, "RateUs", {0, -130, 0}, {400, 120}, palette::kRose, "Rate us");
    rateNow.addListener(prompt, "RateUs");
    // The same tap also goes to the list's CrossRate, the handler that Later uses, so both answers
    // share one way out of the pop-up.
    rateNow.addListener(list, "CrossRate");
    ui::button(rate, "Later", {0, -280, 0}, {300, 100}, palette::kPetal, "Later", palette::kBerry).addListener(list, "CrossRate");
    prompt.RatePopup = &rate;

    // The order is a contract: the info button opens entry 0 and a locked card opens entry 1. Put
    // new pop-ups at the end, or change those indexes too.
    list.PopUps = {&howTo, &locked, &rate};
}

// Built for the free list only. The list component receives the panel through congoUnlockPanel,
// while the OK button closes it directly, without a handler on the list.
void congratulation(GameObject& canvas, SelectionSceneTovel& list) {
    auto& panel = ui::popUp(canvas, "congoUnlockPanel", {860, 700}).dim;
    ui::image(panel, "Trophy", {0, 200, 0}, {200, 200}, palette::kMarigold, "ui/star");
    ui::label(panel, "Heading", {0, 10, 0}, "Competition unlocked!", 64, palette::kBerry, true, 760);
    ui::label(panel, "Body", {0, -80, 0}, "Style against other players on the hub.", 46, palette::kPlum, false, 720);
    auto& ok = ui::button(panel, "Ok", {0, -230, 0}, {320, 110}, palette::kRose, "Great!");
    ok.addListener([&panel] { panel.setActive(false); });
    list.congoUnlockPanel = &panel;
}

// One event card with its lock overlay; event 0 starts open, the others wait for their key.
void eventCard(GameObject& strip, SelectionSceneTovel& list, const ListSetup& setup, int j) {
    const auto& event = setup.events[j];
    const std::string n = std::to_string(j);
    // The division is between whole numbers and must stay inside the cast, so that all cards of a
    // page share one x. With two events to a page, event 3 gives 3 / 2 = 1 and lands at x = 550.
    const float x = kPageWidth * static_cast<float>(j / event_levels::kEventsPerPage);
    // The first event of a page takes the upper row and any other the lower, so a page has room
    // for two cards.
    const float y = j % event_levels::kEventsPerPage == 0 ? kRowY : -kRowY;
    const std::string buttonName = (setup.freeMode ? "FreeModeEvents_ButtonArray[" : "ChallengeModeEvents_ButtonArray[") + n + "]";
    auto& button = ui::button(strip, buttonName, {x, y, 0}, {480, 560}, kCardColours[j % 6], {}, Color::white(), 60);
    auto& card = button.gameObject();
    ui::image(card, "Disc", {0, 85, 0}, {290, 290}, Color{1, 1, 1, 0.25f}, "ui/circle");
    // Each event shows the look it asks for: the free events' first, then the competitions'.
    const int look = j + 1 + (setup.freeMode ? 0 : event_levels::kEventsPerList);
    // Look numbers start at 1, and the competition list carries on after the free one: its event 0
    // uses picture kEventsPerList + 1.
    ui::image(card, "Figure", {0, 85, 0}, {116, 255}, Color::white(), "event/look/" + std::to_string(look));
    ui::label(card, "Number", {0, -120, 0}, "Event " + std::to_string(j + 1), 40, Color{1, 1, 1, 0.8f}, false, 440);
    ui::label(card, "Title", {0, -185, 0}, std::string(event.title), 52, Color::white(), true, 440);
    // The tap passes the event's index first, then sets the mode, and hands over the studio's
    // scene name last. Keep the scene name last, so that index and mode are registered ahead of
    // it.
    button.addListener(list, "EventSelection", j);
    button.addListener([freeMode = setup.freeMode] { GameManager::instance().FreeMode = freeMode; });
    button.addListener(list, "EventName", std::string(setup.studio));

    // The index is added only in the second branch: free event 2 becomes
    // "FreeModeEvents_Array[2]", while a competition overlay bears the bare level key.
    const std::string overlayName = setup.overlaysNamedByKey ? std::string(event.levelKey)
                                                             : (setup.freeMode ? "FreeModeEvents_Array[" : "ChallengeModeEvents_Array[") + n + "]";
    // As large as the card and its child, so it covers the whole card, and its own button takes
    // the taps while the event is locked.
    auto& overlay = ui::card(card, overlayName, {0, 0, 0}, {480, 560}, palette::withAlpha(palette::kPlum, 0.62f), 60).gameObject();
    ui::image(overlay, "LockIcon", {0, 85, 0}, {150, 150}, Color::white(), "ui/lock");
    // A tap on a lock looks at the stored keys again, and explains the lock if it still holds.
    auto& tapLock = overlay.addComponent<engine::Button>();
    tapLock.addListener(list, "UnlockItemsPurchased");
    tapLock.addListener([&overlay, &list] {
        // PopUps is read at the time of the tap, because popUps fills it only after the cards are
        // built. An overlay that the refresh has just hidden shows no hint.
        if (overlay.activeSelf() && list.PopUps.size() > 1) list.PopUps[1]->setActive(true);
    });
    // Overlay and button are set as opposites: an open event has no overlay and a live button, a
    // locked one the reverse.
    const bool open = j == 0;
    overlay.setActive(!open);
    button.interactable = open;

    // Entry j of all three arrays must describe the same event, so every card adds to each of
    // them, locked or not.
    auto& overlays = setup.freeMode ? list.FreeModeEvents_Array : list.ChallengeModeEvents_Array;
    auto& buttons = setup.freeMode ? list.FreeModeEvents_ButtonArray : list.ChallengeModeEvents_ButtonArray;
    auto& keys = setup.freeMode ? list.FreeMode_LevelsName : list.Challenge_LevelsName;
    overlays.push_back(&overlay);
    buttons.push_back(&button);
    keys.emplace_back(event.levelKey);
    // These two arrays follow the same order, event 0 included, because addEventLocks finds an
    // event's overlay as Lockimages[j].
    if (setup.overlaysNamedByKey) {
        list.Lockimages.push_back(&overlay);
        list.lockedbtn.push_back(&button);
    }
}

// Soft dots behind the list, spread from x = -1500 to 1650 and so well beyond both screen edges.
// They ignore taps, leaving them to whatever else lies there.
void backdrop(GameObject& canvas) {
    auto& band = canvas.addChild("Content2");
    struct Dot {
        float x, y, size;
        Color colour;
    };
    constexpr Dot dots[] = {{-1500, 300, 420, palette::kLilac}, {-1100, -420, 520, palette::kPetal}, {-700, 420, 360, palette::kSky},
                            {-300, -260, 460, palette::kLilac}, {150, 480, 420, palette::kPetal},   {520, -380, 380, palette::kSeafoam},
                            {900, 260, 500, palette::kLilac},   {1300, -300, 420, palette::kSky},    {1650, 420, 360, palette::kPetal}};
    int i = 0;
    for (const auto& dot : dots)
        ui::image(band, "Dot" + std::to_string(i++), {dot.x, dot.y, 0}, {dot.size, dot.size}, palette::withAlpha(dot.colour, 0.45f), "ui/circle")
            .raycastTarget = false;
}

// The order of the steps carries meaning: list component before prompt, backdrop before content,
// cards before the pop-ups and the locks that refer to them.
void buildList(engine::Scene& scene, const ListSetup& setup) {
    auto& canvas = ui::screen(scene, "Canvas", palette::kBlush);
    auto& list = canvas.addComponent<SelectionSceneTovel>();
    list.freeModeList = setup.freeMode;
    // After the list, so the list decides whether it runs at all this visit.
    canvas.addComponent<PopupHandler_CB>();

    backdrop(canvas);
    auto& view = canvas.addChild("EventScroll");
    view.localPosition = kScrollViewPosition;
    auto& content = ui::image(view, "Content", kContentStart, {1080, 1700}, Color::clear()).gameObject();
    auto& scroll = view.addComponent<ScrollView>();
    scroll.content = &content;
    scroll.travel = kScrollTravel;
    // Holds a Ref rather than a plain reference, so a swipe that arrives after the list is gone
    // does nothing.
    scroll.swiped = [list = engine::Ref<SelectionSceneTovel>(&list)](bool forward) {
        if (!list) return;
        if (forward) list->RightClick();
        else list->LeftClick();
    };
    // Dragging starts switched off, while the content still lies a screen below its resting place.
    // Nothing in this function switches it on.
    scroll.setEnabled(false);
    list.Content = &content;

    auto& strip = content.addChild("Content1");
    strip.localPosition = {0, 60, 0};
    for (int j = 0; j < event_levels::kEventsPerList; ++j) eventCard(strip, list, setup, j);

    // The free list leaves through MultiSelection, which gets no argument. The competition list
    // uses the EventName handler of the cards, with the free list's scene name in place of a
    // studio.
    ui::button(content, "OtherListBtn", {-230, -650, 0}, {400, 120}, palette::kBerry, setup.otherListCaption)
        .addListener(list, setup.freeMode ? "MultiSelection" : "EventName", setup.freeMode ? engine::HandlerArg{} : std::string(scene_names::FreeModeList));
    ui::button(content, "RateBtn", {230, -650, 0}, {400, 120}, Color::white(), "Rate us", palette::kBerry).addListener(list, "YesRateApp");

    ui::iconButton(canvas, "LeftBtn", {-470, 20, 0}, 120, Color::white(), "ui/arrow/left", palette::kBerry).addListener(list, "LeftClick");
    ui::iconButton(canvas, "RightBtn", {470, 20, 0}, 120, Color::white(), "ui/arrow/right", palette::kBerry).addListener(list, "RightClick");

    auto& bar = ui::card(canvas, "TopBar", {0, 850, 0}, {1040, 150}, Color::white(), 75).gameObject();
    ui::iconButton(bar, "HomeBtn", {-440, 0, 0}, 110, palette::kPetal, "ui/home", palette::kBerry).addListener(list, "Home");
    list.CoinsAre = &ui::coinCounter(bar, {0, 0, 0});
    // The button is made without an icon picture; its icon object is hidden and a question mark
    // label takes its place.
    auto [info, icon] = ui::iconButtonWithIcon(bar, "InfoBtn", {440, 0, 0}, 110, palette::kPetal, {}, palette::kBerry);
    icon.gameObject().setActive(false);
    ui::label(info.gameObject(), "Mark", {0, 4, 0}, "?", 70, palette::kBerry, true, 100);
    info.addListener([&list] { list.PopUps[0]->setActive(true); });
    ui::label(canvas, "Title", {0, 705, 0}, setup.title, 76, palette::kBerry, true);

    popUps(canvas, list, setup);
    // addEventLocks needs the finished Lockimages, so it must come after the loop that makes the
    // cards.
    if (setup.freeMode) congratulation(canvas, list);
    else addEventLocks(canvas, list);
    list.SoundsArray = ui::clickSounds(canvas);
    // Naming the span type in one branch gives both branches a common type, to which the other
    // list of exits converts.
    BackKey::wire(canvas, setup.freeMode ? std::span<const BackKey::Exit>(back_routes::kFreeEventList) : back_routes::kChallengeEventList,
                  back_routes::kEventListWayBack);
}

} // namespace

void buildFreeModeListScene(engine::Scene& scene) { buildList(scene, kFreeModeList); }

void buildChallengeListScene(engine::Scene& scene) { buildList(scene, kChallengeList); }
