#pragma once

// The card pop-up of the character list: name and level, condition with the time until it is
// full and the heart offer of a full recovery, injury, favourite mark, house panel, and the
// buttons that open the hub on a tab, the players book or the treatment scene.
//
// Template fields (child paths): "_text_name", "_text_level", "_text_condition",
// "_text_condition_time", "_text_injury_time", "_obj_default", "_obj_injury", "_obj_token_ok",
// "_text_need_cost_ok", "_obj_token_ng", "_text_need_cost_ng", "_favorite", "_house", and the
// buttons "_button_chara", "_button_chara_costume", "_button_chara_skill", "_button_ex_status",
// "_button_chara_present", "_button_chara_scenario", "_button_chara_training",
// "_button_players_book", "_button_condition", "_button_injury", "_button_chara_sphere".

#include <array>
#include <cstdint>
#include <functional>

#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class ConditionHouse;
class ConditionManager;
namespace Chara {
class CharaFavoriteButton;
}
namespace engine {
class TextLabel;
}

class ConditionCharaDetail : public ConfirmBase {
 public:
  static constexpr const char* TIMER_NAME = "ConditionDetail";
  using OpenHubAction = std::function<void(int32_t man_id, int32_t menu)>;

  void Init(ConditionManager* parent);
  void SetOpenCharaDetailAction(OpenHubAction action) {
    _openCharaDetailAction = std::move(action);
  }
  void Open(int32_t man_id);
  void UpdateData();
  // The condition, its time to full and the offer; nothing for a card not owned.
  void SetCondition();
  void UpdateCondition();
  void Release();
  int32_t GetManId() const { return _man_id; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void SetupButtonPos(bool ex_status_shown);

  engine::ObjRef<engine::TextLabel> _text_name, _text_level, _text_condition;
  engine::ObjRef<engine::TextLabel> _text_condition_time, _text_injury_time;
  engine::ObjRef<engine::TextLabel> _text_need_cost_ok, _text_need_cost_ng;
  engine::ObjRef<engine::SceneObject> _obj_default, _obj_injury, _obj_token_ok, _obj_token_ng;
  engine::ObjRef<ButtonAction> _button_chara, _button_chara_costume, _button_chara_skill;
  engine::ObjRef<ButtonAction> _button_ex_status, _button_chara_present, _button_chara_scenario;
  engine::ObjRef<ButtonAction> _button_chara_training, _button_players_book, _button_condition;
  engine::ObjRef<ButtonAction> _button_injury, _button_chara_sphere;
  engine::ObjRef<Chara::CharaFavoriteButton> _favorite;
  engine::ObjRef<ConditionHouse> _house;
  // Training, scenario, present, ex-status, skill, costume.
  std::array<engine::Vec3, 6> _btnPosList{};
  int32_t _man_id = -1;
  ConditionManager* _parent = nullptr;
  OpenHubAction _openCharaDetailAction;
};
