#pragma once

// The costume tab of the player hub: every costume the card owns, in the card record's order,
// as four pooled rows of a list scrolled by its own camera; the hub's navigator stands beside it
// in the card's costume. Equip one with "web/chara/exe_chara_appearance.php" (the heroine's
// lines reload and she plays her effect), open the favour dialog of a costume, its detail
// pop-up (a row's detail button; its try-on button shows her in it until the next refresh), go
// to the present tab with favour items for the default costume, or to the costume's ability.
//
// Template fields (child paths): "_list" (the ScrollControlList), "_appearance_detail",
// "_text_favor", "_button_reset", "_button_help" (the last three optional); her place is
// "Window/naviCharaParent".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chara/growth/costume/CharaAppearanceUnit.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class NaviChara;
class ScrollControlList;

namespace Chara {

class CharaAppearanceDetail;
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

  static constexpr int32_t POOL_ROWS = 4;

  void SetConfirmCharaFavor(ConfirmCharaFavor* dialog) { _transfer = dialog; }
  // The hub's navigator; the tab shows her in the card's costume.
  void SetNaviChara(NaviChara* navi);
  void Init(Action help, ChangeTabAction change_tab, UpdateRoutine update_routine,
            CostumeAction open_ability, Action open_ability_help);
  void Setup(int32_t man_id);
  void UpdateData(bool stop_effects, bool bar);
  void Open();
  void Close();
  void OpenTransfer(const StdChara::AppearanceUserData& costume);
  void OpenDetail(const StdChara::AppearanceUserData& costume);
  // She shows the costume until the next refresh; the detail closes.
  void UpdateNaviChara(int32_t pose, int32_t costume);
  void ExeAppearanceEquip(const StdChara::AppearanceUserData& costume);
  void OpenAbilityPage(const StdChara::AppearanceUserData& costume);
  void OpenAbilityHelpDialog();
  bool IsEquipping() const { return _equipping; }
  // The pooled rows showing a costume now, in the list's order.
  std::vector<CharaAppearanceUnit*> GetRows() const;
  CharaAppearanceDetail* GetDetail() const { return _appearance_detail.get(); }
  ConfirmCharaFavor* GetConfirmCharaFavor() const { return _transfer.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

  float _wait_time = 0.7f;

 private:
  engine::Routine EquipRoutine(int32_t man_id, std::string appearance);
  void InitList();
  void FillList(bool bar);
  void BindRow(CharaAppearanceUnit& row, const std::string& key);
  void CloseDetail();

  int32_t _man_id = -1;
  bool _equipping = false;
  engine::ObjRef<ConfirmCharaFavor> _transfer;
  engine::ObjRef<ScrollControlList> _list;
  engine::ObjRef<CharaAppearanceDetail> _appearance_detail;
  engine::ObjRef<NaviChara> _navi_chara;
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
