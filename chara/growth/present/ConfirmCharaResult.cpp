/*
 * Shows what a given item changed on a card: Open picks the growth kind from the item's category,
 * turns on the panel for that kind, has the navigator character react and fills the panel from the
 * card after the change and, where one is passed, the card before it. ReadProperties must run
 * before Init, because Init searches inside the bound type-change and status-up objects for the
 * remaining parts. Init must in turn run before the first Open, or those two panels have nothing
 * to write to. Parts that were not found stay null, and the fill methods pass over them.
 */
#include "chara/growth/present/ConfirmCharaResult.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "chara/detail/ViewParts.h"
#include "chara/growth/favor/FavorRules.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/charamaster/GrowData.h"
#include "data/charamaster/ProperPositionType.h"
#include "data/charamaster/RarityData.h"
#include "data/item/ItemData.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/widget/RarityEmblem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "navi/line/SerifDataManager.h"
#include "navi/navi/NaviChara.h"
#include "startup/tutorial/OpeningTutorial.h"
#include "team/widget/PositionPanel.h"
#include "team/widget/PresetName.h"

namespace Chara {

namespace {

using Parts::Text;

using Present::Kind;
using EFFECT = NaviCharaDefs::EFFECT;

// The parameters an experience item's levels raise, in the order of the gain texts.
constexpr int32_t kGainParams[] = {0, 1, 2, 3, 4, 6, 7, 8};
// Both the parameter number of stamina and its place in kGainParams, which is why ShowExpUp can
// overwrite gains[4] directly. Reordering the list would break that match.
constexpr int32_t kStamina = 4;

// GetNextRarityExp answers -1 when there is no next value to show, which becomes a dash instead of
// a number.
std::string ResultNextRarity(int32_t rank_exp) {
  const int32_t next = StdChara::GetNextRarityExp(rank_exp);
  return next == -1 ? "-" : std::to_string(next);
}
// A null root, an unknown path and an object without the component all give null, so callers test
// only the final pointer.
template <class T>
T* Part(const engine::ObjRef<engine::SceneObject>& root, const std::string& path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj ? obj->GetComponent<T>() : nullptr;
}
// The default covers the rank, top-rarity and status-up kinds, which share the rarity effect.
EFFECT EffectOf(Kind kind) {
  switch (kind) {
    case Kind::FAVOR_UP:
      return EFFECT::FAVOR_UP;
    case Kind::EXP_UP:
      return EFFECT::EXP_UP;
    case Kind::TYPE_CHANGE:
      return EFFECT::OTHER;
    default:
      return EFFECT::RARITY_UP;
  }
}
// Without a growth row the comment is cleared but the panel keeps the levels it had.
void ShowAptitudes(PositionPanel* panel, engine::TextLabel* comment, int32_t type) {
  const auto grow = GameLib::GameMgr::GetGrowTypeData(type);
  if (comment) comment->SetText(grow ? grow->_comment : std::string());
  if (!panel || !grow) return;
  std::vector<int32_t> levels;
  // The row's keys count from 1 while the vector counts from 0, so levels[0] holds "position1" and
  // levels[9] holds "position10".
  for (int32_t n = 1; n <= 10; ++n) levels.push_back(grow->ProperAt("position" + std::to_string(n)));
  panel->SetProper(levels, -1);
}

}  // namespace

void ConfirmCharaResult::Init() {
  // Each tuple pairs a path with the addresses of the two members to fill, so the before and after
  // sides go through the same lookup. The text is searched for below the panel's own path.
  for (const auto& [path, panel, text] :
       {std::tuple{"group_content/chara_type_before", &_before_position_panel, &_before_position_text},
        std::tuple{"group_content/chara_type_after", &_after_change_position_panel,
                   &_after_position_text}}) {
    *panel = Part<PositionPanel>(_obj_type_change, path);
    *text = Part<engine::TextLabel>(_obj_type_change, std::string(path) + "/_dytext_position");
  }
  _status_up_name = Part<PresetName>(_obj_status_up, "chara_name_set");
  _status_up_rarity = Part<RarityEmblem>(_obj_status_up, "Set_rpt/rarity_emblem");
  _text_status_up_rank_exp_next =
      Part<engine::TextLabel>(_obj_status_up, "Set_rpt/next_rpt/_dytext_after_rpt");
  for (size_t p = 0; p < _status_up_before.size(); ++p) {
    // The row number in the path is also the parameter index that ShowStatusUp reads, so the order
    // of the rows in the template decides which value lands where.
    const std::string row = "param_parent/status_" + std::to_string(p) + "/";
    _status_up_before[p] = Part<engine::TextLabel>(_obj_status_up, row + "_dytext_status_before");
    _status_up_after[p] = Part<engine::TextLabel>(_obj_status_up, row + "_dytext_status_after");
  }
  if (_navi_chara) _navi_chara->HideWindow();
  Off();
}

void ConfirmCharaResult::Open(std::shared_ptr<StdChara::CharaDataEx> after, int32_t item_id,
                              const std::optional<Value>& result,
                              std::shared_ptr<StdChara::CharaDataEx> before) {
  const auto item = ItemManager::GetItemData(item_id);
  const Kind kind = item ? Present::KindOf(item->_item_category) : Kind::NONE;
  // Leaves before _type or any panel is touched, so a refused item keeps the dialog as it was.
  if (kind == Kind::NONE || kind == Kind::RARITY_FRAGMENT || !after) return;
  _type = kind;
  engine::SetShown(_obj_rank_up, kind == Kind::RANK_UP);
  engine::SetShown(_obj_exp_up, kind == Kind::EXP_UP);
  engine::SetShown(_obj_favor_up, kind == Kind::FAVOR_UP);
  engine::SetShown(_obj_type_change, kind == Kind::TYPE_CHANGE);
  engine::SetShown(_obj_sn_rank_up, kind == Kind::SN_RANK_UP);
  engine::SetShown(_obj_status_up, kind == Kind::STATUS_UP);
  SetFunctionDisable([] { NaviChara::StopNaviVoice(); });
  // React ends by stopping all effects, so it has to run before SetEffect below; the other way
  // round it would stop the effect just started.
  React(*after);
  On();
  if (_navi_chara) _navi_chara->SetEffect(EffectOf(kind), true);
  // A plain pointer is enough here, since the shared pointer parameter keeps the card alive until
  // Open returns. It may be null, and each Show method that takes it handles that.
  const StdChara::CharaDataEx* was = before.get();
  switch (kind) {
    case Kind::RANK_UP:
      ShowRankUp(*after, was);
      break;
    case Kind::EXP_UP:
      ShowExpUp(*after, was);
      break;
    case Kind::FAVOR_UP:
      ShowFavorUp(*after, result);
      break;
    case Kind::TYPE_CHANGE:
      ShowTypeChange(*after, was);
      break;
    case Kind::SN_RANK_UP:
      ShowSNovaRankUp(*after, was);
      break;
    case Kind::STATUS_UP:
      ShowStatusUp(*after, was);
      break;
    default:
      break;
  }
}

void ConfirmCharaResult::React(const StdChara::CharaDataEx& after) {
  NaviChara* navi = _navi_chara.get();
  if (!navi) return;
  navi->SetChara(after._chara_id, after._pose, after._costume,
                 static_cast<int32_t>(StdChara::FACE::BASIC), false, true);
  const auto lines = SerifDataManager::GetInstance()->GetSerifData(
      after._chara_id, static_cast<int32_t>(NaviCharaDefs::PLACE_ID::RESULT_PRESENT_GOOD));
  // Without a line for a present she stands without one.
  if (!lines.empty() && lines.front()) {
    // Works on a copy, so putting in the card's character id does not alter the entry held by the
    // serif data.
    GameLib::SerifData line = *lines.front();
    line._chara_id = after._chara_id;
    navi->SetCommentReaction(line);
  }
  navi->StopEffectAll(false);
}

void ConfirmCharaResult::ShowRankUp(const StdChara::CharaDataEx& after,
                                    const StdChara::CharaDataEx* before) {
  // Without a before card no rise can be shown, so the view with the points still needed is used.
  // Past this check's early return, before is known to be non-null.
  const bool risen = before && before->_rarity != after._rarity;
  engine::SetShown(_obj_rank_up_base, risen);
  engine::SetShown(_obj_rank, !risen);
  if (!risen) {
    if (_rank_rarity) _rank_rarity->SetRarity(after);
    Text(_text_rank_exp_next, ResultNextRarity(after._rank_exp));
    return;
  }
  if (_rank_up_rarity) _rank_up_rarity->SetRarity(after);
  Text(_text_rank_up_exp_next, ResultNextRarity(after._rank_exp));
  // The old caps come from the rarity row of the previous rarity, whose single _max_param serves
  // all four parameters, while the new caps are asked from the card one by one. A missing row
  // shows 0.
  const auto grow = GameLib::GameMgr::GetGrowRarityData(before->_rarity);
  for (size_t p = 0; p < _text_rank_up_param_max_after.size(); ++p) {
    Text(_text_rank_up_param_max_before[p], std::to_string(grow ? grow->_max_param : 0));
    Text(_text_rank_up_param_max_after[p],
         std::to_string(after.GetParamMax(static_cast<int32_t>(p))));
  }
}

void ConfirmCharaResult::ShowExpUp(const StdChara::CharaDataEx& after,
                                   const StdChara::CharaDataEx* before) {
  if (_exp_up_name) {
    _exp_up_name->SetParam(after);
    _exp_up_name->SetLvExp(after._exp, after._lv, after._max_lv);
  }
  // Adds up the growth rows of the levels gained, leaving out the starting one: from level 10 to
  // 12 it sums rows 11 and 12. Without a before card the range is empty. The sums are 64-bit.
  std::array<int64_t, 8> gains{};
  const int32_t from = before ? before->_lv : after._lv;
  for (int32_t lv = from + 1; lv <= after._lv; ++lv) {
    const auto row = GameLib::GameMgr::GetCharaGrowData(lv);
    if (!row) continue;
    // g is the place in the gain texts, not the parameter number: the list skips parameter 5, so g
    // = 5 reads parameter 6.
    for (size_t g = 0; g < gains.size(); ++g) gains[g] += StdChara::ParamAt(row->_add_param, kGainParams[g]);
  }
  // The stamina gain is what the card gained, not what the rows add.
  gains[4] = int64_t{StdChara::ParamAt(after._param, kStamina)} - (before ? before->_stamina() : 0);
  bool any = false;
  for (size_t g = 0; g < gains.size(); ++g) {
    // The label's parent is what gets hidden, so everything placed around the number goes with it.
    // A hidden label keeps its old text, which is replaced the next time it has a gain of at least
    // 1.
    engine::TextLabel* text = _text_exp_up_param[g].get();
    engine::SceneObject* holder = text ? text->gameObject()->parent() : nullptr;
    const bool shown = gains[g] >= 1;
    any = any || shown;
    if (holder) holder->SetActive(shown);
    if (text && shown) text->SetText("+" + std::to_string(gains[g]));
  }
  // The level-up part follows the gains and not the level itself, so it stays hidden when no
  // parameter rose.
  engine::SetShown(_exp_up_lv_up, any);
}

void ConfirmCharaResult::ShowFavorUp(const StdChara::CharaDataEx& after,
                                     const std::optional<Value>& result) {
  const Favor::CostumeFavor base = Favor::FavorOf(after, Favor::kDefaultCostume);
  // The opening tutorial's heroine always shows the same small gain.
  const int32_t favor = OpeningTutorial::GetInstance()->IsNowOpening() ? 10 : base.favor;
  // An entry may exist with a null pointer, and a present costume may still lack its master row,
  // so both are checked apart. The first decides which panel part shows, the second only the name.
  const auto costume = after._appearance_data.find(Favor::kDefaultCostume);
  const bool found = costume != after._appearance_data.end() && costume->second;
  const auto* row = found ? costume->second->_dataM.get() : nullptr;
  Text(_text_favor_up_name, row ? row->_name : std::string());
  // The main number stops at the costume's maximum and the total below carries the rest: with a
  // maximum of 500 and a favour of 620 this shows 500 and the total shows 620.
  Text(_text_favor_up, Common::GetValueCommaStr(std::min(base.max, favor)));
  engine::SetShown(_obj_favor_up_base, found);
  engine::SetShown(_obj_favor_up_extra, !found);
  if (_favor_up_bar) {
    // The bar's maximum is kept at 1 or more, so a costume with a maximum of 0 does not hand it an
    // empty range.
    _favor_up_bar->SetParam(std::min(favor, base.max), std::max(base.max, 1),
                            SpriteUtil::BarSpriteRenderer::DIR::VERTICAL);
    _favor_up_bar->UpdateSprite();
  }
  // The result is read as a number through its text. No result, text that does not parse, or a
  // value of 0 or less all leave the scenario notice hidden.
  const auto unlocked = result ? NumberText::ParseInt32(result->ToText()) : std::nullopt;
  engine::SetShown(_obj_favor_up_scenario, unlocked && *unlocked > 0);
  if (_text_favor_over)
    _text_favor_over->SetMarkedText(
        favor > base.max ? "Total: <color=#FFFF00>" + Common::GetValueCommaStr(favor) + "</color>"
                         : std::string());
}

void ConfirmCharaResult::ShowTypeChange(const StdChara::CharaDataEx& after,
                                        const StdChara::CharaDataEx* before) {
  // Without a before card both sides show the card's present type.
  ShowAptitudes(_before_position_panel.get(), _before_position_text.get(),
                before ? before->_type : after._type);
  ShowAptitudes(_after_change_position_panel.get(), _after_position_text.get(), after._type);
}

void ConfirmCharaResult::ShowSNovaRankUp(const StdChara::CharaDataEx& after,
                                         const StdChara::CharaDataEx* before) {
  if (_sn_rarity) _sn_rarity->SetRarity(after);
  // Looks up the caps for the rarity held before the step; the caps after it come from the card.
  // An index absent from the map shows 0.
  const auto caps = GameLib::GameMgr::GetCharaParamMaxDataMap(
      after._chara_id, before ? before->_rarity : after._rarity);
  for (size_t p = 0; p < _text_sn_param_max_after.size(); ++p) {
    const auto index = static_cast<int32_t>(p);
    const auto cap = caps.find(index);
    Text(_text_sn_param_max_before[p], std::to_string(cap == caps.end() ? 0 : cap->second));
    Text(_text_sn_param_max_after[p], std::to_string(after.GetParamMax(index)));
  }
}

void ConfirmCharaResult::ShowStatusUp(const StdChara::CharaDataEx& after,
                                      const StdChara::CharaDataEx* before) {
  if (_status_up_name) {
    _status_up_name->SetParam(after);
    _status_up_name->SetLvExp(after._exp, after._lv, after._max_lv);
  }
  if (_status_up_rarity) _status_up_rarity->SetRarity(after);
  Text(_text_status_up_rank_exp_next, ResultNextRarity(after._rank_exp));
  // Shows absolute values on both sides, not the difference. Without a before card the left side
  // reads 0.
  for (size_t p = 0; p < _status_up_after.size(); ++p) {
    const auto index = static_cast<int32_t>(p);
    Text(_status_up_before[p], std::to_string(before ? StdChara::ParamAt(before->_param, index) : 0));
    Text(_status_up_after[p], std::to_string(StdChara::ParamAt(after._param, index)));
  }
}

void ConfirmCharaResult::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  // The position panels and the name, emblem and texts of the status-up panel are absent from this
  // list because Init finds them by path. Renaming those objects in the template therefore affects
  // Init, not this binding.
  PITCH_BIND_PARTS(
      reader, _navi_chara, _obj_rank_up, _obj_rank, _rank_rarity, _text_rank_exp_next,
      _obj_rank_up_base, _rank_up_rarity, _text_rank_up_exp_next, _text_rank_up_param_max_before,
      _text_rank_up_param_max_after, _obj_exp_up, _exp_up_name, _exp_up_lv_up, _text_exp_up_param,
      _obj_favor_up, _text_favor_up_name, _text_favor_up, _obj_favor_up_base, _obj_favor_up_extra,
      _favor_up_bar, _obj_favor_up_scenario, _text_favor_over, _obj_type_change, _obj_sn_rank_up,
      _sn_rarity, _text_sn_param_max_before, _text_sn_param_max_after, _obj_status_up);
}

PITCH_REGISTER_COMPONENT(ConfirmCharaResult)

}  // namespace Chara
