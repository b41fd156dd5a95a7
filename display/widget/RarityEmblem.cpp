// Choosing and showing a rarity's emblem, building the higher ones on first use, the growth bar.
#include "display/widget/RarityEmblem.h"

#include <charconv>
#include <utility>

#include "data/Def.h"
#include "display/ChildPath.h"
#include "display/DisplayServices.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace {

// rarity2path in table order: 7 replaces the editor's seventh emblem, 8..14 are added.
constexpr std::array<std::pair<int32_t, const char*>, 8> kRarity2Path{{
    {7, "rarity_nr_0"},
    {8, "rarity_nr_1"},
    {9, "rarity_nr_2"},
    {10, "rarity_nr_3"},
    {11, "rarity_nr_4"},
    {12, "rarity_nr_5"},
    {13, "rarity_nr_6"},
    {14, "rarity_snr"},
}};

}  // namespace

int32_t RarityEmblem::RarityToIndex(int32_t rarity) {
  return rarity >= 1 && rarity <= 7 ? rarity - 1 : -1;
}

int32_t RarityEmblem::MaxCharaRarity() {
  const auto text = GameLib::Def::GetConstData("MAX_CHARA_RARITY");
  int32_t value = 0;
  if (!text ||
      std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc{}) {
    engine::LogError("RarityEmblem: MAX_CHARA_RARITY is not an integer");
    // With this fallback no lower rarity counts as the highest, so SetRarityOfCard goes on to the
    // growth rows and SetGauge shows the real value instead of a full bar.
    return INT32_MAX;
  }
  return value;
}

// Called by each SetRarity; the filled map marks the work as done. Without a first emblem the map
// stays empty, so the next call logs and tries again.
void RarityEmblem::AddRarityPlus() {
  if (!_obj_rarity_plus.empty()) return;
  engine::SceneObject* original = _obj_rarity[0].get();
  if (!original) {
    engine::LogError("RarityEmblem '" + gameObject()->Path() + "': no first emblem to copy");
    return;
  }
  for (const auto& [rarity, sprite_name] : kRarity2Path) {
    engine::SceneObject* copy = engine::Instantiate(original, original->parent());
    if (!copy) continue;
    // Each copy takes the place and size of the first emblem, and only the picture on its "img"
    // child differs. A copy without that child or its renderer keeps the first emblem's picture.
    copy->SetLocalPosition(original->localPosition());
    copy->SetLocalScale(original->localScale());
    if (engine::SceneObject* img = copy->Find("img")) {
      if (auto* spr = img->GetComponent<engine::SpriteRenderer>())
        spr->SetSprite(SpriteManager::SetSprite(kRaritySheet, std::string_view(sprite_name)));
    }
    // The copy for 7 takes over slot 6, so RarityToIndex still finds it there. The editor's emblem
    // is hidden, not destroyed, and the copy inherits its active state so the swap alone does not
    // change whether a seventh emblem shows.
    if (rarity == 7) {
      engine::SceneObject* old = _obj_rarity[6].get();
      const bool was_active = old && old->activeSelf();
      if (old) old->SetActive(false);
      copy->SetActive(was_active);
      _obj_rarity[6] = copy;
    } else {
      _obj_rarity_plus[rarity] = copy;
    }
  }
}

// The copies are made first so that slot 6 already holds its replacement when the emblems are
// switched. Rarity 9, for example, has index -1, which hides all seven slots, and then only the
// map entry with key 9 is turned on.
void RarityEmblem::SetRarity(int32_t rarity) {
  AddRarityPlus();
  _rarity = rarity;
  const int32_t index = RarityToIndex(rarity);
  for (size_t i = 0; i < _obj_rarity.size(); ++i)
    if (_obj_rarity[i]) _obj_rarity[i]->SetActive(static_cast<int32_t>(i) == index);
  for (auto& [plus_rarity, obj] : _obj_rarity_plus)
    if (obj) obj->SetActive(plus_rarity == _rarity);
}

