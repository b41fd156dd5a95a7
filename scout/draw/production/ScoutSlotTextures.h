#pragma once

// The heroines' pictures in the production's animations: slot n (1 to 12) is addressed through
// the materials "player_NN_00" (face), "player_hd_NN_00" (head) and "player_uf_NN_II" (the
// uniform's body textures), filled from an entry of the production state.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

class SSPUnit;

// Face, head, then one name per body texture of the entry's uniform.
std::vector<std::string> SlotMaterialNames(int slot, size_t entry);
// Entry `entry` into slot `slot`, texture by texture.
void DressSlot(SSPUnit& unit, int slot, size_t entry);
// The entries into the slots 1, 2, ... in order, through one prepared fast swap.
void DressSlotsQuick(SSPUnit& unit, const std::vector<size_t>& entries);
// The set-ups spread the dressing over frames so that no frame uploads a whole production:
// entry n - 1 into slot n for every entry, face and head together, a frame, then each body
// texture, a frame each. The quick form first prepares the fast swap (a frame before and
// after). `unit` must outlive the routine.
engine::Routine DressSlotsByFrame(SSPUnit& unit, size_t entries);
engine::Routine DressSlotsQuickByFrame(SSPUnit& unit, size_t entries);
// The shared production textures, each into the material of its name.
void ApplySharedTextures(SSPUnit& unit);
