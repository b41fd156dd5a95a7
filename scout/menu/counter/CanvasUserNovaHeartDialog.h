#pragma once

// The breakdown of the user's hearts into paid ("heart_ Compensation/_dytext_heart") and free
// ("heart_free/_dytext_heart") under "window_dialog/novaHeart_confirm", over a full-screen
// "Mask"; its close button ("window_dialog/btn_close") and the back key close it.

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

struct BackButtonAction;
class ButtonAction2;
class TextUnit;

class CanvasUserNovaHeartDialog : public engine::Component {
 public:
  void Init();
  // Fills both counts, puts the close on the back key and shows the dialog.
  void Open();
  void Close();

 private:
  void FindObj();
  // The back-key entry of Close, the same for the close button and the back key.
  BackButtonAction CloseAction();

  engine::ObjRef<ButtonAction2> _closeBtn;
  engine::ObjRef<TextUnit> _payNovaHeartNumText;
  engine::ObjRef<TextUnit> _freeNovaHeartNumText;
  engine::ObjRef<engine::UIImage> _iconImage;
};
