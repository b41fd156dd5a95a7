/*
 * Carries a script row onto the balloon in two steps. Next keeps the row's line, name and kind and
 * starts the typing, then MessageStart picks the picture and puts up the name, reading what Next
 * left behind, so Next has to come first. When the typing ends, the callback reaches MessageEnd,
 * which stops the speaker's mouth and brings up the wait mark. The scene is reached through
 * AdvMessageOwner, looked up at each use, so SetBalloon and SetMessageText also work where no
 * story player runs.
 */
#include "story/player/AdvMessage.h"

#include "core/scene/CommonManager.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/Strings.h"
#include "story/player/AdvStage.h"

namespace Adv {

namespace {

using StdAdv::BALLOON_TYPE;

}  // namespace

// Null when the running scene manager does not implement AdvMessageOwner; callers must test the
// result.
AdvMessageOwner* AdvMessage::Owner() const {
  return dynamic_cast<AdvMessageOwner*>(CommonManager::Instance());
}

void AdvMessage::Awake() {
  ButtonAction::Awake();
  SetDecisionState(State::NONE);
  if (_text_message) {
    Message* message = _text_message->gameObject()->GetComponent<Message>();
    // A Message already on the label's object is reused. Without a label _message stays empty, and
    // SetMessageText then only stores the line.
    if (!message) message = _text_message->gameObject()->AddComponent<Message>();
    message->SetLabel(_text_message.get());
    message->SetLoop(false);
    _message = message;
  }
  if (_btn_close_player && _btn_close_owner && _btn_open) {
    // The handlers capture an ObjRef and test it, since a button could be pressed after the
    // balloon is gone.
    engine::ObjRef<AdvMessage> self(this);
    const auto close = [self] {
      if (!self) return;
      self->gameObject()->SetActive(false);
      engine::SetShown(self->_btn_open->gameObject(), true);
    };
    _btn_close_player->SetDecisionState(State::NONE);
    _btn_close_owner->SetDecisionState(State::NONE);
    _btn_open->SetDecisionState(State::NONE);
    _btn_close_player->AddActionFunction(close);
    _btn_close_owner->AddActionFunction(close);
    _btn_open->AddActionFunction([self] {
      if (!self) return;
      self->gameObject()->SetActive(true);
      engine::SetShown(self->_btn_open->gameObject(), false);
    });
    // The balloon and its open button take turns: one is hidden when the other shows, and the
    // balloon begins open.
    engine::SetShown(_btn_open->gameObject(), false);
  }
}

void AdvMessage::Start() {
  ButtonAction::Start();
}

BALLOON_TYPE AdvMessage::SetBalloon(BALLOON_TYPE type, int32_t face, int32_t frame) {
  // AUTO is resolved before it is stored, so the picture choice below and the returned kind both
  // use the face's kind.
  if (type == BALLOON_TYPE::AUTO) type = StdAdv::FaceBalloon(face);
  _balloon_type = type;
  // With -1 the owner's frame is taken; if the owner also says -1, or there is no owner, the last
  // frame stays. Anything outside 0 to 4 falls back to frame 0.
  if (frame == -1) {
    const AdvMessageOwner* owner = Owner();
    const int32_t fuchi = owner ? owner->GetFuchi() : -1;
    if (fuchi != -1) _fuchi = fuchi;
  } else {
    _fuchi = frame;
  }
  if (_fuchi < 0 || _fuchi >= FRAME_NUM) _fuchi = 0;
  if (_btn_close_player && _btn_close_owner) {
    const bool shown = type != BALLOON_TYPE::NONE;
    engine::SetShown(_btn_close_owner->gameObject(), _fuchi == FRAME_OWN && shown);
    engine::SetShown(_btn_close_player->gameObject(), _fuchi != FRAME_OWN && shown);
  }
  const auto kind = static_cast<int32_t>(type);
  // Kind value 3 in frame 2 gives (3 - 2) + 4 * 2 = picture 9. Kinds outside NORMAL to MIND give
  // -1, which matches no index, so the loop hides every picture.
  const int32_t picture = kind >= static_cast<int32_t>(BALLOON_TYPE::NORMAL) &&
                                  kind <= static_cast<int32_t>(BALLOON_TYPE::MIND)
                              ? (kind - 2) + KIND_NUM * _fuchi
                              : -1;
  for (std::size_t i = 0; i < _obj_balloon.size(); ++i) {
    engine::SetShown(_obj_balloon[i].get(), static_cast<int32_t>(i) == picture);
  }
  if (_text_message) engine::SetShown(_text_message->gameObject(), type != BALLOON_TYPE::NONE);
  return type;
}

void AdvMessage::SetMessageText(const std::optional<std::string>& text, bool centering,
                                bool at_once, Callback callback) {
  const std::string line = text.value_or(std::string());
  const int32_t width = text && line.find('@') == std::string::npos ? LINE_WIDTH : 0;
  // Stored before the label check because MessageStart and Comp read the line back from here.
  _message_text = text;
  if (!_message) return;
  const WordMap* words = _replace_word_map.get();
  if (callback) {
    _message->SetMessage2(line, words, at_once, std::move(callback), width, centering);
  } else {
    _message->SetMessage(line, words, at_once, width, centering);
  }
}

void AdvMessage::SetName(const std::optional<std::string>& name) {
  std::string text = name.value_or(std::string());
  // "#NAME#" does not occur inside "#TEAM_NAME#", so this first replacement leaves the second
  // placeholder whole.
  engine::ReplaceAll(text, "#NAME#", UserData::GetOwnerName());
  engine::ReplaceAll(text, "#TEAM_NAME#", UserData::GetTeamName());
  if (_text_name) _text_name->SetText(text);
}

void AdvMessage::Next(AdvChara* /*slot*/, const std::optional<std::string>& line,
                      const std::optional<std::string>& name, BALLOON_TYPE balloon,
                      bool centering) {
  _isCentering = centering;
  if (line) {
    engine::ObjRef<AdvMessage> self(this);
    const auto end = [self] {
      if (self) self->MessageEnd();
    };
    // An empty line repeats the stored one at once and clears _message_update, which tells
    // MessageStart that the row has no line of its own. With nothing stored yet, the empty text is
    // set like a normal line.
    if (line->empty() && _message_text) {
      _message_update = false;
      SetMessageText(_message_text, centering, true, end);
    } else {
      _message_update = true;
      SetMessageText(line, centering, false, end);
    }
  }
  // SAME keeps the kind MessageStart last resolved: after an AUTO row that is the concrete kind of
  // that row's face, not AUTO again.
  if (balloon != BALLOON_TYPE::SAME) _balloon_type = balloon;
  _name = name.value_or(std::string());
}

void AdvMessage::MessageStart(AdvChara* slot) {
  BALLOON_TYPE type = BALLOON_TYPE::NONE;
  int32_t face = 1;
  // AUTO needs a slot to supply the face; without one it becomes NORMAL. A stored NONE passes
  // through both branches and hides the balloon.
  if (_balloon_type == BALLOON_TYPE::AUTO && slot) {
    type = BALLOON_TYPE::AUTO;
    face = slot->GetFace();
  } else if (_balloon_type != BALLOON_TYPE::NONE) {
    type = _balloon_type == BALLOON_TYPE::AUTO ? BALLOON_TYPE::NORMAL : _balloon_type;
    face = -1;
  }
  _balloon_type = SetBalloon(type, face, -1);
  AdvMessageOwner* owner = Owner();
  if (owner) owner->SetCharaMouse(true, slot);
  SetWaitIcon(false);
  SetName(_name);
  const bool own_line = _message_update && _message_text && !_message_text->empty();
  // A line of its own is already being typed and ends through the callback given in Next. During a
  // skip this returns as well, so the balloon does not call the owner's Next.
  if (own_line || (owner && owner->GetSkip())) return;
  // No callback is passed because MessageEnd is called directly below. The owner's Next comes
  // last, since it may start another row that overwrites this balloon's state.
  SetMessageText(_message_text, _isCentering, true, nullptr);
  MessageEnd();
  if (owner) owner->Next();
}

void AdvMessage::MessageEnd() {
  AdvMessageOwner* owner = Owner();
  if (owner) owner->SetCharaMouse(false, nullptr);
  // Once the owner has finished, the wait mark is left as it is; without an owner it is shown.
  if (!owner || !owner->finish_flg()) SetWaitIcon(true);
}

void AdvMessage::Comp() {
  // Sets the stored line again in full, without a callback, so the end step has to be called here.
  SetMessageText(_message_text, _isCentering, true, nullptr);
  MessageEnd();
}

void AdvMessage::Action() {
  ButtonAction::Action();
  if (AdvMessageOwner* owner = Owner()) owner->Action();
}

// Both close buttons get the function, because the frame decides which of them is visible. If
// either is absent, nothing is registered.
void AdvMessage::AddBallonCloseFunc(DelegateFunc callback) {
  if (!_btn_close_player || !_btn_close_owner) return;
  _btn_close_player->AddActionFunction(callback);
  _btn_close_owner->AddActionFunction(std::move(callback));
}

void AdvMessage::AddBallonOpenFunc(DelegateFunc callback) {
  if (_btn_open) _btn_open->AddActionFunction(std::move(callback));
}

bool AdvMessage::IsMessageWait() const {
  return _message && _message->IsMessageWait();
}

std::string AdvMessage::GetName() const {
  // Reads the label rather than _name, which still holds the unreplaced placeholders.
  return _text_name ? _text_name->_text : std::string();
}

void AdvMessage::SetNameVisible(bool visible) {
  if (_text_name) engine::SetShown(_text_name->gameObject(), visible);
}

void AdvMessage::SetWaitIcon(bool visible) {
  engine::SetShown(_obj_wait.get(), visible);
}

bool AdvMessage::IsWaitIcon() const {
  return _obj_wait && _obj_wait->activeSelf();
}

std::string AdvMessage::ShownText() const {
  return _message ? _message->GetMessage() : std::string();
}

void AdvMessage::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _text_name, _text_message, _obj_balloon, _obj_wait, _btn_close_player,
                   _btn_close_owner, _btn_open);
}

PITCH_REGISTER_COMPONENT(AdvMessage)

}  // namespace Adv
