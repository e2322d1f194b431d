#include "scenes/StudioResults.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "competition/BoardScore.h"
#include "competition/ForStop.h"
#include "competition/rating/FreeRating.h"
#include "competition/results/ResultsBoard.h"
#include "competition/round/Round.h"
#include "competition/effects/DropInPanels.h"
#include "competition/effects/TowSidedBg.h"
#include "competition/star_path.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "scenes/CelebrationEffects.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "scenes/StudioWidgets.h"
#include "studio/DressUpTovel.h"
#include "studio/decorations/GreenBtnActivate.h"
#include "studio/decorations/ScreenTouchParticles.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
namespace shape = studio_widgets::shape;
using D = DressUpTovel;

constexpr float kPi = 3.1415927f;
// The model stands on the results panel as tall as the opponent figure beside her.
constexpr float kResultsHolderScale = 0.68f;
constexpr float kPlayerX = -250, kOpponentX = 250;
constexpr float kStarRowY = 440;
// The board flips open between the two figures; its flip ends by scoring the category.
constexpr Vec3 kBoardAt{0, -60, 0};
constexpr float kFlipSeconds = 0.6f;
constexpr float kScoreBadgeY = -500;
constexpr float kBarY = -625;
constexpr float kButtonsY = -750;

const Color kOpponentColor = palette::kWisteria;

// The flying star's path takes half a second; then it fades.
constexpr float kStarFlight = 0.5f;
constexpr float kStarFade = 0.3f;

// Canvas points the flying star passes on its way from the board up to the winner's row.
void addStarPaths(engine::Scene& scene) {
    scene.paths["PlayerStarPath"] = {{-190, 230, 0}, {kPlayerX, kStarRowY, 0}};
    scene.paths["OponentStarPath"] = {{190, 230, 0}, {kOpponentX, kStarRowY, 0}};
}

float eased(engine::Ease ease, float seconds, float length) {
    return engine::applyEase(ease, std::clamp(seconds / length, 0.f, 1.f));
}

// A slow breath of the object's size, for whatever waits to be noticed.
engine::AnimationState pulse(std::string name, float period, float depth) {
    return {std::move(name), period, true, {}, [period, depth](GameObject& o, float s) {
                const float scale = 1 + depth * std::sin(2 * kPi * s / period);
                o.localScale = {scale, scale, 1};
            }};
}

// The closing extras behind the title: a gold ribbon under it, and a trophy where the loser stood.
void buildTop(GameObject& panel, ResultsBoard& board) {
    auto& top = panel.addChild("Top");
    board.Ribbon = &ui::hidden(ui::card(top, "Ribbon", {0, 812, 0}, {560, 130}, palette::kGold, 65).gameObject());
    auto& trophy = top.addChild("Trophy");
    trophy.localPosition = {300, -40, 0};
    ui::image(trophy, "Cup", {0, 70, 0}, {210, 170}, palette::kGold, shape::kEllipse);
    ui::image(trophy, "Stem", {0, -35, 0}, {44, 110}, palette::kGold);
    ui::card(trophy, "Base", {0, -100, 0}, {170, 44}, palette::kBerry, 22);
    ui::image(trophy, "Star", {0, 75, 0}, {90, 90}, palette::kCream, "ui/star");
    ui::label(trophy, "Caption", {0, -175, 0}, "Round complete", 40, palette::kPlum, true, 360);
    celebration::addGlint(trophy, {-60, 110, 0});
    board.Trophy = &ui::hidden(trophy);
    ui::label(top, "Title", {0, 810, 0}, "Results", 72, palette::kBerry, true);
}

// Both names under the portraits, and a burst on each side as the VS emblem spins away. The
// portraits themselves are the round's (the look and the rival's round face), so the faces stay unset.
void buildVersusNames(GameObject& portraits, GameObject& emblem) {
    auto& banner = emblem.addComponent<TowSidedBg>();
    banner.PlayerID = &ui::label(portraits, "PlayerID", {kPlayerX, 490, 0}, "", 30, palette::kBerry, true, 260);
    banner.OpenentID = &ui::label(portraits, "OpenentID", {kOpponentX, 490, 0}, "", 30, palette::kPlum, true, 260);
    auto burst = [&](std::string name, float x, Color color) {
        auto& at = studio_widgets::burst(portraits, std::move(name), {x, 620, 0}, {60, 0.8f, 220, 14, color, {}}, 0.4f);
        return at.getComponent<engine::ParticleSystem>();
    };
    banner.VsParticle1 = burst("VsParticle1", kPlayerX, palette::kGold);
    banner.VsParticle2 = burst("VsParticle2", kOpponentX, palette::kWisteria);
}

