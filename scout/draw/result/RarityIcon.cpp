/*
 * Shows one rarity letter at a time by switching scene objects on and off. SetRarity drives it:
 * AddRarityPlus first makes the copies if there are none, then the letters are hidden, and the one
 * that Letter finds is switched on. The choice is not stored as a number; Shown reads it back from
 * the active flags of the objects. The letter of rarity 7 has to be bound, by ReadProperties or
 * FindLetters, before any copy can be made from it.
 */
#include "scout/draw/result/RarityIcon.h"

#include "data/chara/CharaDataEx.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"

namespace ScoutResult {

// The table is built on the first call and then kept. Rarity 8 gives "scout_rarity_nr_1", 13 gives
// "scout_rarity_nr_6", and 14 has a name outside that count.
const std::map<int32_t, std::pair<std::string, std::string>>& RarityIcon::rarity2path() {
  static const std::map<int32_t, std::pair<std::string, std::string>> table = [] {
    std::map<int32_t, std::pair<std::string, std::string>> rows;
    for (int32_t rarity = 8; rarity <= 13; ++rarity) {
      rows[rarity] = {kSheet, "scout_rarity_nr_" + std::to_string(rarity - 7)};
    }
    rows[14] = {kSheet, "scout_rarity_snr"};
    return rows;
  }();
  return table;
}

// Null means there is nothing to show: a letter left unbound, or a rarity whose copy does not
// exist. It makes no copies itself, so 8 to 14 give null until AddRarityPlus has run.
engine::SceneObject* RarityIcon::Letter(int32_t rarity) const {
  switch (rarity) {
    case 2:
      return _rarityIconR.get();
    case 3:
      return _rarityIconE.get();
    case 4:
      return _rarityIconG.get();
    case 5:
      return _rarityIconF.get();
    case 6:
      return _rarityIconLr.get();
    case 7:
      return _rarityIconNr.get();
    default: {
      const auto it = _obj_rarity_plus.find(rarity);
      return it == _obj_rarity_plus.end() ? nullptr : it->second.get();
    }
  }
}

void RarityIcon::AddRarityPlus() {
  // An empty map means the copies are still to be made. While the letter of rarity 7 is unbound
  // the map stays empty, so a later SetRarity tries again.
  if (!_obj_rarity_plus.empty()) return;
  engine::SceneObject* original = _rarityIconNr.get();
  if (!original) return;
  for (const auto& [rarity, path] : rarity2path()) {
    engine::SceneObject* copy = engine::Instantiate(original, original->parent());
    if (!copy) continue;
    copy->SetLocalPosition(original->localPosition());
    copy->SetLocalScale(original->localScale());
    engine::SceneObject* picture =
        copy->GetComponent<engine::SpriteRenderer>() ? copy : copy->Find("img");
    if (auto* renderer = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr) {
      renderer->SetSprite(SpriteManager::SetSprite(path));
      // A letter written as text keeps the picture in its child: the copied text would show
      // the top rank's letter under it.
      if (picture != copy)
        for (auto* text : copy->GetComponents<engine::TextLabel>()) text->SetEnabled(false);
    }
    // The original may be showing when it is copied, so the copy is switched off until SetRarity
    // picks it.
    copy->SetActive(false);
    _obj_rarity_plus[rarity] = copy;
  }
}

void RarityIcon::SetRarity(int32_t rarity) {
  AddRarityPlus();
  for (engine::SceneObject* letter :
       {_rarityIconR.get(), _rarityIconE.get(), _rarityIconG.get(), _rarityIconF.get(),
        _rarityIconLr.get(), _rarityIconNr.get()}) {
    if (letter) letter->SetActive(false);
  }
  for (auto& [plus, obj] : _obj_rarity_plus) {
    if (obj) obj->SetActive(false);
  }
  if (engine::SceneObject* shown = Letter(rarity)) shown->SetActive(true);
}

void RarityIcon::SetCharaData(const StdChara::CharaDataEx& card) {
  SetRarity(static_cast<int32_t>(card._rarity));
}

engine::SceneObject* RarityIcon::Shown() const {
  for (int32_t rarity = 2; rarity <= 14; ++rarity) {
    engine::SceneObject* letter = Letter(rarity);
    if (letter && letter->activeSelf()) return letter;
  }
  return nullptr;
}

void RarityIcon::FindLetters() {
  const std::pair<engine::ObjRef<engine::SceneObject>*, const char*> letters[] = {
      {&_rarityIconR, "rarity_r"}, {&_rarityIconE, "rarity_e"},   {&_rarityIconG, "rarity_g"},
      {&_rarityIconF, "rarity_f"}, {&_rarityIconLr, "rarity_lr"}, {&_rarityIconNr, "rarity_nr"}};
  for (const auto& [field, name] : letters)
    if (!*field) *field = gameObject()->Find(name);
}

void RarityIcon::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _rarityIconR, _rarityIconE, _rarityIconG, _rarityIconF, _rarityIconLr,
                   _rarityIconNr);
}

PITCH_REGISTER_COMPONENT(RarityIcon)

}  // namespace ScoutResult
