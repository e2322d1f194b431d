#pragma once
#include "core/GameManager.h"
#include "engine/Math.h"
#include "engine/Published.h"

// One game from launch to exit: the cross-scene record and the values that the studio, the coin
// effects, the ads and the hub share across their instances and scenes. The game owns it and
// every part reaches it as the published session, so a new game (or a test's rig) is a new
// session and nothing one game leaves is seen by the next. Each value is reached under its given
// name through its owner class (`DressUpTovel::ForLoop()`, `Drawable::Pen_Width()` …).
class GameSession : public engine::Published<GameSession> {
public:
    GameSession() { publish(); }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The session of the game being played; there is always one while a game runs.
    static GameSession& current();

    GameManager record;

    struct Hub {
        int EventNo = 0; // the event picked on the hub
    } hub;

    struct Studio {
        int ForLoop = 0;
        int side2 = 0;
        // The pen every make-up layer shares.
        engine::Color Pen_Colour{1, 0, 0, 1};
        int Pen_Width = 8; // brush radius less half a pixel, in texture pixels
        bool isColor = true;
        bool isLips = false;
    } studio;

    struct Coins {
        bool isCoins = false;
        bool isCoins1 = false;
        bool isDiamonds = false;
        bool isDiamonds1 = false;
        bool IsDiamondsHavetoMove = false;
        bool coinsMoving = false;
        int CurrentId = 0;
    } coins;

    struct Ads {
        bool PersonlizedAds = false;
        bool CanShowInterstitialAds = true;
        bool RemoteValueAds = true;
    } ads;

    struct CrossPromotion {
        bool _updatesChecked = false; // a catalogue download was started
        int num = 0;                  // the fixed promotion picture shown last
    } crossPromotion;
};
