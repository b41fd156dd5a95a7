/*
 * Drives a pop-up where a navigator character speaks one line chosen by occasion. Init wires the
 * tap area and leaves the window off; Open then selects the widgets and the place id for the kind,
 * draws a line and shows the window. Open also stores the kind and the navigator, which Tap and
 * Close rely on later. Callbacks capture an ObjRef instead of this, so one that fires after the
 * window is destroyed does nothing.
 */
#include "navi/league/LeagueCharaEffect.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "navi/line/SerifDataManager.h"
#include "navi/navi/NaviChara.h"
#include "ui/control/ButtonAction.h"
#include "ui/text/Message.h"

namespace League {

namespace {

constexpr int32_t kBalloonNormal = 2;
constexpr int32_t kBalloonFrame = 2;

// One style shared by all windows. Being a function-local static, it is constructed on first use,
// so it can be installed from another file's static initialisation.
LeagueCharaEffect::BalloonStyle& Style() {
  static LeagueCharaEffect::BalloonStyle style;
  return style;
}

}  // namespace

// Passing an empty function turns styling off again, because Open tests the style before calling
// it.
void LeagueCharaEffect::SetBalloonStyle(BalloonStyle style) {
  Style() = std::move(style);
}

void LeagueCharaEffect::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("objCaptain", _obj_captain);
  reader.Bind("objMvp", _obj_mvp);
  reader.Bind("objSNova", _obj_s_nova);
  reader.Bind("naviCaptain", _navi_chara_captain);
  reader.Bind("naviMvp", _navi_chara_mvp);
  reader.Bind("naviSNova", _navi_chara_s_nova);
  reader.Bind("balloonCaptain", _adv_message_captain);
  reader.Bind("balloonMvp", _adv_message_mvp);
  reader.Bind("balloonSNova", _adv_message_s_nova);
  reader.Bind("button", _button);
  reader.Bind("textType", _text_type);
  reader.Bind("objWait", _obj_wait);
}

void LeagueCharaEffect::Init() {
  // A template without a button is accepted: the window is still closed below, but no tap reaches
  // it.
  if (ButtonAction* button = _button.get()) {
    button->SetDecisionState(ButtonAction::State::NONE);
    engine::ObjRef<LeagueCharaEffect> self(this);
    button->SetActionFunction([self] {
      if (LeagueCharaEffect* window = self.get()) window->Tap();
    });
  }
  Off();
}

void LeagueCharaEffect::ShowWait(bool show) {
  engine::SetShown(_obj_wait, show);
}

void LeagueCharaEffect::Open(TYPE kind, int32_t chara_id) {
  _type = kind;
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(chara_id);
  // Sets all three decorations, not just the chosen one, so reopening as MVP after CAPTAIN hides
  // the captain's.
  engine::SetShown(_obj_captain, kind == TYPE::CAPTAIN);
  engine::SetShown(_obj_mvp, kind == TYPE::MVP);
  engine::SetShown(_obj_s_nova, kind == TYPE::S_NOVA_UP);
  NaviChara* navi = nullptr;
  engine::SceneObject* balloon = nullptr;
  int32_t place = 0;
  switch (kind) {
    case TYPE::CAPTAIN:
      navi = _navi_chara_captain.get();
      balloon = _adv_message_captain.get();
      place = static_cast<int32_t>(NaviChara::PLACE_ID::LEAGUE_CAPTAIN);
      break;
    case TYPE::MVP:
      if (TextUnit* title = _text_type.get()) title->SetText("MVP", 0);
      navi = _navi_chara_mvp.get();
      balloon = _adv_message_mvp.get();
      place = static_cast<int32_t>(NaviChara::PLACE_ID::LEAGUE_MVP);
      break;
    case TYPE::S_NOVA_UP:
      if (TextUnit* title = _text_type.get()) title->SetText("", 0);
      navi = _navi_chara_s_nova.get();
      balloon = _adv_message_s_nova.get();
      place = static_cast<int32_t>(NaviChara::PLACE_ID::BOARD_S_NOVA_UP);
      break;
  }
  bool has_line = false;
  if (navi) {
    Message* msg = navi->GetMessage();
    // Clears text left from an earlier Open before the new line is known.
    if (msg) msg->SetMessage("", true, false);
    const auto line =
        NaviChara::LotSerifData(SerifDataManager::GetInstance()->GetSerifData(chara_id, place));
    const auto basic = static_cast<int32_t>(StdChara::FACE::BASIC);
    // The lookup may give no card for this id; the portrait is then set from the bare character
    // id.
    if (card) {
      navi->SetChara(*card, basic, false);
    } else {
      navi->SetChara(chara_id, 0, 0, basic, false, false);
    }
    // A heroine without a line of the place keeps her portrait and shows no empty balloon; a tap
    // closes the window.
    has_line = line->_serif && !line->_serif->empty();
    if (has_line) navi->SetComment(*line, false, true);
    if (has_line) {
      navi->ShowWindow();
    } else {
      navi->HideWindow();
    }
    engine::ObjRef<LeagueCharaEffect> self(this);
    if (msg && has_line) {
      msg->SetMessageCallback([self] {
        if (LeagueCharaEffect* window = self.get()) window->ShowWait(true);
      });
    }
    // Tap and Close work on this navigator, as the three template references do not tell which one
    // is speaking.
    _navi_chara = navi;
    if (Style()) Style()(balloon, kBalloonNormal, line->_face, kBalloonFrame);
    if (kind == TYPE::MVP) AudioManager::PlaySe(kMvpSe);
  }
  // With a line, the wait mark stays hidden until the message callback or a tap shows it. Without
  // one it appears at once, as there is nothing to wait for.
  ShowWait(!has_line);
  On();
  if (kind == TYPE::S_NOVA_UP && navi) {
    // Running effects are stopped first, so opening the window again does not pile the rarity
    // effect onto an old one.
    navi->StopEffectAll(false);
    navi->SetEffect(NaviChara::EFFECT::RARITY_UP_S_NOVA, true);
  }
}

// Closes at once if there is no message, its object is inactive, or it is already waiting.
// Otherwise the line is still being typed: the tap completes it and shows the wait mark, and the
// next tap finds the message waiting and closes.
void LeagueCharaEffect::Tap() {
  NaviChara* navi = _navi_chara.get();
  Message* msg = navi ? navi->GetMessage() : nullptr;
  if (!msg || !msg->gameObject()->activeSelf() || msg->IsMessageWait()) {
    Close();
    return;
  }
  msg->SkipMessage();
  ShowWait(true);
}

void LeagueCharaEffect::Close() {
  // Open starts this sound for MVP alone, so _type must still hold the opened kind here.
  if (_type == TYPE::MVP) AudioManager::StopSe(kMvpSe);
  if (_navi_chara) NaviChara::StopNaviVoice();
  Off();
}

}  // namespace League

// Registers the class under its name without the namespace, the same name that
// RegisterCharaNaviComponents links.
PITCH_REGISTER_COMPONENT_AS(League::LeagueCharaEffect, LeagueCharaEffect)
