// TimeUpdate, a component that shows the game clock on a text label.

#pragma once

// Shows the game clock ("yyyy-MM-dd HH:mm:ss") on a text label every frame.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/common/TextUnitBase.h"

class TimeUpdate : public engine::Component {
 public:
  engine::ObjRef<TextUnitBase> _text_time;

  void Start() override;
  void Update() override;
  // "text_time": path of the label's object from this one (empty: this object).
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::string _text_time_path;
};
