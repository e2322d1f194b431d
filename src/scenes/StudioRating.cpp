#include "scenes/StudioRating.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "competition/CommentsGenerator.h"
#include "competition/ScoringScene.h"
#include "competition/TriggerComment.h"
#include "competition/rating/FreeRating.h"
#include "competition/rating/RatingCard.h"
#include "core/Shown.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "scenes/Palette.h"
#include "scenes/ui/Kit.h"
#include "scenes/StudioWidgets.h"
#include "studio/DressUpTovel.h"
#include "studio/decorations/IconsObj.h"
#include "studio/Framing.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using scene_objects::setShown;
namespace shape = studio_widgets::shape;

constexpr float kPresentationSeconds = 1.2f;
constexpr float kPi = 3.1415927f;
constexpr int kAppreciationLines = 10;
// The strip runs across the top, above the model's head; it starts just off the right edge.
constexpr float kCommentsHeight = 640;
constexpr Vec2 kStripSize{1700, 150};
// The rated look's card fills the stage floor between her feet and the banner.
constexpr Vec3 kScoreCardAt{0, -545, 0};
constexpr Vec2 kScoreCardSize{880, 460};
constexpr int kStars = 5;
constexpr float kStarStep = 96;


// A small hop and sway that ends on the final-look pose it starts from.
void addPresentation(GameObject& model) {
    const studio::Shot look = studio::kFinalLookFigure;
    model.getComponent<engine::Animator>()->addState(
        {"CharacterAnimScore", kPresentationSeconds, false, {}, [look](GameObject& o, float s) {
             const float t = std::min(s / kPresentationSeconds, 1.f);
             const float hop = std::sin(t * kPi);
             const float scale = look.scale * (1 + 0.05f * hop);
             o.localPosition = {look.position.x, look.position.y + 40 * hop, 0};
             o.localScale = {scale, scale, 1};
             o.localRotation = 4 * (1 - t) * std::sin(t * 2 * kPi); // settles upright
         }});
}

GameObject& bubble(GameObject& strip, std::string name, float x, std::string text) {
    auto& card = studio_widgets::picture(strip, std::move(name), {x, 0, 0}, {300, 96}, palette::kCream, shape::kRounded);
    ui::label(card, "Text", {0, 0, 0}, std::move(text), 36, palette::kPlum, true, ui::kParentWidth);
    return card;
}

// An emoji carries its heart as its first child; the trigger zone takes the heart away.
GameObject& emoji(GameObject& strip, std::string name, float x) {
    auto& face = studio_widgets::picture(strip, std::move(name), {x, 0, 0}, {96, 96}, palette::kGold, shape::kEllipse);
    face.tag = "emoji";
    face.addComponent<engine::BoxCollider2D>().size = {96, 96};
    ui::image(face, "Heart", {34, 44, 0}, {50, 46}, palette::kRose, "ui/heart").raycastTarget = false;
    for (float side : {-1.f, 1.f})
        studio_widgets::picture(face, side < 0 ? "LeftEye" : "RightEye", {17 * side, 12, 0}, {14, 20}, palette::kPlum,
                            shape::kEllipse);
    // A crescent: the face's own colour covers the top of the mouth.
    auto& smile = studio_widgets::picture(face, "Smile", {0, -18, 0}, {48, 28}, palette::kBerry, shape::kEllipse);
    studio_widgets::picture(smile, "Cover", {0, 8, 0}, {54, 22}, palette::kGold, shape::kEllipse);
    return face;
}

// The strip's template, hidden; the generator scrolls copies of it across the top of the screen.
void buildComments(GameObject& layer) {
    auto& generatorObject = layer.addChild("CommentsGenerator");
    auto& generator = generatorObject.addComponent<CommentsGenerator>();
    auto& strip = generatorObject.addChild("Scroller");
    strip.localPosition = {540 + kStripSize.x / 2, 0, 0};
    strip.size = kStripSize;
    struct Piece {
        bool isEmoji;
        const char* text;
    };
    constexpr Piece pieces[] = {{false, "So chic!"},     {true, ""}, {false, "Love this look"},
                                {true, ""},              {false, "Stunning!"}, {true, ""},
                                {false, "Perfect style"}};
    float x = -kStripSize.x / 2 + 150;
    for (int i = 0; i < static_cast<int>(std::size(pieces)); ++i) {
        const Piece& piece = pieces[i];
        if (piece.isEmoji) {
            emoji(strip, "Emoji" + std::to_string(i), x - 80);
            x += 140;
        } else {
            bubble(strip, "Comment" + std::to_string(i), x, piece.text);
            x += 320;
        }
    }
    strip.setActive(false);
    generator.Scroller = &strip;

    // Left of centre, so each heart is seen for a while before it goes.
    auto& zone = layer.addChild("TriggerComment");
    zone.localPosition = {-260, 0, 0};
    auto& box = zone.addComponent<engine::BoxCollider2D>();
    box.size = {30, 200};
    box.isTrigger = true;
    zone.addComponent<TriggerComment>();
}

