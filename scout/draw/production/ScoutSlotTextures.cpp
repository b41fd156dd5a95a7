/*
 * Puts the pictures of production entries onto the numbered materials of an animation. Slot
 * gathers an entry's material names and textures from the shared ScoutProductionSaveData, and the
 * dressing functions hand them to the SSPUnit, either at once or spread over frames. The quick
 * forms announce every name in one preparing call before the first texture is set. LoadTexture of
 * the state must have run beforehand, or there are no faces to place.
 */
#include "scout/draw/production/ScoutSlotTextures.h"

#include "display/anim/SSPUnit.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "scout/draw/production/ScoutProductionSaveData.h"

namespace {

// Pads to the two digits of the material names: 3 gives "03", 12 gives "12".
std::string TwoDigits(size_t n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// Parallel lists: names[i] belongs to textures[i]. A texture that did not load stays in as null,
// so the indices keep matching.
struct SlotTextures {
  std::vector<std::string> names;
  ScoutProductionSaveData::TexList textures;
};

// Slots count from 1 and entries from 0. Slot 3 with two body textures yields player_03_00,
// player_hd_03_00, player_uf_03_00 and player_uf_03_01.
SlotTextures Slot(int slot, size_t entry) {
  const auto& state = ScoutProductionSaveData::GetInstance();
  const std::string nn = TwoDigits(static_cast<size_t>(slot));
  SlotTextures out{{"player_" + nn + "_00", "player_hd_" + nn + "_00"},
                   {state.GetFace(entry), state.GetCalcHeadTex(entry)}};
  const ScoutProductionSaveData::TexList body = state.GetUniformTextureList(entry);
  for (size_t i = 0; i < body.size(); ++i) {
    out.names.push_back("player_uf_" + nn + "_" + TwoDigits(i));
    out.textures.push_back(body[i]);
  }
  return out;
}

// Face and head, a frame, then each body texture and a frame.
engine::Routine SetSlotByFrame(SSPUnit& unit, SlotTextures slot, bool quick) {
  // No wait follows index 0, so face and head share a frame. A slot with three body textures has
  // five names and takes four waits; a null texture is not set but still uses its frame.
  for (size_t i = 0; i < slot.names.size(); ++i) {
    if (slot.textures[i]) {
      if (quick)
        unit.SetQuickTexture2(slot.names[i], slot.textures[i]);
      else
        unit.SetTexture(slot.names[i], slot.textures[i]);
    }
    if (i >= 1) co_await engine::NextFrame{};
  }
}

engine::Routine DressByFrame(SSPUnit& unit, size_t entries, bool quick) {
  // Collected in full before the first wait. The routine then holds its own references to the
  // textures and does not return to the production state, which may be emptied meanwhile.
  std::vector<SlotTextures> slots;
  for (size_t entry = 0; entry < entries; ++entry)
    slots.push_back(Slot(static_cast<int>(entry + 1), entry));
  if (quick) {
    std::vector<std::string> names;
    for (const SlotTextures& slot : slots) names.insert(names.end(), slot.names.begin(), slot.names.end());
    co_await engine::NextFrame{};
    unit.SetupQuickTexture2(names);
    co_await engine::NextFrame{};
  }
  for (SlotTextures& slot : slots) {
    engine::Routine one = SetSlotByFrame(unit, std::move(slot), quick);
    co_await one;
  }
}

}  // namespace

engine::Routine DressSlotsByFrame(SSPUnit& unit, size_t entries) {
  return DressByFrame(unit, entries, false);
}

engine::Routine DressSlotsQuickByFrame(SSPUnit& unit, size_t entries) {
  return DressByFrame(unit, entries, true);
}

// Includes the names of textures that did not load, so the list depends only on the slot and the
// number of body textures.
std::vector<std::string> SlotMaterialNames(int slot, size_t entry) {
  return Slot(slot, entry).names;
}

void DressSlot(SSPUnit& unit, int slot, size_t entry) {
  const SlotTextures textures = Slot(slot, entry);
  for (size_t i = 0; i < textures.names.size(); ++i) {
    // A texture that did not load leaves the animation's own picture.
    if (textures.textures[i]) unit.SetTexture(textures.names[i], textures.textures[i]);
  }
}

// The position in the list picks the slot, the value picks the entry: {4, 0} puts entry 4 into
// slot 1 and entry 0 into slot 2. All names are gathered first because the swap is prepared once
// for all slots.
void DressSlotsQuick(SSPUnit& unit, const std::vector<size_t>& entries) {
  std::vector<SlotTextures> slots;
  std::vector<std::string> names;
  for (size_t i = 0; i < entries.size(); ++i) {
    slots.push_back(Slot(static_cast<int>(i + 1), entries[i]));
    names.insert(names.end(), slots.back().names.begin(), slots.back().names.end());
  }
  unit.SetupQuickTexture2(names);
  for (const SlotTextures& slot : slots) {
    for (size_t i = 0; i < slot.names.size(); ++i) {
      if (slot.textures[i]) unit.SetQuickTexture2(slot.names[i], slot.textures[i]);
    }
  }
}

void ApplySharedTextures(SSPUnit& unit) {
  unit.SetTextureAll(ScoutProductionSaveData::GetInstance().GetSspTexture());
}
