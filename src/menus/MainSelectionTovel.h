#pragma once
#include "core/SelectionHub.h"

// The selection hub. For now only what later screens read of it, kept in core for them.
class MainSelectionTovel : public SelectionHub {};
