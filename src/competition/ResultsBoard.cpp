#include "studio/DressUpTovel.h"

void DressUpTovel::ScoringChecking() {}
void DressUpTovel::MovingTags() {}
void DressUpTovel::BoardMoves() {}
void DressUpTovel::ScoringTypesCall() {}
void DressUpTovel::DressScore() {}
void DressUpTovel::MakeUpScore() {}
void DressUpTovel::JewllaryScore() {}
void DressUpTovel::BoardReturn() {}
void DressUpTovel::ScoringAddingAfterSubmission() {}
void DressUpTovel::StyleScoreAddSaveOfMultiPlayer() {}
void DressUpTovel::WinnnigImageTrue() {}
void DressUpTovel::AfterWinning() {}
void DressUpTovel::NextbtnClicked() {}
void DressUpTovel::WinningCheck() {}
void DressUpTovel::Next() {}
void DressUpTovel::NextForAds() {}
void DressUpTovel::NextSelection() {}
void DressUpTovel::GoMultiAds() {}
void DressUpTovel::NextSelectionForAds() {}
void DressUpTovel::MainSelectionGo() {}
void DressUpTovel::MainSelectionGoForAds() {}