// The final-look card's best free-mode score, read when the card first shows.
void buildBestScore(GameObject& finalLook) {
    auto& badge = ui::card(finalLook, "BestScore", {-390, 0, 0}, {200, 200}, palette::kGold, 40).gameObject();
    ui::label(badge, "Caption", {0, 50, 0}, "Best", 36, Color::white(), true, 180);
    auto& best = badge.addComponent<ScoringScene>();
    best.Score = &ui::label(badge, "Score", {0, -25, 0}, "0", 84, Color::white(), true, 180);
    best.SceneName = "RazoVavizoDressScore";
    best.LevelPlayed = "RazoVavizoDressLevelPlayed";
}

// The rated look's figures, on the floor of the stage below her, hidden until a look is rated.
void buildScoreCard(GameObject& canvas, DressUpTovel& studio) {
    auto& board = ui::card(canvas, "ScoreCard", kScoreCardAt, kScoreCardSize, palette::kCream, 48).gameObject();
    auto& card = board.addComponent<RatingCard>();
    ui::label(board, "Caption", {0, 180, 0}, "Style score", 40, palette::kPlum, true, 800);
    card.ScoreText = &ui::label(board, "Score", {0, 108, 0}, "", 88, palette::kBerry, true, 400);
    const Color dim{palette::kPlum.r, palette::kPlum.g, palette::kPlum.b, 0.18f};
    for (int i = 0; i < kStars; ++i) {
        const float x = (i - (kStars - 1) / 2.f) * kStarStep;
        auto& place = ui::picture(board, ui::indexed("Stars", i), {x, 12, 0}, {80, 80}, dim, "ui/star").gameObject();
        card.Stars.push_back(&ui::picture(place, "Lit", {0, 0, 0}, {80, 80}, palette::kGold, "ui/star").gameObject());
    }
    card.CommentText = &ui::label(board, "Comment", {0, -82, 0}, "", 38, palette::kPlum, false, 800);
    // A value, not coins paid: no coin beside it (the congratulations card names what a video pays).
    ui::label(board, "CoinsCaption", {-60, -172, 0}, "Look value", 36, palette::kPlum, false, 200);
    card.CoinsText = &ui::label(board, "Coins", {100, -172, 0}, "", 52, palette::kBerry, true, 120);
    board.setActive(false);
    studio.part<FreeRating>()->ScoreCard = &card;
}

// The studio's info button belongs to styling: it goes while a look is rated, so nothing can be
// opened over the rating. It is built after the rating, so it is found when the player taps.
void showInfoButton(const Ref<GameObject>& canvas, bool shown) {
    if (auto* found = canvas ? canvas->find("DescriptionBtn") : nullptr) found->setActive(shown);
}

// Done on the final-look card, right of its Back, rates the look; the card goes at once, so a
// second tap cannot rate the same look twice. The comments scroll once the look is rated.
void buildDone(GameObject& canvas, DressUpTovel& studio, GameObject& comments) {
    auto& done = ui::button(*studio.SemiFinalGrid, "DoneBtn", {150, -50, 0}, {260, 100}, palette::kRose, "Done");
    studio.part<FreeRating>()->RatingComments = &comments;
    done.addListener([finalLook = studio.SemiFinalGrid, screen = Ref<GameObject>(&canvas)] {
        setShown(finalLook, false);
        showInfoButton(screen, false);
    });
    done.addListener(studio, "DoneBtn");
}

