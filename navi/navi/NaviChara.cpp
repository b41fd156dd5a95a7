// The navigator's heroine, her window, comments, reactions, voice and motions.
#include "navi/navi/NaviChara.h"

#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "display/motion/TransUnit2D.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/Strings.h"
#include "navi/portrait/CharaBase.h"
#include "ui/text/Message.h"

namespace {

// Motions of the action table.
constexpr float kHopPower = 0.2f, kHopTime = 0.09f;
constexpr float kHop3Power = 0.12f;
constexpr float kBowPower = -0.2f, kBowTime = 0.22f;
constexpr float kTremblePower = 2.0f;

}  // namespace

// The button's own properties are read first, then the objects this class draws on. `messageLine`
// keeps its present value as the default.
void NaviChara::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  reader.Bind("chara", _chara);
  reader.Bind("msg", _msg);
  reader.Bind("textName", _text_name);
  reader.Bind("tapMessage", _tap_message);
  _message_line = reader.GetInt("messageLine", _message_line);
}

void NaviChara::Start() {
  ButtonAction::Start();
  SetDecisionState(State::NONE);
  _scale_flg = false;
  _color_flg = false;
}

void NaviChara::Update() {
  ButtonAction::Update();
  CharaBase* chara = _chara.get();
  // During a voiced reaction the voice's start and end drive the mouth, so the text must not touch
  // it here.
  if (_reaction || !chara) return;
  if (!_mouse_anim) {
    chara->SetMouthAnim(false);
    return;
  }
  const Message* msg = _msg.get();
  // The mouth moves while text is running and rests once the message waits. Having no message box
  // counts as waiting. Below, the portrait is only told when its state has to change.
  const bool waiting = !msg || msg->IsMessageWait();
  if (!waiting && !chara->GetMouthAnim()) {
    chara->SetMouthAnim(true);
  } else if (waiting && chara->GetMouthAnim()) {
    chara->SetMouthAnim(false);
  }
}

void NaviChara::Register() {
  // Several calls lead here for the same navigator, so one already listed is not added twice.
  for (const auto& navi : _navi_chara_list)
    if (navi.get() == this) return;
  _navi_chara_list.emplace_back(this);
}

// --- the heroine -------------------------------------------------------------------------------

void NaviChara::SetChara(int32_t chara_id, int32_t pose, int32_t costume, int32_t face, bool dere,
                         bool update) {
  if (CharaBase* chara = _chara.get()) {
    chara->ClearSpriteCache();
    // Kept for Redraw, which uses this pose and costume whenever a line gives a plain heroine id.
    _pose = pose;
    _costume = costume;
    chara->InitBase(chara_id, pose, costume, update);
    chara->InitFace(face, true);
    chara->SetDere(dere);
  }
  Register();
}

void NaviChara::SetChara(const StdChara::CharaDataEx& card, int32_t face, bool dere) {
  SetChara(card._chara_id, card._pose, card._costume, face, dere, false);
}

int32_t NaviChara::GetChara() const {
  return _chara ? _chara->GetChara() : -1;
}
int32_t NaviChara::GetPose() const {
  return _chara ? _chara->GetPose() : -1;
}
int32_t NaviChara::GetCostume() const {
  return _chara ? _chara->GetCostume() : -1;
}

void NaviChara::ShowChara() {
  gameObject()->SetActive(true);
}
void NaviChara::HideChara() {
  gameObject()->SetActive(false);
}

void NaviChara::ShowWindow() {
  engine::SetShown(_tap_message.get(), true);
  engine::SetShown(_msg.get(), true);
}

void NaviChara::HideWindow() {
  engine::SetShown(_tap_message.get(), false);
  if (Message* msg = _msg.get()) {
    msg->SetMessage("", true, false);
    engine::SetShown(msg, false);
  }
}

void NaviChara::Redraw(int32_t chara_id, int32_t face, bool dere) {
  CharaBase* chara = _chara.get();
  // An empty line names no heroine: the portrait stays as it is.
  if (!chara || chara_id <= 0) return;
  // An appearance code replaces pose and costume for this drawing only. The stored ones stay, so
  // the next plain id is drawn in the look given to SetChara.
  int32_t pose = _pose, costume = _costume;
  if (NaviCharaDefs::IsAppearanceCode(chara_id)) {
    const auto look = NaviCharaDefs::SplitAppearanceCode(chara_id);
    chara_id = look.chara;
    pose = look.pose;
    costume = look.costume;
  }
  chara->ClearSpriteCache();
  chara->InitBase(chara_id, pose, costume, false);
  chara->InitFace(face, true);
  chara->SetDere(dere);
}

// --- showing comments --------------------------------------------------------------------------

void NaviChara::StopCommentRoutines() {
  // Either routine would put up another comment when its wait is over. Stopping both first keeps
  // an old wait from replacing the comment about to be shown.
  StopRoutine("AgainComment");
  StopRoutine("NextComment");
}

