/*
 * Declares two panels that listen to a stepper and a list row that reports to the dialog. The
 * chosen number lives only in the stepper: the panels store the figures around it and work out
 * their texts anew at each event. Both panels therefore need their figures, from Init or Setup,
 * before their texts mean anything.
 */
#pragma once

// The favour dialog's parts: the favour-move stepper panel, the item-use stepper panel and one
// row of the favour item list.
//
// CharaFavorPlusMinus fields: "_plus_minus", "_text_favor_from_base", "_text_favor_from",
// "_text_favor_to_base", "_text_favor_to". CharaCostumePointPlusMinus fields: "_plusMinus",
// "_textItemNum", "_textCostumePoint", "_textCostumePointAfter", "_btnConvert",
// "_objDisableConvert". CharaFavorItemUnit fields: "_obj_icon", "_button", "_text_name",
// "_text_convert".

#include <cstdint>
#include <functional>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/PlusMinusBehaviour2.h"

class ButtonAction;
class ObjectIcon;

namespace Chara {

class ConfirmCharaFavor;

// One instance serves all costumes; Init is called again with the figures of the current one.
class CharaFavorPlusMinus : public engine::Component, public PlusMinusBehaviour2::IEventCallback {
 public:
  void Init(int32_t from_base, int32_t to_base, int32_t min, int32_t max,
            std::function<void()> callback);
  // The argument is ignored; the stepper always goes to 0.
  void SetConvert(int32_t unused);
  bool IsConvert() const { return GetConvert() > 0; }
  // Yields 0 when no stepper is bound, which also makes IsConvert false.
  int32_t GetConvert() const;
  void UpdateText();
  PlusMinusBehaviour2* Stepper() const { return _plus_minus.get(); }
  // Both events ignore their arguments and read the value from the stepper, so they cannot
  // disagree.
  void OnSetValue(int, int) override { UpdateText(); }
  void OnChgValue(int, int, bool) override { UpdateText(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<PlusMinusBehaviour2> _plus_minus;
  engine::ObjRef<engine::TextLabel> _text_favor_from_base, _text_favor_from, _text_favor_to_base,
      _text_favor_to;
  // The starting amounts stay fixed while the stepper moves; each redraw computes from them, not
  // from the last text.
  int32_t _from_base = 0, _to_base = 0, _min = 0, _max = 0;
  bool _listening = false;
  std::function<void()> _callback;
};

// Init sets the use action, and Setup has to follow for each item before the panel is shown.
class CharaCostumePointPlusMinus : public engine::Component,
                                   public PlusMinusBehaviour2::IEventCallback {
 public:
  void Init(std::function<void()> use);
  void Setup(int32_t held, int32_t per_item, int32_t favor, int32_t max);
  int32_t GetValue() const;
  void UpdateByChangeVal();
  PlusMinusBehaviour2* Stepper() const { return _plusMinus.get(); }
  void OnSetValue(int, int) override { UpdateByChangeVal(); }
  void OnChgValue(int, int, bool) override { UpdateByChangeVal(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<PlusMinusBehaviour2> _plusMinus;
  engine::ObjRef<engine::TextLabel> _textItemNum, _textCostumePoint, _textCostumePointAfter;
  engine::ObjRef<ButtonAction> _btnConvert;
  // Shown in place of _btnConvert while no item is chosen.
  engine::ObjRef<engine::SceneObject> _objDisableConvert;
  int32_t _itemNum = 0, _addCostumePoint = 0, _costumePoint = 0, _costumePointMax = 0;
  bool _listening = false;
};

class CharaFavorItemUnit : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaFavorItemUnit";
  // The row keeps the pointer without owning it, so the parent has to outlive the row's use.
  void Init(int32_t item_id, ConfirmCharaFavor* parent);
  void UpdateData();
  int32_t ItemId() const { return _item_id; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _obj_icon;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<ButtonAction> _button;
  engine::ObjRef<engine::TextLabel> _text_name, _text_convert;
  int32_t _item_id = -1;
  ConfirmCharaFavor* _parent = nullptr;
};

}  // namespace Chara
