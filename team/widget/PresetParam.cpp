// The parameter block of a player card.
#include "team/widget/PresetParam.h"

#include <algorithm>
#include <string>

#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "display/ColorManager.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "team/widget/CardLabels.h"
#include "team/widget/PositionPanel.h"

using Team::Labels::At;
using Team::Labels::SetText;
using Team::Labels::ShowText;

namespace {

// The parameter index that Gather and SetParam treat differently; the default list of 0 to 3 does
// not contain it.
constexpr int32_t kStaminaIndex = 4;
// The favour bar's maximum for a costume whose row gives none.
constexpr int32_t kDefaultMaxFavor = 500;

// The figures of one parameter, collected before any label is written. `basic` is the trained
// value without skill, costume or extra status, and `limit` switches the maximum marks.
struct Breakdown {
  int32_t now = 0, base = 0, skill = 0, training = 0, board = 0, costume = 0, ex = 0, max = 0;
  int32_t basic = 0;
  bool limit = false;
};

Breakdown Gather(const StdChara::CharaDataEx& card, int32_t k) {
  Breakdown b;
  b.now = StdChara::ParamAt(card._param, k);
  b.base = StdChara::ParamAt(card._base_param, k);
  b.skill = StdChara::ParamAt(card._skill_param, k);
  b.training = card.GetTrainingParam(k);
  b.board = card.GetBoardParam(k);
  const auto& costume = card._now_appearance_user_data;
  // No costume, or a costume without its master row, adds 0.
  b.costume = costume && costume->_dataM ? (*costume->_dataM)[k] : 0;
  b.ex = StdChara::ParamAt(card._exStatusParam, k);
  b.max = card.GetParamMax(k);
  b.limit = card.IsBaseParamLimit(k, 0);
  if (k == kStaminaIndex) {
    // Added in 64 bits so that the sum cannot overflow before it is clamped. Stamina counts its
    // board points too and takes the result as its own maximum, so both labels show the same
    // number.
    b.basic = StdChara::ClampParam(int64_t{b.base} + b.training + b.board);
    b.max = b.basic;
  } else {
    // Board points are left out here, and the parameter's maximum caps the sum: 1050 against a
    // maximum of 1000 gives 1000.
    b.basic = std::min(b.max, StdChara::ClampParam(int64_t{b.base} + b.training));
  }
  return b;
}

}  // namespace

const std::vector<int32_t>& PresetParam::DefaultParamList() {
  static const std::vector<int32_t> list = {0, 1, 2, 3};
  return list;
}

// Returns the member list itself, so callers write to the real labels; a type without a row of its
// own gives null, which they have to test.
PresetParam::Labels* PresetParam::Row(PARAM_TYPE type) {
  switch (type) {
    case PARAM_TYPE::TOTAL:
      return &_text_param_total;
    case PARAM_TYPE::BASE:
      return &_text_param_base;
    case PARAM_TYPE::SKILL:
      return &_text_param_skill;
    case PARAM_TYPE::APPEARANCE:
      return &_text_param_appearance;
    case PARAM_TYPE::TRAINING:
      return &_text_param_training;
    case PARAM_TYPE::EX_STATUS:
      return &_text_param_ex_status;
    default:
      return nullptr;
  }
}