std::string NaviChara::CommentText(const std::string& text) const {
  // Works on a copy, so the stored comment keeps its placeholder and shows the current count each
  // time: after 3 taps "#TOUCH_COUNT#" reads "3".
  std::string shown = text;
  engine::ReplaceAll(shown, "#TOUCH_COUNT#", std::to_string(_tap_count));
  return shown;
}

// The balloon starts hidden (a heroine who only stands shows none) and opens with her words.
void NaviChara::ShowMessage(const std::string& text, std::function<void()> on_end) {
  Message* msg = _msg.get();
  // Without a message box `on_end` is dropped, so no following comment is started from here.
  if (!msg) return;
  msg->SetLoop(false);
  ShowWindow();
  msg->SetMessage2(text, nullptr, false, std::move(on_end), _message_line, false);
}

void NaviChara::ShowName(const std::string& name) {
  if (TextUnit* label = _text_name.get()) label->SetText(name, 0);
}

void NaviChara::SetCommentNext(const std::string& name, const std::string& text, bool mouth_anim,
                               int32_t chara, int32_t face, bool dere, int32_t wait,
                               int32_t action) {
  // Shows a comment and goes on to another: the end of the text starts NextComment, which waits
  // and then calls UpdateComment. While a reaction runs, only the text and the name change;
  // portrait, mouth and motion stay with the reaction.
  StopCommentRoutines();
  if (!_reaction) {
    Redraw(chara, face, dere);
    _mouse_anim = mouth_anim;
    Register();
    SetAction(action);
  }
  // The text may end after this object is gone, so the callback holds a reference and checks it
  // instead of capturing `this`.
  engine::ObjRef<NaviChara> self(this);
  ShowMessage(CommentText(text), [self, wait] {
    if (NaviChara* navi = self.get()) navi->StartRoutine(navi->NextComment(wait), "NextComment");
  });
  ShowName(name);
}

void NaviChara::SetComment(const GameLib::SerifData& line, bool repeat, bool voice) {
  SetComment(line._name.value_or(""), line._serif.value_or(""), line._mouth_anim, line._chara_id,
             line._face, line._dere_flg == 1, line._wait_time, line._action, line._serifVoiceData,
             repeat, voice);
}

void NaviChara::SetComment(const std::string& name, const std::string& text, bool mouth_anim,
                           int32_t chara, int32_t face, bool dere, int32_t wait, int32_t action,
                           const std::optional<GameLib::SerifData::SerifVoiceData>& voice_data,
                           bool repeat, bool voice) {
  // Unlike SetCommentNext, this can play a voice, and it goes on after the text only with
  // `repeat`. The voice is skipped during a reaction, so it does not cut in on the one being
  // spoken.
  StopCommentRoutines();
  if (!_reaction) {
    Redraw(chara, face, dere);
    _mouse_anim = mouth_anim;
    Register();
    if (voice_data && voice) {
      // A voice entry with heroine 0 names no speaker of its own, so the heroine is taken from the
      // line, whose id may be an appearance code.
      PlayNaviVoice(
          voice_data->_charaId != 0 ? voice_data->_charaId : NaviCharaDefs::HeroineOf(chara),
          voice_data->_voiceId, nullptr);
    }
    SetAction(action);
  }
  std::function<void()> on_end;
  if (repeat) {
    engine::ObjRef<NaviChara> self(this);
    on_end = [self, wait] {
      if (NaviChara* navi = self.get())
        navi->StartRoutine(navi->AgainComment(wait), "AgainComment");
    };
  }
  ShowMessage(CommentText(text), std::move(on_end));
  ShowName(name);
}

engine::Routine NaviChara::WaitAfterComment(int32_t wait) {
  // The wait is in milliseconds: 2000 gives 2 seconds. After it the routine also lets a motion of
  // the portrait finish, so the next comment does not redraw her in the middle of a hop. The
  // portrait is looked up anew each frame because it may go away meanwhile.
  co_await engine::WaitSeconds{static_cast<float>(wait) / 1000.0f};
  while (_chara && _chara->GetTrans() && _chara->GetTrans()->IsMoveOffset())
    co_await engine::NextFrame{};
}

engine::Routine NaviChara::NextComment(int32_t wait) {
  engine::Routine pause = WaitAfterComment(wait);
  co_await pause;
  UpdateComment(-1);
}

engine::Routine NaviChara::AgainComment(int32_t wait) {
  engine::Routine pause = WaitAfterComment(wait);
  co_await pause;
  // Read after the wait, so a comment stored in the meantime is the one shown. The copy keeps the
  // strings steady while SetCommentNext uses them. The repeat has no voice, and NextComment
  // follows it.
  const COMMENT_DATA again = _comment_data_now;
  SetCommentNext(again._name, again._comment, again._mouth_anim, again._chara, again._face,
                 again._dere, again._wait, again._action);
}

