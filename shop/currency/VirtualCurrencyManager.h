#pragma once

// The premium-heart breakdown pop-up: the free and the paid part of the user's hearts. The
// heart counter's information button creates it from "Prefabs/Other/VirtualCurrencyManager"
// and calls Init(-1); the object goes once the pop-up has closed.
//
// Template properties: VirtualCurrencyManager "confirm" (the pop-up); ConfirmVirtualCurrency
// (besides the window's) "textFree", "textPay".

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class TextUnit;

class ConfirmVirtualCurrency : public ConfirmBase {
 public:
  // Both counts with thousands separators.
  void Init(int64_t free, int64_t pay);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<TextUnit> _text_free_num;
  engine::ObjRef<TextUnit> _text_pay_num;
};

class VirtualCurrencyManager : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Other/VirtualCurrencyManager";

  // Closes the pop-up, gives the camera of "Dialog Camera" the depth when it is 0 or more,
  // then opens it with the counts of now.
  void Init(int32_t dialog_camera_depth);
  // With `update` the counts are read again from the game manager's currency table.
  void OpenConfirm(bool update);
  // Creates the pop-up and opens it (the counter's information button); false when the
  // template does not instantiate (logged).
  static bool Open(int32_t dialog_camera_depth);

  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ConfirmVirtualCurrency> _confirm;
};
