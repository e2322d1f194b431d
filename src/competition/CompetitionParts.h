#pragma once

class DressUpTovel;

// Gives a studio the competition's rooms: the versus screen and opponent, the round, the results
// board and the free-mode rating. Every studio scene has them; free mode uses the card, the
// finishing preview and the rating.
void attachCompetition(DressUpTovel& studio);
