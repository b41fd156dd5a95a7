#pragma once

// The costume tab of the player hub: every costume the card owns, in the card record's order;
// equip one with "web/chara/exe_chara_appearance.php", open the favour dialog of a costume, go
// to the present tab with favour items for the default costume, or to the costume's ability.
//
// Template fields (child paths): "_list" (the rows' parent), "_text_favor", "_button_reset",
// "_button_help" (each optional).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ButtonAction;
namespace engine {
class TextLabel;
}
namespace StdChara {
class AppearanceUserData;
class CharaDataEx;
}  // namespace StdChara

namespace Chara {

class CharaAppearanceUnit;
class ConfirmCharaFavor;

class CharaAppearance : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaDetail/CharaAppearance";
  static constexpr const char* EXE_URL = "web/chara/exe_chara_appearance.php";
  using Action = std::function<void()>;
  using ChangeTabAction = std::function<void(int32_t menu, std::optional<std::string> param)>;
  using UpdateRoutine = std::function<engine::Routine()>;
  using CostumeAction = std::function<void(const StdChara::AppearanceUserData&)>;

  ~CharaAppearance() override { *_alive = false; }

  void SetConfirmCharaFavor(ConfirmCharaFavor* dialog) { _transfer = dialog; }
  void Init(Action help, ChangeTabAction change_tab, UpdateRoutine update_routine,
            CostumeAction open_ability, Action open_ability_help);
  void Setup(int32_t man_id);
  void UpdateData(bool stop_effects, bool bar);
  void Open();
  void Close();
  void OpenTransfer(const StdChara::AppearanceUserData& costume);
  void ExeAppearanceEquip(const StdChara::AppearanceUserData& costume);
  void OpenAbilityPage(const StdChara::AppearanceUserData& costume);
  void OpenAbilityHelpDialog();
  bool IsEquipping() const { return _equipping; }
  const std::vector<engine::ObjRef<CharaAppearanceUnit>>& GetRows() const { return _rows; }
  ConfirmCharaFavor* GetConfirmCharaFavor() const { return _transfer.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

  float _wait_time = 0.7f;

 private:
  engine::Routine EquipRoutine(int32_t man_id, std::string appearance);
  void FillList();

  int32_t _man_id = -1;
  bool _equipping = false;
  engine::ObjRef<ConfirmCharaFavor> _transfer;
  engine::ObjRef<engine::SceneObject> _list;
  engine::ObjRef<engine::TextLabel> _text_favor;
  engine::ObjRef<ButtonAction> _button_reset, _button_help;
  std::vector<engine::ObjRef<CharaAppearanceUnit>> _rows;
  Action _help, _openAbilityHelpDialog;
  ChangeTabAction _changeTab;
  UpdateRoutine _charaUpdateCoroutine;
  CostumeAction _openAbilityPage;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Chara
