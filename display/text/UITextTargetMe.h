// Lists its own object's UI text with UITextMgr for as long as it lives.
#pragma once

// Lists the UI text of its own object with UITextMgr while it lives.

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class KstUIText;

class UITextTargetMe : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  KstUIText* target() const { return _target.get(); }

 private:
  engine::ObjRef<KstUIText> _target;
};