void RarityEmblem::SetRarityOfCard(int32_t rarity, int32_t rank_exp) {
  SetRarity(rarity);
  // At the highest rarity or above, the emblem is set but the gauge is left as it was.
  if (rarity >= MaxCharaRarity()) return;
  const auto& services = DisplayServices::Get();
  const auto row = services.GetGrowRarityData(rarity);
  if (!row) return;
  // The gauge counts from where the previous rarity ended. If that row's _exp_max is 100 and this
  // one's is 250, a rank_exp of 160 shows 60 of 150. Rarity 2 counts from 0 and needs no previous
  // row.
  int32_t base = 0;
  if (rarity != 2) {
    const auto previous = services.GetGrowRarityData(rarity - 1);
    if (!previous) return;
    base = previous->_exp_max;
  }
  SetGauge(rank_exp - base, row->_exp_max - base);
}

void RarityEmblem::SetRarity_fromExp(int32_t rank_exp) {
  const auto row = DisplayServices::Get().GetGrowRarityData_fromExp(rank_exp);
  if (!row) {
    // Below every growth row no rarity is reached: no emblem rather than a stale one.
    SetRarity(-1);
    return;
  }
  // The rarity has to be set before the gauge, because SetGauge picks the bar from _rarity. Here
  // the start comes from the row's own _exp: a row from 100 to 250 with 160 shows 60 of 150.
  SetRarity(row->_rarity);
  SetGauge(rank_exp - row->_exp, row->_exp_max - row->_exp);
}

void RarityEmblem::SetGauge(int32_t now, int32_t max) {
  ResolveBars();
  const int32_t index = RarityToIndex(_rarity);
  // Rarities 8 and up have index -1 and so no bar; a list shorter than the emblems is also
  // accepted.
  if (index < 0 || static_cast<size_t>(index) >= _bar_gauge.size()) return;
  SpriteUtil::BarSpriteRenderer* bar = _bar_gauge[static_cast<size_t>(index)].get();
  if (!bar) return;
  // At the highest rarity the bar is drawn full, whatever value was passed.
  const int32_t value = _rarity == MaxCharaRarity() ? max : now;
  bar->SetParam(value, max, SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
  bar->UpdateSprite();
}

engine::SceneObject* RarityEmblem::emblem(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(_obj_rarity.size())) return nullptr;
  return _obj_rarity[static_cast<size_t>(index)].get();
}

// Holds 8 to 14 only. The copy for 7 sits in slot 6, so it comes from emblem(6), and asking here
// for 7 gives null.
engine::SceneObject* RarityEmblem::emblemPlus(int32_t rarity) const {
  auto it = _obj_rarity_plus.find(rarity);
  return it == _obj_rarity_plus.end() ? nullptr : it->second.get();
}

void RarityEmblem::Awake() {
  ResolveBars();
}

void RarityEmblem::ResolveBars() {
  engine::SceneObject* self = gameObject();
  for (const std::string& path : _bar_paths) {
    engine::SceneObject* obj = path.empty() ? nullptr : FindChildOrLog(*self, path, "RarityEmblem");
    // An empty path or an object without a bar still adds a null entry, which keeps the bar index
    // equal to the emblem index.
    _bar_gauge.emplace_back(obj ? obj->GetComponent<SpriteUtil::BarSpriteRenderer>() : nullptr);
  }
  // Clearing the paths turns later calls into no-ops. Without it, each SetGauge would append the
  // same bars again.
  _bar_paths.clear();
}

void RarityEmblem::ReadProperties(const engine::PropertyReader& reader) {
  // Bound when the instance is built: a window made under a hidden parent sets its rarity
  // before any Awake.
  reader.BindList("emblems", _obj_rarity);
  _bar_paths = reader.GetStringList("bars");
}

PITCH_REGISTER_COMPONENT(RarityEmblem)
