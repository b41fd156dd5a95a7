// The event point bonus of the selected deck: the total on a button, and the window the button
// opens with the total and each line's share; a touch on the mask around the window closes it.
#pragma once

#include <cstdint>

#include "display/text/TextUnit.h"
#include "display/widget/NumericObj.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

namespace Team {

class EventSpPointManager : public ButtonAction {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;
  // The sign child shown beside the number.
  static constexpr const char* kSignName = "+(3ケタの時のみ使用)";

  // Keeps the values (percent) and shows the total on the button.
  void SetPointNum(int32_t total, int32_t fw, int32_t mf, int32_t df, int32_t gk);
  void SetDetailWindow();
  void CloseDetailWindow();
  bool IsWindowOpen() const;

  void Start() override;
  void Update() override;

  engine::ObjRef<NumericObj> _specialPointNumObj;
  engine::ObjRef<engine::SceneObject> _specialPointWindow;
  engine::ObjRef<engine::SceneObject> _windowMask;
  engine::ObjRef<engine::SceneObject> _webViewConfirmObj;
  engine::ObjRef<TextUnit> _textTotalPoint;
  engine::ObjRef<TextUnit> _textPoint_FW;
  engine::ObjRef<TextUnit> _textPoint_MF;
  engine::ObjRef<TextUnit> _textPoint_DF;
  engine::ObjRef<TextUnit> _textPoint_GK;
  int32_t _point_total = 0;
  int32_t _point_fw = 0;
  int32_t _point_mf = 0;
  int32_t _point_df = 0;
  int32_t _point_gk = 0;

 private:
  void CloseOnMaskTouch();
};

}  // namespace Team
