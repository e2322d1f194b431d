#include "competition/CompetitionParts.h"

#include <memory>

#include "competition/rating/FreeRating.h"
#include "competition/results/ResultsBoard.h"
#include "competition/round/Round.h"
#include "competition/versus/VersusScreen.h"
#include "studio/DressUpTovel.h"

// Attached in the order the controller calls them: the opponent's clock starts just before the
// round's, in the same frame.
void attachCompetition(DressUpTovel& studio) {
    studio.attach(std::make_unique<VersusScreen>(studio));
    studio.attach(std::make_unique<Round>(studio));
    studio.attach(std::make_unique<ResultsBoard>(studio));
    studio.attach(std::make_unique<FreeRating>(studio));
}