void buildPortraits(GameObject& panel, D& studio) {
    auto& portraits = panel.addChild("Portraits");
    auto portrait = [&](std::string name, float x) -> engine::Image& {
        ui::image(portraits, name + "Ring", {x, 620, 0}, {220, 220}, palette::kRose, "ui/circle");
        return ui::image(portraits, std::move(name), {x, 620, 0}, {190, 190}, Color::white());
    };
    studio.part<Round>()->MyIcon = &portrait("MyIcon", kPlayerX);
    studio.part<Round>()->MyIcon->setEnabled(false); // until the look is in
    studio.part<Round>()->OtherIcon = &portrait("OtherIcon", kOpponentX);

    // Not named "Vrs": the versus screen's emblem goes by that name and is looked up by it.
    auto& emblem = ui::image(portraits, "ResultsVrs", {0, 620, 0}, {150, 150}, palette::kRose, "ui/circle").gameObject();
    ui::label(emblem, "Label", {0, 4, 0}, "VS", 64, Color::white(), true, 140);
    auto& states = emblem.addComponent<engine::Animator>();
    states.addState(pulse("VrsIdle", 1.6f, 0.05f));
    constexpr float kBack = 0.5f;
    states.addState({"VrsBack", kBack, false, {{0.01f, "ShowParticle", {}}}, [](GameObject& o, float s) {
                         const float t = eased(engine::Ease::InBack, s, kBack);
                         const float scale = std::max(0.f, 1 - t);
                         o.localScale = {scale, scale, 1};
                         o.localRotation = 360 * t;
                     }});
    studio.part<ResultsBoard>()->Vrs = &emblem;
    buildVersusNames(portraits, emblem);
}

// One slot per category, each holding its star.
GameObject& buildStars(GameObject& panel, std::string name, float x, ResultsBoard::StarRow& lights) {
    auto& row = panel.addChild(std::move(name));
    row.localPosition = {x, kStarRowY, 0};
    for (int k = 0; k < 3; ++k) {
        auto& slot = ui::image(row, "Slot" + std::to_string(k), {(k - 1) * 95.f, 0, 0}, {80, 80}, palette::kBlossom,
                                    "ui/star")
                         .gameObject();
        lights[k] = &ui::hidden(ui::image(slot, "Star", {0, 0, 0}, {80, 80}, palette::kGold, "ui/star").gameObject());
    }
    row.setActive(false);
    return row;
}

// The score labels are named like the fields that reach them.
struct CategoryLook {
    const char* caption;
    engine::Ref<engine::Text> ResultsBoard::*mine;
    const char* mineName;
    engine::Ref<engine::Text> ResultsBoard::*theirs;
    const char* theirsName;
};

constexpr CategoryLook kCategoryLooks[] = {
    {"Dress", &ResultsBoard::DressScoreYou, "DressScoreYou", &ResultsBoard::DressScoreOther, "DressScoreOther"},
    {"Make-up", &ResultsBoard::MakeUpScoreYou, "MakeUpScoreYou", &ResultsBoard::MakeUpScoreOther, "MakeUpScoreOther"},
    {"Jewellery", &ResultsBoard::JewllaryScoreYou, "JewllaryScoreYou", &ResultsBoard::JewllaryScoreOther, "JewllaryScoreOther"},
};

// Each tag rises out from behind the board, then shines and names its category on the board.
void buildTags(GameObject& panel, ResultsBoard& board, GameObject& captions) {
    auto& tags = panel.addChild("Tags");
    tags.localPosition = {0, 60, 0};
    for (int k = 0; k < 3; ++k) {
        auto& tag = ui::card(tags, "ResultsTag[" + std::to_string(k) + "]", {0, -40, 0}, {300, 90}, palette::kBerry, 45)
                        .gameObject();
        ui::label(tag, "Label", {0, 4, 0}, kCategoryLooks[k].caption, 44, Color::white(), true, 280);
        auto& shine = tag.addComponent<engine::Animator>();
        constexpr float kPeriod = 1.2f;
        shine.addState({"Shine", kPeriod, true, {}, [caption = engine::Ref<GameObject>(captions.child(k))](GameObject& o, float s) {
                            if (auto* c = caption.get()) c->setActive(true);
                            const float scale = 1 + 0.04f * std::sin(2 * kPi * s / kPeriod);
                            o.localScale = {scale, scale, 1};
                        }});
        shine.setEnabled(false);
        tag.setActive(false);
        board.ResultsTag[static_cast<std::size_t>(k)] = &tag;
    }
}

