#pragma once

// The hub's skill tab: the card's skill status view, and the equip window over it while a
// learned slot is being changed. While the window is open the footer's return button and the
// back key both bring the status view back; request errors show in a message panel.
//
// Template fields (child paths): "_skill_status", "_button_help" (optional).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class BackButtonInterfaceClass;
class SkillData;
class ButtonAction;
class ErrorPanelGeneralPurpose;
namespace SortFilter {
class SortFilterController;
}

namespace Chara {

class CharaSkillDetail;
class CharaSkillEquip;
class CharaSkillStatus;

class CharaSkill : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaDetail/CharaSkill";
  static constexpr const char* EQUIP_TEMPLATE =
      "Prefabs/Chara/CharaDetail/CharaSkill/CharaSkill_Equip";
  enum class MODE { EQUIP = 0, BUY = 1 };
  using Action = std::function<void()>;
  using UpdateRoutine = std::function<engine::Routine()>;
  // None: the hub's own return (or text).
  using FooterReturnAction = std::function<void(std::optional<Action>)>;
  using FooterMessageAction = std::function<void(const std::optional<std::string>&)>;

  void Init(SortFilter::SortFilterController* sort_filter, UpdateRoutine update_routine);
  void SetFooterReturnAction(FooterReturnAction action) {
    _setFooterReturnAction = std::move(action);
  }
  void SetFooterMessageAction(FooterMessageAction action) {
    _setFooterMessageAction = std::move(action);
  }
  void SetOpenHelpAction(Action action);
  void Setup(int32_t man_id);
  // -1: the tab's card.
  void UpdateData(int32_t man_id = -1);
  void SetStatusSub();
  void SetStatus();
  void OpenEquipWindow(int32_t record_id);
  void OpenError(const std::string& message);
  // The detail pop-up of a skill of the tab's card, made on first use.
  void OpenSkillDetail(std::shared_ptr<SkillData> skill);
  CharaSkillDetail* GetSkillDetail() const { return _skill_detail.get(); }
  void Open();
  void Close();

  CharaSkillStatus* GetStatus() const { return _skill_status.get(); }
  CharaSkillEquip* GetEquip() const { return _skill_equip.get(); }
  ErrorPanelGeneralPurpose* GetError() const { return _obj_error.get(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<CharaSkillStatus> _skill_status;
  engine::ObjRef<ButtonAction> _button_help;
  engine::ObjRef<CharaSkillEquip> _skill_equip;
  engine::ObjRef<ErrorPanelGeneralPurpose> _obj_error;
  engine::ObjRef<CharaSkillDetail> _skill_detail;
  int32_t _man_id = -1;
  SortFilter::SortFilterController* _sortFilterController = nullptr;
  FooterReturnAction _setFooterReturnAction;
  FooterMessageAction _setFooterMessageAction;
  UpdateRoutine _charaUpdateCoroutine;
  std::shared_ptr<BackButtonInterfaceClass> _back_entry;
};

}  // namespace Chara
