#include "chara/detail/status/CharaStatus.h"

#include <algorithm>

#include "chara/detail/hub/CharaFavoriteButton.h"
#include "chara/detail/status/CharaStatusInfo.h"
#include "chara/detail/training/TrainingWeb.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "ui/back/BackButtonInterfaceClass.h"

namespace Chara {

namespace {

constexpr float kZoomBackScale = 1.778125f;

GameLib::GameMgr* Mgr() {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance().get() : nullptr;
}

void SetActive(const engine::ObjRef<engine::SceneObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

void Bind(const engine::ObjRef<ButtonAction>& button, std::function<void()> action) {
  if (!button) return;
  button->SetDecisionState(ButtonAction::State::NONE);
  button->SetActionFunction(std::move(action));
}

}  // namespace

void CharaStatus::Init(int32_t man_id) {
  _man_id = man_id;
  GameLib::GameMgr* mgr = Mgr();
  const auto card = mgr ? mgr->GetCharaData(man_id) : nullptr;
  if (!card) {
    engine::LogError("CharaStatus: no card " + std::to_string(man_id));
    return;
  }
  const auto master = GameLib::GameMgr::GetCharaMasterData(card->_chara_id);
  const std::string scene = engine::ActiveSceneName();
  _menu_type = scene == "ownerroom"    ? TYPE::OWNERROOM
               : scene == "chara_list" ? TYPE::CHARA
                                       : TYPE::SCOUT;
  engine::ObjRef<CharaStatus> self(this);
  if (_button_status_rotate) {
    const bool can_turn = master && master->_rotate_flg == 1;
    _button_status_rotate->_invalid_flg = !can_turn;
    if (can_turn)
      Bind(_button_status_rotate, [self] {
        if (!self) return;
        self->ChangeScreen(SCREEN::ZOOM);
        self->_zoom_entry =
            BackButtonInterfaceClass::Create({self.get(), "ChangeScreen", [self] {
                                                if (self) self->ChangeScreen(SCREEN::STATUS);
                                              }});
      });
  }
  if (_button_status_favorite) _button_status_favorite->Init(card->_favorite);
  Bind(_button_rental, [self] {
    if (self) self->ExeRental(self->_man_id);
  });
  Bind(_button_zoom_rotate, [self] {
    if (!self) return;
    if (std::shared_ptr<BackButtonInterfaceClass> entry = self->_zoom_entry) {
      self->_zoom_entry.reset();
      entry->BackButtonFunc();
    } else {
      self->ChangeScreen(SCREEN::STATUS);
    }
  });
  if (_button_zoom_appearance)
    _button_zoom_appearance->gameObject()->SetActive(card->_appearance_data.size() > 1);
  if (_status_info)
    _status_info->Init(card->_chara_id,
                       card->_now_appearance_user_data
                           ? card->_now_appearance_user_data->Appearance()
                           : std::string("0000"),
                       _menu_type != TYPE::SCOUT);
  UpdateData();
}

void CharaStatus::UpdateData() {
  GameLib::GameMgr* mgr = Mgr();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  if (!card) return;
  if (_status_info) _status_info->SetParam(card, CharaStatusInfo::STATUS);
  const bool scout = _menu_type == TYPE::SCOUT;
  SetActive(_obj_set_button, !scout);
  if (_button_zoom_talk) _button_zoom_talk->gameObject()->SetActive(!scout);
  if (!scout) {
    if (_button_rental) _button_rental->gameObject()->SetActive(!card->_rental);
    SetActive(_obj_rental, card->_rental != 0);
  }
  ChangeScreen(_screen);
}

void CharaStatus::ChangeScreen(SCREEN screen) {
  _screen = screen;
  const bool zoom = screen == SCREEN::ZOOM;
  SetActive(_obj_status, !zoom);
  SetActive(_obj_zoom, zoom);
  if (_obj_back) {
    _obj_back->SetLocalEulerZ(zoom ? 90.0f : 0.0f);
    const float scale = zoom ? kZoomBackScale : 1.0f;
    _obj_back->SetLocalScale({scale, scale, 1.0f});
  }
  if (zoom) {
    if (_callback_zoom) _callback_zoom();
    _hideUICoroutine.Stop();
    _fade_frame = 0;
    SetZoomButtons(1.0f, true);
    _hideUICoroutine = StartRoutine(FadeRoutine());
  } else {
    if (_callback_status) _callback_status();
    _hideUICoroutine.Stop();
  }
}

engine::Routine CharaStatus::FadeRoutine() {
  for (;;) {
    co_await engine::NextFrame{};
    engine::Engine* engine = engine::Engine::Current();
    FadeStep(engine && engine->input().GetMouseButton(0));
  }
}

void CharaStatus::FadeStep(bool touching) {
  if (touching) {
    _fade_frame = 0;
    SetZoomButtons(1.0f, true);
    return;
  }
  if (_fade_frame >= kFadeStayFrames)
    SetZoomButtons(std::max(0.0f, 1.0f - static_cast<float>(_fade_frame - kFadeStayFrames) /
                                             static_cast<float>(kFadeFrames)),
                   false);
  ++_fade_frame;
}

void CharaStatus::SetZoomButtons(float alpha, bool valid) {
  _zoom_alpha = alpha;
  for (const auto* button : {&_button_zoom_appearance, &_button_zoom_rotate, &_button_zoom_talk}) {
    if (!*button) continue;
    (*button)->SetColor({1.0f, 1.0f, 1.0f, alpha});
    (*button)->_invalid_flg = !valid;
  }
}

void CharaStatus::ExeRental(int32_t man_id) {
  GameLib::GameMgr* mgr = Mgr();
  if (!mgr || !mgr->GetSystemScenebehaviour()) return;
  Training::StartIndicator();
  mgr->GetSystemScenebehaviour()->StartRoutine(RentalRoutine(man_id));
}

engine::Routine CharaStatus::RentalRoutine(int32_t man_id) {
  std::weak_ptr<bool> alive = _alive;
  Training::EnableBackKey(false);
  Dict form;
  form.Set("man_id", man_id);
  auto loader = Training::Send("exe_chara_rental", RENTAL_URL, &form);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // A failure has shown the request layer's panel; the page shows the card as held.
  if (alive.lock()) UpdateData();
  Training::EndIndicator();
  Training::EnableBackKey(true);
}

void CharaStatus::StartEndScene(HttpLoader& loader) {
  GameLib::GameMgr* mgr = Mgr();
  const auto card = mgr && _man_id != -1 ? mgr->GetCharaData(_man_id) : nullptr;
  if (!card || !_button_status_favorite ||
      card->_favorite == _button_status_favorite->GetFavorite())
    return;
  Dict form;
  form.Set("man_id", _man_id);
  form.Set("favorite", _button_status_favorite->GetFavorite());
  loader.Startup();
  loader.AddRequest("exe_chara_favorite", Common::GetWebServerURL(FAVORITE_URL), &form);
  loader.StartRequest();
}

bool CharaStatus::IsEndSceneOK(const HttpLoader& loader) const {
  return _man_id == -1 || loader.IsCmpAll();
}

void CharaStatus::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_obj_status", _obj_status);
  reader.Bind("_obj_zoom", _obj_zoom);
  reader.Bind("_obj_set_button", _obj_set_button);
  reader.Bind("_obj_rental", _obj_rental);
  reader.Bind("_status_info", _status_info);
  reader.Bind("_button_status_favorite", _button_status_favorite);
  reader.Bind("_button_status_rotate", _button_status_rotate);
  reader.Bind("_button_rental", _button_rental);
  reader.Bind("_button_zoom_rotate", _button_zoom_rotate);
  reader.Bind("_button_zoom_appearance", _button_zoom_appearance);
  reader.Bind("_button_zoom_talk", _button_zoom_talk);
}

PITCH_REGISTER_COMPONENT(CharaStatus)

}  // namespace Chara