// Label i belongs to entry i of the parameter list, not to parameter i: a list holding only 4
// writes stamina into the first label of each row. A null list means the default four.
void PresetParam::SetParam(StdChara::CharaDataEx& a_chara_data, bool a_detail, bool a_favor,
                           int32_t a_deck_num, const std::vector<int32_t>* a_param_list) {
  const StdChara::CharaDataEx& card = a_chara_data;
  const std::vector<int32_t>& list = a_param_list ? *a_param_list : DefaultParamList();
  engine::SetShown(_obj_detail.get(), a_detail);
  if (auto* panel = _position_panel.get()) panel->SetProper(card._proper, -1);
  if (a_favor) SetFavorFrom(card);
  SetStaminaGauge(card._stamina(), card._stamina());

  for (size_t i = 0; i < list.size(); ++i) {
    const Breakdown b = Gather(card, list[i]);
    TextUnit* total = At(_text_param_total, i);
    if (TextUnit* matched = At(_text_param_pos_maching, i)) {
      // Both labels are emptied first because only one of them is filled below; otherwise the
      // number of the previous card could stay beside the new one.
      SetText(total, "");
      SetText(matched, "");
      const int32_t raised = GetParamProper(card, b.now, a_deck_num);
      // GetParamProper returns the value unchanged when there is no bonus, so an equal result
      // means the plain total is shown.
      if (raised > b.now)
        ShowText(matched, std::to_string(raised));
      else
        ShowText(total, std::to_string(b.now));
    } else {
      SetText(total, std::to_string(b.now));
    }
    engine::SetShown(At(_obj_max_total, i), b.limit);
    // The maximum mark above is updated in either mode; the labels below keep their earlier text
    // when no detail is asked for.
    if (!a_detail) continue;
    SetText(At(_text_param_base, i), std::to_string(b.base));
    engine::SetShown(At(_obj_icon_detail, i), b.limit);
    SetText(At(_text_param_basic, i), std::to_string(b.basic));
    SetText(At(_text_param_max, i), std::to_string(b.max));
    // In the stamina row the board points take the place of the training value when there are
    // some; otherwise the training value is shown as in the other rows.
    const bool board_stamina = list[i] == kStaminaIndex && b.board > 0;
    ShowText(At(_text_param_training, i),
             Team::Labels::PlusOrDash(board_stamina ? b.board : b.training));
    ShowText(At(_text_param_skill, i), Team::Labels::PlusOrDash(b.skill));
    ShowText(At(_text_param_appearance, i), Team::Labels::PlusOrDash(b.costume));
    ShowText(At(_text_param_ex_status, i), Team::Labels::PlusOrDash(b.ex));
  }
  if (a_detail) {
    // The order is fixed by the layout's labels: company, stadium, clubhouse.
    const int32_t club[] = {card._company(), card._stadium(), card._clubhouse()};
    for (size_t i = 0; i < 3; ++i) SetText(At(_text_param_manage, i), std::to_string(club[i]));
  }
}

void PresetParam::SetFavorFrom(const StdChara::CharaDataEx& card) {
  int32_t favor = 0;
  int32_t max = 1;
  // The "0000" entry goes first. If it exists but holds nothing, the gauge shows 0 of 1; the
  // costume worn now is used only when the entry is absent altogether.
  auto base = card._appearance_data.find("0000");
  if (base != card._appearance_data.end()) {
    if (base->second) {
      favor = base->second->_favor;
      max = base->second->_dataM ? base->second->_dataM->MaxFavor() : 1;
    }
  } else {
    const auto& now = card._now_appearance_user_data;
    favor = now ? now->_favor : 0;
    max = now && now->_dataM ? now->_dataM->MaxFavor() : 0;
    // Covers a missing costume, a missing master row and a row whose maximum is 0, so the bar does
    // not get 0 as its maximum: a favour of 120 is then drawn as 120 of 500.
    if (max == 0) max = kDefaultMaxFavor;
  }
  SetFavorGauge(favor, max, 0, SpriteUtil::BarSpriteRenderer::DIR::VERTICAL, false, true);
}

void PresetParam::SetFavorGauge(int32_t a_now, int32_t a_max, int32_t /*a_extra*/,
                                SpriteUtil::BarSpriteRenderer::DIR a_bar_dir, bool a_max_view,
                                bool a_round) {
  // Rounding here means capping: 620 of 500 becomes 500 for both the text and the bar. Without it
  // the number may exceed the maximum.
  const int32_t shown = a_round ? std::min(a_now, a_max) : a_now;
  std::string text = std::to_string(shown);
  if (a_max_view) text += "/" + std::to_string(a_max);
  SetText(_text_favor.get(), text);
  if (auto* bar = _bar_favor.get()) {
    bar->SetParam(shown, a_max, a_bar_dir);
    bar->UpdateSprite();
  }
}

