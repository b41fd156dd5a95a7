// The ticker that runs a list of texts through a window: in from the right, hold, out to the left.
#pragma once

// A ticker that moves a text label through a window: each text of its list comes in from the
// right, holds in the middle (HIGH_AND_LOW), goes out to the left, and the next text follows,
// round and round. The window is the object's 2D box collider, else the design screen.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class TextUnit;
class TransUnit2D;

class Marquee : public engine::Component {
 public:
  enum class TYPE : int32_t { NONE = 0, NORMAL = 1, HIGH_AND_LOW = 2 };
  enum class STATE : int32_t { NONE = -1, INIT = 0, IN = 1, OUT = 2, STOP = 3 };

  // Half the design screen width in world units: the window without a collider.
  static constexpr float kHalfScreenWidth = 5.69f;

  // Starts again with the first text of `texts` on the next frame.
  void SetText(std::vector<std::string> texts, bool marquee_flg, bool edge_flg);
  const std::string& GetText() const { return _marquee_text; }
  void ChangeState(STATE state);
  STATE state() const { return _marquee_state; }

  void Update() override;
  // "text" (path of the label from this object), "inTime", "waitTime", "outSpeed",
  // "marqueeType" (0-2), "marquee".
  void ReadProperties(const engine::PropertyReader& reader) override;
  void Awake() override;

  engine::ObjRef<TextUnit> _text;
  float _in_time = 0.4f;
  float _wait_time = 2.0f;
  float _out_speed = 1.25f;
  TYPE _type = TYPE::HIGH_AND_LOW;
  bool _init = false;
  bool _marquee_flg = true;
  std::vector<std::string> _marquee_text_list;
  int32_t _marquee_text_index = 0;
  std::string _marquee_text;
  STATE _marquee_state = STATE::NONE;
  engine::Vec2 _marquee_to;

 private:
  TransUnit2D* Unit() const;
  void Init();
  void MoveIn();
  void MoveOut();
  void NextText();

  std::string _text_path;
  float _exit_x = 0.0f;  // where the current text's moves end
};
