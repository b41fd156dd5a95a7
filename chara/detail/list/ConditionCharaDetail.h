#pragma once

// The card pop-up of the character list: the heroine's standing portrait in her costume, rarity
// emblem, name block with the level, parameter panel, current costume and its skill, condition
// with the time until it is full and the heart offer of a full recovery, injury, favourite
// mark, house panel, and the buttons that open the hub on a tab, the players book or the
// treatment scene. The portraits of the last 30 cards shown stay loaded (the first loaded goes
// first); each one loads under its own control key "ConditionCharaDetail_<heroine pose costume>".
//
// Template fields (child paths): "_navi_chara", "_rarity", "_name", "_param",
// "_preset_condition", "_skill_rarity_emblem", "_text_appearance_name",
// "_text_appearance_skill_name", "_text_condition_time", "_text_injury_time", "_obj_default",
// "_obj_injury", "_obj_token_ok",
// "_text_need_cost_ok", "_obj_token_ng", "_text_need_cost_ng", "_favorite", "_house", and the
// buttons "_button_chara", "_button_chara_costume", "_button_chara_skill", "_button_ex_status",
// "_button_chara_present", "_button_chara_scenario", "_button_chara_training",
// "_button_players_book", "_button_condition", "_button_injury", "_button_chara_sphere".

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class ConditionHouse;
class ConditionManager;
class NaviChara;
class PresetCondition;
class PresetName;
class PresetParam;
class RarityEmblem;
class SkillRarityEmblem;
namespace Chara {
class CharaFavoriteButton;
}
namespace StdChara {
class CharaDataEx;
}

class ConditionCharaDetail : public ConfirmBase {
 public:
  static constexpr const char* TIMER_NAME = "ConditionDetail";
  static constexpr const char* ASSET_KEY = "ConditionCharaDetail";
  static constexpr size_t LOADED_CHARA_NUM = 30;
  using OpenHubAction = std::function<void(int32_t man_id, int32_t menu)>;

  void Init(ConditionManager* parent);
  void SetOpenCharaDetailAction(OpenHubAction action) {
    _openCharaDetailAction = std::move(action);
  }
  // Shows the card, then opens once her portrait is loaded (the routine runs on `runner`).
  void Open(engine::Component* runner, int32_t man_id);
  void UpdateData();
  // The condition, its time to full and the offer; nothing for a card not owned.
  void SetCondition();
  void UpdateCondition();
  // Lets go of every portrait held.
  void Release();
  int32_t GetManId() const { return _man_id; }
  // The portrait keys held, oldest first.
  const std::vector<std::string>& LoadedCharas() const { return _loaded_chara; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void SetupButtonPos(bool ex_status_shown);
  void UpdateCostume(const StdChara::CharaDataEx& card);
  engine::Routine LoadCoroutine();
  void ShowPortrait();

  engine::ObjRef<NaviChara> _navi_chara;
  engine::ObjRef<RarityEmblem> _rarity;
  engine::ObjRef<PresetName> _name;
  engine::ObjRef<PresetParam> _param;
  engine::ObjRef<PresetCondition> _preset_condition;
  engine::ObjRef<SkillRarityEmblem> _skill_rarity_emblem;
  engine::ObjRef<engine::TextLabel> _text_appearance_name, _text_appearance_skill_name;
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
  std::vector<std::string> _loaded_chara;
  ConditionManager* _parent = nullptr;
  OpenHubAction _openCharaDetailAction;
};