void PresetParam::SetStaminaGauge(int32_t a_now, int32_t a_max) {
  Team::Labels::SetGauge(_text_stamina.get(), _bar_stamina.get(), a_now, a_max);
}

int32_t PresetParam::GetParamProper(const StdChara::CharaDataEx& chara_data, int32_t param,
                                    int32_t select_deck_num) {
  // The deck slot counts from 0 and the keys from 1, so slot 0 reads "position1". A slot out of
  // range, such as -1 for none, gives no bonus.
  if (select_deck_num < 0 || select_deck_num >= StdChara::POSITION_KEY_NUM) return param;
  auto it = chara_data._proper.find("position" + std::to_string(select_deck_num + 1));
  if (it == chara_data._proper.end() || it->second < 1) return param;
  // Aptitude 1 adds 5 percent and any higher level 10 percent, with the fraction cut off: 850 at
  // level 1 has a bonus of 42.5 and becomes 892.
  const float rate = it->second == 1 ? 0.05f : 0.1f;
  const float bonus = static_cast<float>(param) * rate;
  // A bonus below one whole point counts as none: 15 at 5 percent would gain 0.75 and stays 15.
  if (bonus < 1.0f) return param;
  return StdChara::ClampParam(int64_t{param} + static_cast<int32_t>(bonus));
}

// Only the totals, favour and stamina texts change; the bars and the detail rows stay as they
// were.
void PresetParam::SetParam_Unknown() {
  for (const auto& label : _text_param_total) SetText(label.get(), "-");
  SetText(_text_favor.get(), "-");
  SetText(_text_stamina.get(), "-");
}

void PresetParam::SetProper(const StdChara::CharaDataEx& a_chara_data, int32_t a_position) {
  if (auto* panel = _position_panel.get()) panel->SetProper(a_chara_data._proper, a_position);
}

void PresetParam::SetPlusParam(const std::vector<int32_t>& a_param, bool a_parent,
                               PARAM_TYPE a_param_type) {
  Labels* row = Row(a_param_type);
  if (!row) return;
  for (size_t i = 0; i < a_param.size(); ++i) {
    TextUnit* label = At(*row, i);
    if (!label) continue;
    const int32_t v = a_param[i];
    // Unlike PlusOrDash this keeps negative values: 5 gives "+5", 0 gives "-" and -5 gives "-5".
    ShowText(label, v >= 1 ? "+" + std::to_string(v) : v == 0 ? "-" : std::to_string(v));
    // ShowText activates only the label's own object, which stays invisible under an inactive
    // parent.
    if (a_parent) engine::SetShown(label->gameObject()->parent(), true);
  }
}

void PresetParam::SetColor(PARAM_TYPE a_param_type, int32_t a_param, std::string_view a_color) {
  Labels* row = Row(a_param_type);
  // The range is tested before the cast below, where a negative index would turn into a huge one.
  // Only the first four labels of a row can be coloured.
  if (!row || a_param < 0 || a_param > 3) return;
  if (TextUnit* label = At(*row, static_cast<size_t>(a_param)))
    label->SetColor(ColorManager::GetColor(a_color));
}

void PresetParam::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _position_panel, _obj_favor_base, _obj_favor_extra, _text_favor,
                   _bar_favor, _text_stamina, _bar_stamina, _obj_detail, _text_param_total,
                   _obj_max_total, _text_param_pos_maching, _obj_icon_detail, _text_param_base,
                   _text_param_training, _text_param_max, _text_param_basic, _text_param_skill,
                   _text_param_appearance, _text_param_manage, _text_param_ex_status);
}

PITCH_REGISTER_COMPONENT(PresetParam)
