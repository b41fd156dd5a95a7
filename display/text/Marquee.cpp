// The ticker's states: moving each text in, holding it, moving it out and going on to the next.
#include "display/text/Marquee.h"

#include <utility>

#include "display/motion/TransUnit2D.h"
#include "display/text/TextUnit.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Easing.h"

// Runs a list of texts through a window by steering the TransUnit2D of a label. SetText and
// NextText only raise _init; the next Update turns that into INIT, which measures and places the
// text and goes on to IN or STOP. From there the unit's completion callbacks drive the states
// until NextText raises _init again. Without a label, INIT logs an error and nothing moves.
PITCH_REGISTER_COMPONENT(Marquee)

namespace {
constexpr int32_t kLinear = static_cast<int32_t>(engine::EaseType::linear);
}

void Marquee::Awake() {
  // A label that was set beforehand wins over the path.
  if (!_text_path.empty() && !_text) {
    engine::SceneObject* obj = gameObject()->Find(_text_path);
    _text = obj ? obj->GetComponent<TextUnit>() : nullptr;
    if (!_text) engine::LogError("Marquee: no text label at \"" + _text_path + "\"");
  }
}

void Marquee::SetText(std::vector<std::string> texts, bool marquee_flg, bool edge_flg) {
  if (_text) _text->_edge_flg = edge_flg;
  _marquee_flg = marquee_flg;
  _marquee_text_list = std::move(texts);
  _marquee_text_index = 0;
  _init = true;
}

void Marquee::Update() {
  if (!_init) return;
  // Cleared first, so a request raised while the state change runs is kept for the next frame.
  _init = false;
  ChangeState(STATE::INIT);
}

TransUnit2D* Marquee::Unit() const {
  TextUnit* label = _text.get();
  if (!label) return nullptr;
  // The label fills _trans in its Start. Before that the unit is fetched or added here, and Start
  // then picks up the same component.
  if (label->_trans) return label->_trans.get();
  return label->gameObject()->GetOrAddComponent<TransUnit2D>();
}

void Marquee::ChangeState(STATE state) {
  // Stored before the handler runs, because Init calls ChangeState again and the inner state must
  // be the one that stays.
  _marquee_state = state;
  switch (state) {
    case STATE::INIT:
      Init();
      break;
    case STATE::IN:
      MoveIn();
      break;
    case STATE::OUT:
      MoveOut();
      break;
    case STATE::STOP:
      if (TransUnit2D* unit = Unit()) {
        unit->SetPosX(0.0f);
        unit->MoveStop(unit->gameObject(), true);
      }
      break;
    case STATE::NONE:
      break;
  }
}

void Marquee::Init() {
  TextUnit* label = _text.get();
  TransUnit2D* unit = Unit();
  if (!label || !unit) {
    engine::LogError("Marquee: no text label to move");
    return;
  }
  engine::SceneObject* obj = unit->gameObject();
  // An empty list shows nothing and does not move.
  if (_marquee_text_list.empty()) {
    _marquee_text.clear();
    label->SetText("");
    unit->MoveStop(obj, true);
    return;
  }
  // The index is a public field, so it is checked again before it is used on the list.
  if (_marquee_text_index < 0 ||
      _marquee_text_index >= static_cast<int32_t>(_marquee_text_list.size()))
    _marquee_text_index = 0;
  _marquee_text = _marquee_text_list[static_cast<std::size_t>(_marquee_text_index)];
  label->SetText(_marquee_text);
  // Measured after SetText, as both ends of the path depend on this text's width.
  const float w = label->GetTextBounds().size().x;
  float entry_x = w / 2 + kHalfScreenWidth;
  _exit_x = w / 2 - kHalfScreenWidth;
  if (const auto* window = gameObject()->GetComponent<engine::BoxCollider2D>()) {
    const float cw = window->size().x;
    const float ox = window->offset().x;
    // For centred text the near edges just touch the window. With cw 4, w 2 and ox 0.5 the text
    // enters at 2 + 1 + 0.5 = 3.5 and leaves at -(2 + 1 - 0.5) = -2.5.
    entry_x = cw / 2 + w / 2 + ox;
    _exit_x = -(cw / 2 + w / 2 - ox);
  }
  unit->MoveStop(obj, true);
  unit->SetSelf(true);
  unit->SetPos(entry_x, 0.0f);
  unit->SetRotate(0.0f, 0.0f, 0.0f);
  // Replaces the last text's callback, so a late completion can't change the state of this one.
  unit->SetMoveOnCompleteFunction([] {});
  ChangeState(_marquee_flg ? STATE::IN : STATE::STOP);
}

void Marquee::MoveIn() {
  TransUnit2D* unit = Unit();
  if (!unit) return;
  engine::SceneObject* obj = unit->gameObject();
  // The callbacks sit on the label's unit, which may outlive this component, so they test the
  // reference before using it.
  engine::ObjRef<Marquee> self(this);
  switch (_type) {
    // One move at constant speed from entry to exit, without a hold; _in_time and _wait_time play
    // no part.
    case TYPE::NORMAL:
      unit->SetWaitTime(0.0f);
      _marquee_to.x = _exit_x;
      unit->MoveSpeedTo(obj, engine::Vec2{_exit_x, 0.0f}, _out_speed, kLinear);
      unit->SetMoveOnCompleteFunction([self] {
        if (self) self->NextText();
      });
      break;
    case TYPE::HIGH_AND_LOW:
      unit->SetWaitTime(0.0f);
      _marquee_to.x = 0.0f;
      unit->MoveTo(obj, engine::Vec2{0.0f, 0.0f}, _in_time, kLinear);
      unit->SetMoveOnCompleteFunction([self] {
        if (self) self->ChangeState(STATE::OUT);
      });
      break;
    // No callback is set here, so the list does not advance.
    case TYPE::NONE:
      unit->SetPos(0.0f, 0.0f);
      break;
  }
}

void Marquee::MoveOut() {
  TransUnit2D* unit = Unit();
  if (!unit || _type != TYPE::HIGH_AND_LOW) return;
  // The wait holds the text in the middle; it stays on the unit until the next move in.
  unit->SetWaitTime(_wait_time);
  _marquee_to.x = _exit_x;
  unit->MoveSpeedTo(unit->gameObject(), engine::Vec2{_exit_x, 0.0f}, _out_speed, kLinear);
  engine::ObjRef<Marquee> self(this);
  unit->SetMoveOnCompleteFunction([self] {
    if (self) self->NextText();
  });
}

void Marquee::NextText() {
  ++_marquee_text_index;
  if (_marquee_text_index >= static_cast<int32_t>(_marquee_text_list.size()))
    _marquee_text_index = 0;
  // The next text starts in the following Update, not inside the unit's completion callback. A
  // list of one text wraps from 1 to 0 and repeats.
  _init = true;
}

void Marquee::ReadProperties(const engine::PropertyReader& reader) {
  _text_path = reader.GetString("text", "");
  _in_time = reader.GetFloat("inTime", _in_time);
  _wait_time = reader.GetFloat("waitTime", _wait_time);
  _out_speed = reader.GetFloat("outSpeed", _out_speed);
  // "type" names the component itself in a template entry.
  const int type = reader.GetInt("marqueeType", static_cast<int>(_type));
  // Checked before the cast; a number outside the enum leaves _type as it was.
  if (type < 0 || type > 2) {
    reader.Error("\"marqueeType\" must be 0, 1 or 2");
  } else {
    _type = static_cast<TYPE>(type);
  }
  _marquee_flg = reader.GetBool("marquee", _marquee_flg);
}
