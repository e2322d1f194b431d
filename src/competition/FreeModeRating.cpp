#include "studio/DressUpTovel.h"

void DressUpTovel::DoneBtn() {}
void DressUpTovel::ScoringBoardOn() {}
void DressUpTovel::Scoring() {}
void DressUpTovel::CongratesPanelOn() {}
void DressUpTovel::FailedPanelOn() {}
void DressUpTovel::StyleScoreAddSave() {}
void DressUpTovel::ParticlesPlay() {}
void DressUpTovel::AppreciationPlay() {}
void DressUpTovel::CommentPlay() {}
engine::Routine DressUpTovel::rating() { co_return; }
