// The treatment scene's five dialogs: heal an own player, heal a friend's player, the
// completion notice, send a friend request and the request's answer.
#pragma once

// Each is a component on a scene object that the manager fills and shows; Show puts it on the
// back key, Hide takes it off (so a hidden dialog takes no press) and hides the object.
// Template properties (paths): the fields by name.

#include <cstdint>
#include <string>

#include "core/BackButtonInterface.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class ObjectIcon;
class RarityEmblem;
class TextUnit;

namespace Treatment {

class TreatmentInjuryFriend;
class TreatmentInjuryLog;
class TreatmentInjurySelf;
class TreatmentManager;

class TreatmentDialog : public engine::Component, public BackButtonInterface {
 public:
  void Show();
  void Hide();
  bool IsShown() const;
  void BackButtonFunc() override { Hide(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _button_close;

 protected:
  void WireClose();
};

// Both healing dialogs: the experience still needed, or the maximum-level note.
class TreatmentHealDialog : public TreatmentDialog {
 public:
  void SetExp(int32_t exp, int32_t lv, int32_t max_lv);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<ButtonAction> _button;
  engine::ObjRef<RarityEmblem> _rarity_emblem;
  engine::ObjRef<TextUnit> _chara_name_text;
  engine::ObjRef<TextUnit> _chara_furigana_text;
  engine::ObjRef<TextUnit> _chara_lv_text;
  engine::ObjRef<TextUnit> _chara_exp_text;
  engine::ObjRef<engine::SceneObject> _treatment_button_obj;
  engine::ObjRef<engine::SceneObject> _exp_obj;
  engine::ObjRef<engine::SceneObject> _lv_max_text_obj;
  engine::ObjRef<TreatmentManager> _treatment_manager;
};

class TreatmentDialogSelf : public TreatmentHealDialog {
 public:
  void SetDialogDetail(TreatmentManager* manager, TreatmentInjurySelf& record);
  // Fewer hearts than the cost offers the shop instead of the heal.
  void SetButtonState(int32_t hearts_held);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _button_buy_token;
  engine::ObjRef<TextUnit> _use_token_text;
  engine::ObjRef<TextUnit> _before_token_text;
  engine::ObjRef<TextUnit> _after_token_text;
  engine::ObjRef<engine::SceneObject> _shop_button_obj;
  TreatmentInjurySelf* _treatment_injury_self = nullptr;
};

class TreatmentDialogFriend : public TreatmentHealDialog {
 public:
  void SetDialogDetail(TreatmentManager* manager, TreatmentInjuryFriend& record);
  // Too few action points offers the refill instead of the heal.
  void SetButtonState(int32_t act_now);
  void SetRarityEmblem();
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _button_recovery_act;
  engine::ObjRef<TextUnit> _owner_name_text;
  engine::ObjRef<TextUnit> _use_act_text;
  engine::ObjRef<TextUnit> _before_act_text;
  engine::ObjRef<TextUnit> _after_act_text;
  engine::ObjRef<engine::SceneObject> _use_act_obj;
  engine::ObjRef<engine::SceneObject> _recovery_act_obj;
  TreatmentInjuryFriend* _treatment_injury_friend = nullptr;
};

class TreatmentDialogApplicate : public TreatmentDialog {
 public:
  void SetDialogDetail(TreatmentManager* manager, TreatmentInjuryLog& record);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<ButtonAction> _button;
  engine::ObjRef<TextUnit> _owner_lv_text;
  engine::ObjRef<TextUnit> _owner_name_text;
  engine::ObjRef<TextUnit> _deepest_division_name_text;
  engine::ObjRef<TextUnit> _last_login_text;
  engine::ObjRef<TreatmentManager> _treatment_manager;
  TreatmentInjuryLog* _treatment_injury_log = nullptr;
};

class TreatmentDialogApplicateResult : public TreatmentDialog {
 public:
  void SetDialogDetail(const std::string& message);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<TextUnit> _message_text;
};

class TreatmentDialogComplete : public TreatmentDialog {
 public:
  void SetDialogDetail() { WireClose(); }
};

}  // namespace Treatment
