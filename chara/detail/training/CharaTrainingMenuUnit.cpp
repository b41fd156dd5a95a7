/*
 * Shows one training menu in a pooled row and reports presses on its choice buttons. Init prepares
 * the row once with its icon and handlers; SetTrainingMenu then gives it an entry and a callback
 * each time the list reuses it. UpdateData draws the gains and the part for the current mode,
 * while SetTraining or SetBuy draws the button state. A press changes the row's own look first and
 * then calls the owner, which keeps the real selection and may redraw the row.
 */
#include "chara/detail/training/CharaTrainingMenuUnit.h"

#include "chara/detail/ViewParts.h"
#include "chara/detail/training/TrainingRules.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charascreen/CharaScreenState.h"
#include "display/icon/ObjectIcon.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

using Parts::Text;

constexpr int32_t kModeTraining = 0;
constexpr int32_t kModeBuy = 1;
constexpr const char* kIconTemplate = "Prefabs/Common/Icon";

}  // namespace

// Drops the entry and the callback, so it belongs before the list first fills the row. The icon is
// made only while there is none, so a second call adds no duplicate.
void CharaTrainingMenuUnit::Init() {
  _callback = nullptr;
  _menu_data.reset();
  if (!_icon && _obj_icon) {
    engine::SceneObject* made = engine::Instantiate(kIconTemplate, _obj_icon.get());
    _icon = made ? made->GetComponent<ObjectIcon>() : nullptr;
    if (!_icon)
      engine::LogError(std::string("CharaTrainingMenuUnit: no icon from ") + kIconTemplate);
  }
  engine::ObjRef<CharaTrainingMenuUnit> self(this);
  auto bind = [self](const engine::ObjRef<ButtonAction>& button, BUTTON_STATE state, bool use,
                     bool chosen) {
    if (!button) return;
    button->SetActionFunction([self, state, use, chosen] {
      if (self) self->Press(state, use, chosen);
    });
  };
  // The state passed is the one that follows the press: the button shown while the row is OFF asks
  // for ON, and the reverse. The sale pair passes NONE, which Press ignores when use is false.
  bind(_button_training_off, BUTTON_STATE::ON, true, true);
  bind(_button_training_on, BUTTON_STATE::OFF, true, false);
  bind(_button_buy_off, BUTTON_STATE::NONE, false, true);
  bind(_button_buy_on, BUTTON_STATE::NONE, false, false);
  // These parts are not among the bound template fields, so they are found by path. If the path
  // does not exist, the references are left as they were.
  if (engine::SceneObject* games = gameObject()->Find("status/status_4")) {
    _objParam_GameNum = games->Find("add");
    _objParamZero_GameNum = games->Find("not_add");
    engine::SceneObject* text =
        _objParam_GameNum ? _objParam_GameNum->Find("_dytext_add") : nullptr;
    _textParamUp_GameNum = text ? text->GetComponent<engine::TextLabel>() : nullptr;
  }
}

// The look is set before the callback because the owner's redraw has the last word, for example
// when the selection limit applies.
void CharaTrainingMenuUnit::Press(BUTTON_STATE state, bool use, bool chosen) {
  if (use) {
    SetTraining(state);
  } else {
    SetBuy(chosen);
  }
  if (_callback) _callback(_menu_data, use, chosen);
}

void CharaTrainingMenuUnit::SetTrainingMenu(std::shared_ptr<Container> menu, int32_t mode,
                                            OnSelectItemCallback callback) {
  _menu_data = std::move(menu);
  _callback = std::move(callback);
  // The entry and callback are already replaced here, but with no user data or an id of -1 the
  // drawing is skipped and the row keeps its earlier texts and icon.
  if (!_menu_data || !_menu_data->_userData || _menu_data->_userData->_menu == -1) return;
  const auto& master = _menu_data->_masterData;
  if (_icon)
    _icon->SetIconTraining(_menu_data->_userData->_menu, ObjectIcon::SIZE::SIZE_96,
                           ObjectIcon::FRAME::NOT_TOUCH);
  // A held menu the master lacks shows its id and no gains.
  Text(_text_menu_name,
       master ? master->_menu_name : "#" + std::to_string(_menu_data->_userData->_menu));
  Text(_text_menu_text, master ? master->_menu_text : std::string());
  Text(_text_buy_price, Common::GetValueCommaStr(master ? master->_sale_price : 0));
  UpdateData(mode);
}

// Each gain has two exclusive parts: a gain of 3 shows the label with +3, while 0 or less shows
// the zero part. The label's old text may remain, but it is hidden. Without a master row all gains
// count as 0.
void CharaTrainingMenuUnit::UpdateData(int32_t mode) {
  engine::SetShown(_obj_training, mode == kModeTraining);
  engine::SetShown(_obj_buy, mode == kModeBuy);
  const auto* master = _menu_data ? _menu_data->_masterData.get() : nullptr;
  for (int32_t p = 0; p < Training::kParamNum; ++p) {
    const auto i = static_cast<size_t>(p);
    const int32_t gain = master ? StdChara::ParamAt(master->_param, p) : 0;
    engine::SetShown(_obj_param_zero[i], gain < 1);
    engine::SetShown(_obj_param[i], gain >= 1);
    if (gain >= 1) Text(_text_param_up[i], "+" + std::to_string(gain));
  }
  const int32_t games = master ? master->_league_game_num : 0;
  engine::SetShown(_objParamZero_GameNum, games < 1);
  engine::SetShown(_objParam_GameNum, games >= 1);
  if (games >= 1) Text(_textParamUp_GameNum, "+" + std::to_string(games));
}

// Exactly one of the four parts is shown for a given state; MAX and NONE replace the button with a
// part that has no handler here.
void CharaTrainingMenuUnit::SetTraining(BUTTON_STATE state) {
  _training_state = state;
  engine::SetShown(_button_training_off, state == BUTTON_STATE::OFF);
  engine::SetShown(_button_training_on, state == BUTTON_STATE::ON);
  engine::SetShown(_obj_training_max, state == BUTTON_STATE::MAX);
  engine::SetShown(_obj_training_none, state == BUTTON_STATE::NONE);
}

void CharaTrainingMenuUnit::SetBuy(bool chosen) {
  _buy_flg = chosen;
  engine::SetShown(_button_buy_off, !chosen);
  engine::SetShown(_button_buy_on, chosen);
}

// Asks about the card in the shared StdChara::_man_id, not an id held by the row or passed by the
// tab, so that value must name the card on display. With no entry, master row, manager or card the
// answer is false, which the owner draws as NONE.
bool CharaTrainingMenuUnit::IsTraining() const {
  if (!_menu_data || !_menu_data->_masterData || !GameLib::GameMgr::IsCreated()) return false;
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData(StdChara::_man_id);
  return card && Training::CanTrain(*_menu_data->_masterData, *card);
}

void CharaTrainingMenuUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_icon, _text_menu_name, _text_menu_text, _text_buy_price, _obj_param,
                   _obj_param_zero, _text_param_up, _obj_training, _button_training_off,
                   _button_training_on, _obj_training_max, _obj_training_none, _obj_buy,
                   _button_buy_off, _button_buy_on);
}

PITCH_REGISTER_COMPONENT(CharaTrainingMenuUnit)

}  // namespace Chara
