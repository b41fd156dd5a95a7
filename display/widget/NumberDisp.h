// The hearts or gold counter of menu headers with its plus button.
#pragma once

// The currency counter of menu headers: the player's hearts or gold with thousands
// separators, and a plus button that opens the premium-currency window.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class TextUnit;

class NumberDisp : public engine::Component {
 public:
  enum class DispType : int32_t { HEART = 1, GOLD = 2, BALL = 3 };

  // Shows the current amount; screens call it after every purchase or spending.
  void updateDisp();

  void Awake() override;
  void Start() override;
  // "text" (path of the TextUnit object, "" for this one), "dispType" (1 heart, 2 gold, 3 ball).
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<TextUnit> _textUnit;
  DispType _type = DispType::HEART;
  int32_t _dialog_camera_depth = -1;

 private:
  std::string _text_path;
};