// The board: the category's caption on top, then a row of both scores per category so far.
GameObject& buildBoard(GameObject& panel, ResultsBoard& results) {
    auto& board = ui::card(panel, "Board", kBoardAt, {280, 460}, palette::kCream, 36).gameObject();
    ui::card(board, "Band", {0, 170, 0}, {280, 90}, palette::kBlossom, 36);
    auto& captions = board.addChild("ScoreTypes");
    captions.localPosition = {0, 170, 0};
    for (auto& look : kCategoryLooks)
        ui::label(captions, look.caption, {0, 4, 0}, look.caption, 44, palette::kBerry, true, 260).gameObject().setActive(false);
    results.ScoreTypes = &captions;

    ui::label(board, "You", {-85, 95, 0}, "You", 28, palette::kRose, true, 100);
    ui::label(board, "Her", {85, 95, 0}, "Her", 28, palette::kPlum, true, 100);
    for (int k = 0; k < 3; ++k) {
        const float y = 30 - k * 95.f;
        const auto& look = kCategoryLooks[k];
        ui::label(board, std::string(look.caption) + "Caption", {0, y, 0}, look.caption, 24, palette::kPlum, false, 110);
        auto score = [&](std::string name, float x, Color color) -> engine::Text& {
            auto& text = ui::label(board, std::move(name), {x, y, 0}, "0", 56, color, true, 90);
            text.gameObject().setActive(false);
            return text;
        };
        results.*look.mine = &score(look.mineName, -85, palette::kRose);
        results.*look.theirs = &score(look.theirsName, 85, palette::kPlum);
    }

    auto& flip = board.addComponent<engine::Animator>();
    flip.addState({"Flip", kFlipSeconds, false, {{kFlipSeconds, "AfterFlip", {}}}, [](GameObject& o, float s) {
                       const float open = std::sin(kPi / 2 * eased(engine::Ease::OutQuad, s, kFlipSeconds));
                       o.localScale = {open, 1, 1};
                   }});
    board.addComponent<BoardScore>();
    board.setActive(false);
    results.Board = &board;
    return captions;
}

// The big score in a badge over each bar; the winner's badge breathes once the round is over.
void buildScores(GameObject& panel, ResultsBoard& board) {
    auto& scores = panel.addChild("Scores");
    auto side = [&](const char* name, const char* barName, float x, Color color, engine::Ref<engine::Text>& label,
                    engine::Ref<engine::Image>& bar) {
        auto& badge = ui::image(scores, std::string(name) + "Badge", {x, kScoreBadgeY, 0}, {140, 140}, color, "ui/circle")
                          .gameObject();
        label = &ui::label(badge, name, {0, 4, 0}, "0", 72, Color::white(), true, 130);
        auto& breath = badge.addComponent<engine::Animator>();
        breath.addState(pulse("Winner", 0.9f, 0.1f));
        breath.setEnabled(false);

        ui::card(scores, std::string(name) + "Track", {x, kBarY, 0}, {380, 40}, palette::kBlossom, 20);
        auto& fill = ui::card(scores, barName, {x, kBarY, 0}, {380, 40}, color, 20);
        fill.fillMethod = engine::FillMethod::Horizontal;
        fill.fillAmount = 0;
        bar = &fill;
    };
    side("MyScore", "MyBar", kPlayerX, palette::kRose, board.MyScore, board.MyBar);
    side("OtherScore", "OtherBar", kOpponentX, kOpponentColor, board.OtherScore, board.OtherBar);
}

void buildBanners(GameObject& panel, ResultsBoard& board) {
    auto& banners = panel.addChild("Banners");
    auto ribbon = [&](const char* name, float x) -> GameObject& {
        auto& image = ui::card(banners, name, {x, -392, 0}, {300, 66}, palette::kGold, 33).gameObject();
        ui::label(image, "Label", {0, 3, 0}, "WINNER", 40, palette::kPlum, true, 280);
        image.setActive(false);
        return image;
    };
    auto caption = [&](const char* name, float x, std::string text) -> GameObject& {
        auto& words = ui::label(banners, name, {x, 255, 0}, std::move(text), 64, palette::kBerry, true, 480).gameObject();
        words.setActive(false);
        return words;
    };
    board.YouWinningImg = &ribbon("YouWinningImg", kPlayerX);
    board.OtherWinnerImg = &ribbon("OtherWinnerImg", kOpponentX);
    board.WinerTextMy = &caption("WinerTextMy", kPlayerX, "You win");
    // Her win drops a card in between the two portraits, clear of her look; it goes with the
    // caption.
    auto& card = celebration::addAchievementPanel(*board.WinerTextMy, "Winner");
    card.localScale = {0.4f, 0.4f, 1};
    card.localPosition = {-kPlayerX - PanelOnAchiv::kTo.x * card.localScale.x, 360, 0};
    board.WinerTextOther = &caption("WinerTextOther", kOpponentX, "She wins");
}

