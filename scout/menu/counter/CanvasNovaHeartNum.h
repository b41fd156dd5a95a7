#pragma once

// A heart count with a shop link: the count ("_dytext_heart_Required_number"), the detail
// button on its own object (the heart breakdown by default) and the shop button
// ("icon_NovaHeart_buy").

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction2.h"

class TextUnit;

class CanvasNovaHeartNum : public engine::Component {
 public:
  static constexpr const char* kShopScene = "shop";

  void Init();
  // With thousands separators.
  void SetNum(int64_t num);
  void AddDetailBtnAction(ButtonAction2::DelegateFunc btn_action);

  void Awake() override { Init(); }

 private:
  engine::ObjRef<TextUnit> _numText;
  engine::ObjRef<ButtonAction2> _detailBtn;
  engine::ObjRef<ButtonAction2> _shopBtn;
};