// --- reactions and voice -----------------------------------------------------------------------

void NaviChara::SetCommentReaction(const GameLib::SerifData& line) {
  // The face number is converted here, whereas SetComment passes the line's face on as it is.
  SetCommentReaction(line._chara_id, static_cast<int32_t>(StdChara::ChangeFaceForInt(line._face)),
                     line._mouth_anim, line._dere_flg == 1, line._action, line._serifVoiceData,
                     true);
}

void NaviChara::SetCommentReaction(
    int32_t chara, int32_t face, bool mouth_anim, bool dere, int32_t action,
    const std::optional<GameLib::SerifData::SerifVoiceData>& voice_data, bool voice) {
  // The portrait is redrawn even if a reaction is already running, so a new reaction takes over
  // from the old one.
  Redraw(chara, face, dere);
  _mouse_anim = false;
  Register();
  SetAction(action);
  // Without a voice the reaction is only the new look and the motion. `_reaction` is not set,
  // since no voice end would clear it.
  if (!voice_data || !voice) return;
  _mouse_anim = mouth_anim;
  // The earlier voice is stopped before the flag is set, because a reaction's end callback clears
  // `_reaction`.
  StopNaviVoice();
  _reaction = true;
  engine::ObjRef<NaviChara> self(this);
  // Ends the reaction: the mouth closes, the motion is ended through SetAction, and clearing the
  // flag gives the portrait back to Update and the comments. It runs at the end of the voice, or
  // at once below, and does nothing if the navigator is gone.
  const auto finished = [self] {
    NaviChara* navi = self.get();
    if (!navi) return;
    if (CharaBase* portrait = navi->_chara.get()) portrait->SetMouthAnim(false);
    navi->_mouse_anim = false;
    navi->SetAction(static_cast<int32_t>(ACTION::NONE));
    navi->_reaction = false;
  };
  const int32_t speaker =
      voice_data->_charaId != 0 ? voice_data->_charaId : NaviCharaDefs::HeroineOf(chara);
  if (!PlayNaviVoice(speaker, voice_data->_voiceId, finished)) {
    // No end will come for a refused voice: the reaction ends now.
    finished();
    return;
  }
  // Set directly, as Update leaves the mouth alone while `_reaction` is on.
  if (CharaBase* portrait = _chara.get()) portrait->SetMouthAnim(mouth_anim);
}

bool NaviChara::PlayNaviVoice(int32_t chara_id, int32_t voice_id, std::function<void()> finish) {
  // The costume passed is the one stored by SetChara, even if the portrait is drawn from an
  // appearance code. The shared group lets StopNaviVoice stop whichever navigator voice is
  // playing.
  return AudioManager::PlayVoice(chara_id, voice_id, std::string(kVoiceGroup), true,
                                 std::move(finish), _costume);
}

engine::Routine NaviChara::ReactionCoroutine(int32_t /*chara_id*/, int32_t /*voice_id*/,
                                             int32_t wait_frames) {
  _reaction = true;
  const std::string group(kVoiceGroup);
  // Gives the voice time to start: with `wait_frames` 0 it waits at most one frame, with 10 at
  // most eleven. If no voice starts, the loop below ends at once and the mouth closes again
  // without a frame in between.
  for (int32_t frames = 0; frames <= wait_frames && !AudioManager::IsPlayVoiceGroup(group);
       ++frames)
    co_await engine::NextFrame{};
  if (CharaBase* portrait = _chara.get()) portrait->SetMouthAnim(true);
  while (AudioManager::IsPlayVoiceGroup(group)) co_await engine::NextFrame{};
  if (CharaBase* portrait = _chara.get()) portrait->SetMouthAnim(false);
  _reaction = false;
  SetAction(static_cast<int32_t>(ACTION::NONE));
}

void NaviChara::StopNaviVoice() {
  AudioManager::StopVoiceGroup(kVoiceGroup);
}

void NaviChara::SetAction(int32_t action) {
  CharaBase* chara = _chara.get();
  if (!chara) return;
  // Both calls come before any new motion, so one still running is not mixed with the next. NONE
  // and numbers without a case do only this, which is how a reaction's end settles the portrait.
  chara->JumpComp();
  chara->ShakeComp();
  switch (static_cast<ACTION>(action)) {
    case ACTION::HOP:
      chara->Jump(kHopPower, kHopTime, 1);
      break;
    case ACTION::HOP_3:
      // Three hops at a lower power than the single one, 0.12 against 0.2, with the same time
      // value.
      chara->Jump(kHop3Power, kHopTime, 3);
      break;
    case ACTION::BOW:
      // The bow uses the same call as a hop, with a negative power and a longer time.
      chara->Jump(kBowPower, kBowTime, 1);
      break;
    case ACTION::TREMBLE:
      chara->Shake(kTremblePower);
      break;
    default:
      break;
  }
}

PITCH_REGISTER_COMPONENT(NaviChara)