// Shown with Next at the very end: the way home without the chest.
void buildExit(GameObject& panel, D& studio) {
    auto& exit = panel.addChild("ExitBar");
    ui::iconButton(exit, "HomeBtn", {-330, kButtonsY, 0}, 110, palette::kBerry, "ui/home")
        .addListener(studio, "MainSelectionGo");
    studio.part<ResultsBoard>()->ExitBar = &ui::hidden(exit);
}

// Where the flying star sets off: the player's or the opponent's side of the board.
void buildStarStarts(GameObject& panel, ResultsBoard& board) {
    board.PathPlayr = &panel.addChild("PathPlayr");
    board.PathPlayr->localPosition = {kBoardAt.x - 85, kBoardAt.y, 0};
    board.PathOponent = &panel.addChild("PathOponent");
    board.PathOponent->localPosition = {kBoardAt.x + 85, kBoardAt.y, 0};
}

// A sibling of the start points, so it can stand on one before it flies.
void buildStarEffect(GameObject& panel, ResultsBoard& board) {
    auto& star = ui::image(panel, "StarEffect", board.PathPlayr->localPosition, {80, 80}, palette::kGold, "ui/star")
                     .gameObject();
    star.addComponent<star_path>();
    // Once it lands it sparkles away, leaving the row's own star to show the point.
    star.addComponent<engine::Animator>().addState({"Land", kStarFlight + kStarFade, false, {}, [](GameObject& o, float s) {
        const float t = std::clamp((s - kStarFlight) / kStarFade, 0.f, 1.f);
        o.getComponent<engine::Image>()->color.a = 1 - t;
        const float scale = 1 + 0.5f * t;
        o.localScale = {scale, scale, 1};
    }});
    star.setActive(false);
    board.StarEffect = &star;
}

} // namespace

void buildStudioResults(GameObject& canvas, DressUpTovel& studio) {
    auto& board = *studio.part<ResultsBoard>();
    auto& panel = ui::image(canvas, "SubmittingPanel", {0, 0, 0}, {1080, 1920}, palette::kBlush).gameObject();
    buildTop(panel, board);
    buildPortraits(panel, studio);

    auto& holder = panel.addChild("MyCharacter");
    holder.localPosition = {kPlayerX, -160, 0};
    holder.localScale = {kResultsHolderScale, kResultsHolderScale, 1};
    studio.part<Round>()->MyCharacter = &holder;

    studio.part<Round>()->YourStars = &buildStars(panel, "YourStars", kPlayerX, board.YourStarLights);
    studio.part<Round>()->OtherStars = &buildStars(panel, "OtherStars", kOpponentX, board.OtherStarLights);
    // The board is hidden whenever a tag rises, so the tags may come after it.
    auto& captions = buildBoard(panel, board);
    buildTags(panel, board, captions);
    buildScores(panel, board);
    buildBanners(panel, board);
    buildStarStarts(panel, board);
    buildExit(panel, studio);
    buildStarEffect(panel, board);

    auto& next = ui::button(panel, "NextbtnMultiEvent", {150, kButtonsY, 0}, {360, 110}, palette::kBerry, "Next");
    next.addListener(studio, "NextbtnClicked");
    next.gameObject().addComponent<GreenBtnActivate>();
    next.gameObject().setActive(false);
    board.NextbtnMultiEvent = &next.gameObject();

    panel.addComponent<ForStop>();
    // Touching the board anywhere but a button sparkles in gold.
    auto& sparkles = *studio_widgets::burst(panel, "TouchSparkles", {}, {80, 0.7f, 260, 16, Color::white(), {}}, 0.3f)
                          .getComponent<engine::ParticleSystem>();
    sparkles.gameObject().addComponent<particle_ss>().ColorChange(palette::kGold.r, palette::kGold.g, palette::kGold.b, 1);
    panel.addComponent<ScreenTouchParticles>().screenParticles = &sparkles;
    // Each pulse sounds a comment; it plays beside the panel, which may be hidden by then.
    auto& comment = canvas.addChild("ResultsSounds").addChild("Comment[0]").addComponent<engine::AudioSource>();
    comment.clip = "sounds/comment";
    comment.playOnAwake = false;
    studio.part<FreeRating>()->Comment.push_back(&comment);
    addStarPaths(*canvas.scene());
    panel.setActive(false);
    studio.part<Round>()->SubmittingPanel = &panel;
}
