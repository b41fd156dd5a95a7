#pragma once

// The rarity letter of a drawn heroine: six placed letters for rarities 2 to 7, and copies of
// the last one with their own picture for 8 to 14, made on first use. Rarities 0, 1 and from
// 15 on show nothing.
//
// Template properties: "_rarityIconR", "_rarityIconE", "_rarityIconG", "_rarityIconF",
// "_rarityIconLr", "_rarityIconNr" (child paths of the letters; a copy takes its picture on
// the letter's own sprite, or its child "img", whose letter's text the copy then hides).

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace StdChara {
class CharaDataEx;
}

namespace ScoutResult {

class RarityIcon : public engine::Component {
 public:
  static constexpr const char* kSheet = "Texture/Icon/icondata";
  // Rarity to the sheet and sprite of its made letter.
  static const std::map<int32_t, std::pair<std::string, std::string>>& rarity2path();

  void SetRarity(int32_t rarity);
  void SetCharaData(const StdChara::CharaDataEx& card);
  void AddRarityPlus();
  // The letter now shown; none for a rarity without one.
  engine::SceneObject* Shown() const;
  engine::SceneObject* Letter(int32_t rarity) const;

  // Letters the template left unbound are taken from the children named as in the scout
  // result's icon ("rarity_r", "rarity_e", "rarity_g", "rarity_f", "rarity_lr", "rarity_nr"):
  // for icons added to another folder's layout, which cannot name this component.
  void FindLetters();

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _rarityIconR, _rarityIconE, _rarityIconG, _rarityIconF,
      _rarityIconLr, _rarityIconNr;
  std::map<int32_t, engine::ObjRef<engine::SceneObject>> _obj_rarity_plus;
};

}  // namespace ScoutResult
