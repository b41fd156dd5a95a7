// A heroine's rarity emblem with the growth bar towards the next rarity.
#pragma once

// The large rarity emblem of a heroine with a growth bar towards the next rarity. The editor
// places the emblems of rarities 1 to 7; the emblems of rarities 7 to 14 are copies of the
// first one with their picture from "Texture/Icon/rarity_materials", made on first use.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace SpriteUtil {
class BarSpriteRenderer;
}

class RarityEmblem : public engine::Component {
 public:
  static constexpr const char* kRaritySheet = "Texture/Icon/rarity_materials";

  // Emblem index of a rarity (1..7 -> 0..6), -1 when it has none.
  static int32_t RarityToIndex(int32_t rarity);

  // Shows the emblem of the rarity; any rarity outside 1..14 shows none.
  void SetRarity(int32_t rarity);
  // Emblem of a card's rarity and its growth gauge (the card gives `_rarity`, `_rank_exp`).
  template <class Card>
  requires requires(const Card& card) {
    card._rarity;
    card._rank_exp;
  }
  void SetRarity(const Card& card) {
    SetRarityOfCard(static_cast<int32_t>(card._rarity), static_cast<int32_t>(card._rank_exp));
  }
  void SetRarityOfCard(int32_t rarity, int32_t rank_exp);
  // Emblem and gauge of the rarity reached with that experience; none below every row.
  void SetRarity_fromExp(int32_t rank_exp);
  void SetGauge(int32_t now, int32_t max);
  void AddRarityPlus();

  int32_t rarity() const { return _rarity; }
  engine::SceneObject* emblem(int32_t index) const;
  engine::SceneObject* emblemPlus(int32_t rarity) const;

  void Awake() override;
  // "emblems": paths of the 7 editor emblems by index; "bars": paths of their bar objects
  // (an empty text for an emblem without a bar).
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::array<engine::ObjRef<engine::SceneObject>, 7> _obj_rarity;
  std::vector<engine::ObjRef<SpriteUtil::BarSpriteRenderer>> _bar_gauge;

 private:
  static int32_t MaxCharaRarity();
  // The bar paths become bars once, at Awake or at the first gauge set before it.
  void ResolveBars();

  std::map<int32_t, engine::ObjRef<engine::SceneObject>> _obj_rarity_plus;
  int32_t _rarity = 0;
  std::vector<std::string> _bar_paths;
};