// An undressed look is not rated; the button takes the player back to styling for another Done.
void buildFailure(GameObject& canvas, DressUpTovel& studio, GameObject& comments) {
    const Color dim{palette::kPlum.r, palette::kPlum.g, palette::kPlum.b, 0.55f};
    auto& layer = ui::image(canvas, "FailedPanel", {0, 0, 0}, {1080, 1920}, dim).gameObject();
    auto& card = ui::card(layer, "Card", {0, 120, 0}, {820, 640}, palette::kCream, 48).gameObject();
    ui::label(card, "Title", {0, 220, 0}, "Almost there!", 64, palette::kBerry, true, 740);
    ui::label(card, "Text", {0, 110, 0}, "Put on a long or a short dress before your look is rated.", 40,
                   palette::kPlum, false, 700);
    auto& face = studio_widgets::picture(card, "Emoji", {0, -40, 0}, {130, 130}, palette::kGold, shape::kEllipse);
    for (float side : {-1.f, 1.f})
        studio_widgets::picture(face, side < 0 ? "LeftEye" : "RightEye", {24 * side, 16, 0}, {18, 26}, palette::kPlum,
                            shape::kEllipse);
    studio_widgets::picture(face, "Mouth", {0, -30, 0}, {44, 12}, palette::kBerry, shape::kRounded);

    auto& back = ui::button(card, "BackToStylingBtn", {0, -220, 0}, {380, 110}, palette::kBerry, "Back to styling");
    back.addListener([panel = Ref<GameObject>(&layer), strip = Ref<GameObject>(&comments), screen = Ref<GameObject>(&canvas)] {
        setShown(panel, false);
        setShown(strip, false);
        showInfoButton(screen, true);
    });
    back.addListener(studio, "BackBtnClicked");
    layer.setActive(false);
    studio.part<FreeRating>()->FailedPanel = &layer;
}

void buildSparkles(GameObject& canvas, DressUpTovel& studio) {
    const Vec3 places[] = {{-300, 250, 0}, {300, 350, 0}, {0, 520, 0}};
    const Color colors[] = {palette::kGold, palette::kRose, palette::kMint};
    for (int i = 0; i < 3; ++i)
        studio.part<FreeRating>()->TaskParticles.push_back(&studio_widgets::burst(
            canvas, ui::indexed("TaskParticles", i), places[i], {60, 1.2f, 260, 16, colors[i], {0, -200}}, 0.8f));
}

// As the comments start, a heart rises from her to the top of the screen and is gone. The holder
// sits at the canvas origin so the heart's height reads in screen units.
void buildRisingHeart(GameObject& comments) {
    auto& holder = comments.addChild("RisingHeart");
    holder.localPosition = {0, -kCommentsHeight, 0};
    auto& heart = ui::image(holder, "Heart", {220, -150, 0}, {120, 110}, palette::kRose, "ui/heart");
    heart.raycastTarget = false;
    holder.addComponent<IconsObj>()._Icons = &heart.gameObject();
}

void buildSounds(GameObject& canvas, DressUpTovel& studio) {
    auto& sounds = canvas.addChild("RatingSounds");
    auto source = [&sounds](std::string name, std::string clip) -> engine::AudioSource& {
        auto& audio = sounds.addChild(std::move(name)).addComponent<engine::AudioSource>();
        audio.clip = std::move(clip);
        audio.playOnAwake = false;
        return audio;
    };
    for (int i = 0; i < kAppreciationLines; ++i)
        studio.part<FreeRating>()->Appreciation.push_back(
            &source(ui::indexed("Appreciation", i), "sounds/appreciation" + std::to_string(i + 1)));
    studio.part<FreeRating>()->Comment.push_back(&source(ui::indexed("Comment", 0), "sounds/comment"));
}

} // namespace

void buildStudioRating(GameObject& canvas, DressUpTovel& studio) {
    // The free studios finish through the preview and the final-look card's Done.
    setShown(studio.submitBtn, false);
    studio.part<FreeRating>()->MainCharacter = studio.character;
    addPresentation(*studio.character);

    auto& comments = canvas.addChild("RatingComments");
    comments.localPosition = {0, kCommentsHeight, 0};
    buildComments(comments);
    buildRisingHeart(comments);
    comments.setActive(false);

    buildBestScore(*studio.SemiFinalGrid);
    buildDone(canvas, studio, comments);
    buildScoreCard(canvas, studio);
    buildSparkles(canvas, studio);
    buildFailure(canvas, studio, comments);
    buildSounds(canvas, studio);
}
