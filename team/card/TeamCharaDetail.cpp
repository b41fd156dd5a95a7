// The player detail panel of a lineup.
#include "team/card/TeamCharaDetail.h"

#include "data/chara/CharaDataEx.h"
#include "data/event/CharaEventBonus.h"
#include "data/event/EventDataMgr.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "team/TeamCardHooks.h"
#include "team/widget/CardLabels.h"

namespace Team {

namespace {
// The plus sign beside a three-digit bonus.
constexpr const char* kPlusSign = "+(3ケタの時のみ使用)";
}  // namespace

// A bench place arrives as -1, falls through every range and ends as NONE, which has an image
// entry of its own in SetPositionNameImage.
TeamCharaDetail::POSITION_NAME TeamCharaDetail::PositionNameOf(int32_t position_index) {
  if (position_index >= 0 && position_index <= 2) return POSITION_NAME::FW;
  if (position_index >= 3 && position_index <= 5) return POSITION_NAME::MF;
  if (position_index >= 6 && position_index <= 8) return POSITION_NAME::DF;
  if (position_index == 9) return POSITION_NAME::GK;
  return POSITION_NAME::NONE;
}

// Refills the whole panel for one card. A null card returns early: the previous card and its
// display stay, and only the half-time flag has changed by then.
void TeamCharaDetail::SetCharaDetail(std::shared_ptr<StdChara::CharaDataEx> a_chara,
                                     int32_t a_position, int32_t /*a_favor*/, bool a_is_half) {
  _isHalfTile = a_is_half;
  if (!a_chara) return;
  _charaData = std::move(a_chara);
  StdChara::CharaDataEx& card = *_charaData;
  TeamCardHooks& hooks = TeamCardHooks::Get();
  // The two modes exclude each other, and both can be false: with the half-time flag set outside
  // the half-time scene, the button gets no action and the position image is left alone.
  const bool at_half_time = _isHalfTile && hooks.IsHalfTimeScene();
  const bool in_team_edit = !_isHalfTile && _team_edit.has_value();

  if (auto* param = _presetParam.get()) param->SetParam(card, false, true, a_position);
  // The stamina comes from the hooks by card id and may be absent; the gauge then keeps what it
  // showed before.
  if (at_half_time) {
    if (auto stamina = hooks.GetHalfTimeStamina(card.GetGlobalManId()))
      SetStaminaGauge(stamina->now, stamina->max);
  }
  if (card.IsRental()) engine::SetShown(_favorObj.get(), false);
  SetIcon(_charaData);
  if (auto* name = _preset_name.get()) name->SetParam(card);
  if (in_team_edit) SetPositionNameImage(PositionNameOf(a_position));
  if (auto* panel = _position_panel.get()) panel->SetProper(card, true);

  // The reset comes first so that a card for which neither mode applies does not keep the action
  // bound for the previous card.
  if (auto* button = _btnDetail.get()) {
    button->ResetActionFunction();
    // The actions hold their own shared pointer, so a click opens the card bound here and keeps it
    // alive even after _charaData has moved on.
    std::shared_ptr<StdChara::CharaDataEx> shown = _charaData;
    if (at_half_time) {
      button->SetActionFunction(
          [shown] { TeamCardHooks::Get().StartHalfTimeDetailWindow(*shown); });
    } else if (in_team_edit && _team_edit->show_chara_detail_window) {
      // Copied out of the context so that the stored action needs neither this panel nor the
      // present _team_edit when it runs.
      auto open = _team_edit->show_chara_detail_window;
      button->SetActionFunction([open, shown] { open(shown); });
    }
  }
  SetSpecialPoint(card, at_half_time);
}

// The card at 76 without touch frame, rarity, condition and team-battle mark, no back plate.
void TeamCharaDetail::SetIcon(const std::shared_ptr<StdChara::CharaDataEx>& card) {
  ObjectIcon* icon = _icon.get();
  if (!icon) return;
  icon->gameObject()->SetActive(true);
  icon->SetIcon(card, ObjectIcon::SIZE::SIZE_76, ObjectIcon::FRAME::NOT_TOUCH);
  icon->SetBackActive(false);
  icon->SetRarity(card->_rarity);
  icon->SetCondition(*card);
  // The mark is switched off explicitly in the other branch because the same icon object is
  // refilled for card after card.
  if (!_isHalfTile && _team_edit && _team_edit->set_team_btl_bonus)
    _team_edit->set_team_btl_bonus(*icon, *card);
  else
    icon->SetTeamBtlPointUpActive(false);
}

// Shows the card's event bonus. Half time asks the hooks whether the event counts and hands the
// plus sign to the number; elsewhere an active event is needed, and a selected bench place hides
// the bonus. In both cases a total of 0 stays hidden.
void TeamCharaDetail::SetSpecialPoint(const StdChara::CharaDataEx& card, bool at_half_time) {
  NumericObj* number = _specialPointUpObj.get();
  if (!number) return;
  const int32_t v =
      StdChara::CharaEventBonus::GetSpecialTotalParam(card, std::nullopt, std::nullopt, true);
  engine::SceneObject* sign = number->gameObject()->FindDeep(kPlusSign);
  if (at_half_time) {
    const bool shown = TeamCardHooks::Get().IsHalfTimeEventEnable() && v >= 1;
    number->SetActive(shown);
    if (shown) number->SetNum(v, sign);
    return;
  }
  // Hidden before the checks, so each early return below leaves no number from the previous card.
  number->SetActive(false);
  if (GameLib::EventDataMgr::GetInstance()->GetEventActiveList().empty()) return;
  // The answer comes from the scene's current selection, not from the position given to
  // SetCharaDetail; without a context or callback it counts as no bench.
  const bool bench = _team_edit && _team_edit->is_bench_selected && _team_edit->is_bench_selected();
  if (v < 1 || bench) return;
  number->SetActive(true);
  number->SetNum(v);
}

void TeamCharaDetail::SetStaminaGauge(int32_t a_now, int32_t a_max) {
  Labels::SetGauge(_text_stamina.get(), _bar_stamina.get(), a_now, a_max);
}

void TeamCharaDetail::SetPositionNameImage(POSITION_NAME a_position) {
  // The images are looked up on the first call only. If the root is not found then, the map stays
  // empty and later calls do not search again.
  if (!_positionNameImageDict) {
    _positionNameImageDict.emplace();
    if (engine::SceneObject* root = gameObject()->Find("_case_not_empty/position")) {
      const std::pair<POSITION_NAME, const char*> images[] = {{POSITION_NAME::FW, "fw"},
                                                              {POSITION_NAME::DF, "df"},
                                                              {POSITION_NAME::MF, "mf"},
                                                              {POSITION_NAME::GK, "gk"},
                                                              {POSITION_NAME::NONE, "icon_team"}};
      for (const auto& [key, name] : images) (*_positionNameImageDict)[key] = root->FindDeep(name);
    }
  }
  // Each image is set on every call, which also clears the last choice: GK shows "gk" and hides
  // the other four.
  for (auto& [key, image] : *_positionNameImageDict)
    engine::SetShown(image.get(), key == a_position);
}

// The member names double as the template's field names, so renaming a member here means changing
// the template too.
void TeamCharaDetail::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _icon, _preset_name, _obj_favor_base, _obj_favor_extra, _text_favor,
                   _bar_favor, _position_panel, _text_stamina, _bar_stamina, _text_param_total,
                   _presetParam, _btnDetail, _favorObj, _specialPointUpObj);
}

PITCH_REGISTER_COMPONENT(TeamCharaDetail)

}  // namespace Team
