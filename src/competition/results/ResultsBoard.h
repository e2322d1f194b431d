#pragma once
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "studio/StudioPart.h"

class DressUpTovel;
class Round;

// The competition's results: the decision from the player's outfit, the category-by-category
// reveal on the flipping board, the final style scores with what they store, the closing
// movement of the two figures, and the ways out of the studio.
class ResultsBoard final : public StudioPart {
public:
    explicit ResultsBoard(DressUpTovel& studio) : studio_(studio) {}

    // As every round starts.
    bool winingtrue = false;
    bool Winner = false;
    bool GamePlay = true;

    int moveno = 0; // category tags started, 4 once the reveal is over
    std::array<engine::Ref<engine::GameObject>, 3> ResultsTag; // dress, make-up, jewellery; each animated
    engine::Ref<engine::GameObject> Board;      // its flip ends by calling BoardScore.AfterFlip
    engine::Ref<engine::GameObject> ScoreTypes; // holder of the category captions on the board
    engine::Ref<engine::GameObject> Vrs;        // versus emblem, plays "VrsBack" when the reveal ends
    engine::Ref<engine::Text> MyScore, OtherScore;
    engine::Ref<engine::Text> DressScoreYou, MakeUpScoreYou, JewllaryScoreYou;
    engine::Ref<engine::Text> DressScoreOther, MakeUpScoreOther, JewllaryScoreOther;
    int MyDressScore = 0, MyMakeUpScore = 0, MyJewlryScore = 0;
    int OtherDressScore = 0, OtherMakeUpScore = 0, OtherJewlryScore = 0;
    float MyResults = 0, OtherResult = 0; // the bars: sum of category scores / 30
    int MyStyleScoreValue = 0, OtherStyleScoreValue = 0;
    engine::Ref<engine::Image> MyBar, OtherBar;
    engine::Ref<engine::GameObject> StarEffect; // flies along StarPath each time it shows
    using StarRow = std::array<engine::Ref<engine::GameObject>, 3>; // a star per category, lit when won
    StarRow YourStarLights, OtherStarLights;
    std::string StarPath;
    engine::Ref<engine::GameObject> PathPlayr, PathOponent;
    engine::Ref<engine::GameObject> YouWinningImg, OtherWinnerImg, WinerTextMy, WinerTextOther;
    engine::Ref<engine::GameObject> NextbtnMultiEvent;
    // Shown once the figures have settled: the closing ribbon and trophy, and the way home.
    engine::Ref<engine::GameObject> Ribbon, Trophy, ExitBar;

    void publish(engine::HandlerTable& handlers, engine::FieldTable& fields) override;
    void start() override;

    void ScoringChecking();
    void MovingTags();
    void BoardMoves();
    void ScoringTypesCall();
    void DressScore();
    void MakeUpScore();
    void JewllaryScore();
    void BoardReturn();
    void ScoringAddingAfterSubmission();
    void StyleScoreAddSaveOfMultiPlayer();
    void WinnnigImageTrue();
    void AfterWinning();
    void NextbtnClicked();
    void WinningCheck();
    void Next();
    void NextForAds();
    void NextSelection();
    void GoMultiAds();
    void NextSelectionForAds();
    void MainSelectionGo();
    void MainSelectionGoForAds();

    struct Category;

private:
    void scoreCategory(const Category& category);
    void flyStar(int category);
    void growBar(const engine::Ref<engine::Image>& bar, float to);
    Round& round();

    DressUpTovel& studio_;
};
