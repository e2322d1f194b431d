#pragma once

namespace engine {
class Scene;
}
class DressUpTovel;

// Puts the coin and video locks of the lock table on the studio's item buttons, and gives the
// studio its side of an unlock offer: the submit button makes room, the offer panels show and
// hide, a short purse opens the need-more-coins notice.
void addStudioLocks(engine::Scene& scene, DressUpTovel& studio);
