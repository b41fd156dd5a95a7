/*
 * Runs the status page of one card, made of a status screen and a zoom screen that share the card
 * id, the voice lines and the look set by SetChara. Init binds the buttons and ends in UpdateData,
 * which redraws the page from the card as it is held at that moment. ChangeScreen swaps the
 * screens and starts or stops the fading of the zoom buttons. Routines that wait check that the
 * page still exists before they touch it. When the scene ends, StartEndScene sends a changed
 * favorite mark and IsEndSceneOK tells whether the answer is in.
 */
#include "chara/detail/status/CharaStatus.h"

#include <algorithm>

#include "chara/detail/ViewParts.h"
#include "chara/detail/hub/CharaDetail.h"
#include "chara/detail/hub/CharaFavoriteButton.h"
#include "chara/detail/status/CharaStatusInfo.h"
#include "chara/detail/training/TrainingWeb.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/chara/StdChara.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "navi/status/CharaZoom.h"
#include "navi/status/LookLoads.h"
#include "net/request/HttpLoader.h"
#include "team/TeamCardHooks.h"
#include "team/widget/PositionPanel.h"
#include "team/widget/PresetName.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/touch/Pinch.h"

namespace Chara {

namespace {

using Parts::Bind;

// Applied to the background's width and height together while it is turned by 90 degrees for the
// zoom screen.
constexpr float kZoomBackScale = 1.778125f;
constexpr const char* kBelongPath = "info/status1/belong/";
// The position in this list is the key that ShowBelong looks up, so the order matters. Key 2 leads
// to "info/status1/belong/company". The names are matched to scene objects exactly as spelled.
constexpr const char* kBelongNames[] = {"icon_team", "clunhouse", "company", "stadium"};
constexpr int32_t kBasicFace = static_cast<int32_t>(StdChara::FACE::BASIC);

// A missing entry and one that is not an integer both read as 0.
int32_t IntOf(const Dict& dict, const char* key) {
  const Value* value = dict.Find(key);
  return value ? value->TryGetInt32().value_or(0) : 0;
}

}  // namespace

void CharaStatus::Init(int32_t man_id) {
  _man_id = man_id;
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(man_id) : nullptr;
  if (!card) {
    engine::LogError("CharaStatus: no card " + std::to_string(man_id));
    return;
  }
  const auto master = GameLib::GameMgr::GetCharaMasterData(card->_chara_id);
  const std::string scene = engine::ActiveSceneName();
  // Decided before UpdateData runs, which uses it to choose the buttons and to build the voice
  // lines. A scene with neither name counts as SCOUT.
  _menu_type = scene == "ownerroom"    ? TYPE::OWNERROOM
               : scene == "chara_list" ? TYPE::CHARA
                                       : TYPE::SCOUT;
  engine::ObjRef<CharaStatus> self(this);
  if (_button_status_rotate) {
    const bool can_turn = master && master->_rotate_flg == 1;
    // A card whose master data is missing or does not allow turning keeps the button inert and
    // without an action.
    _button_status_rotate->_invalid_flg = !can_turn;
    if (can_turn)
      Bind(_button_status_rotate, [self] {
        if (!self) return;
        self->ResetPinch();
        self->ChangeScreen(SCREEN::ZOOM);
        // The entry leads back to the status screen. It is kept so that the zoom screen's rotate
        // button can go out through the same entry.
        self->_zoom_entry =
            BackButtonInterfaceClass::Create({self.get(), "ChangeScreen", [self] {
                                                if (self) self->ChangeScreen(SCREEN::STATUS);
                                              }});
      });
  }
  if (_button_status_favorite) _button_status_favorite->Init(card->_favorite);
  // Pairs each talk button with the portrait that speaks. The action keeps a pointer to the member
  // reference, which is valid only while the page exists, so self is tested first.
  for (const auto& [button, navi] : {std::pair{&_button_status_talk, &_navi_chara_status},
                                     std::pair{&_button_zoom_talk, &_navi_chara_zoom}}) {
    if (!*button) continue;
    (*button)->SetPlaySe("-1");
    Bind(*button, [self, navi = navi] {
      if (self) self->Talk(navi->get());
    });
  }
  Bind(_button_rental, [self] {
    if (self) self->ExeRental(self->_man_id);
  });
  ShowBelong();
  Bind(_button_zoom_rotate, [self] {
    if (!self) return;
    // The local copy keeps the entry alive while the member is cleared, so nothing run by the
    // entry finds it still set. If zoom was opened without an entry, the screen is switched
    // directly.
    if (std::shared_ptr<BackButtonInterfaceClass> entry = self->_zoom_entry) {
      self->_zoom_entry.reset();
      entry->BackButtonFunc();
    } else {
      self->ChangeScreen(SCREEN::STATUS);
    }
  });
  if (_button_zoom_appearance) {
    Bind(_button_zoom_appearance, [self] {
      // Ignores presses while an earlier costume is still loading.
      if (!self || self->_changing_appearance) return;
      self->ResetPinch();
      self->StartRoutine(self->ChangeAppearanceRoutine());
    });
    // With a single appearance there is nothing to switch to, so the button shows only from two
    // up.
    _button_zoom_appearance->gameObject()->SetActive(card->_appearance_data.size() > 1);
  }
  // Makes the UpdateData call at the end of Init build the voice lines for this card. The flag is
  // shared by the whole hub, so clearing it asks for a rebuild.
  CharaDetail::_update_navi_serif = false;
  if (_status_info)
    _status_info->Init(card->_chara_id,
                       card->_now_appearance_user_data
                           ? card->_now_appearance_user_data->Appearance()
                           : std::string("0000"),
                       _menu_type != TYPE::SCOUT);
  if (_pinch) {
    // Zoom runs from half to double size and starts at 1.
    _pinch->SetPinchRateLimit(0.5f, 2.0f);
    _pinch->SetChildRect({-5.0f, -2.5f, 10.0f, 5.0f});
    _pinch->SetPos({0.0f, 0.0f, 0.0f});
    _pinch->SetPinchRate(1.0f);
  }
  UpdateData();
}

void CharaStatus::UpdateData() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  if (!card) return;
  // Built once per clearing of the flag, so ordinary refreshes keep the place in the lines. Only
  // the card list scene does this.
  if (!CharaDetail::_update_navi_serif && _menu_type == TYPE::CHARA) {
    BuildSerifList(*card);
    CharaDetail::_update_navi_serif = true;
  }
  ShowOnNavi(_navi_chara_status.get(), *card);
  if (_status_info) _status_info->SetParam(card, CharaStatusInfo::STATUS);
  const bool scout = _menu_type == TYPE::SCOUT;
  engine::SetShown(_obj_set_button, !scout);
  if (_button_zoom_talk) _button_zoom_talk->gameObject()->SetActive(!scout);
  if (!scout) {
    // The rental button and the rental mark exclude each other: a card with _rental 0 shows the
    // button, any other value shows the mark. The scout page leaves both as they are.
    if (_button_rental) _button_rental->gameObject()->SetActive(!card->_rental);
    engine::SetShown(_obj_rental, card->_rental != 0);
  }
  ShowOnNavi(_navi_chara_zoom.get(), *card);
  // Applies the current screen again, which also stops the voice and, in zoom, brings the buttons
  // back to full strength.
  ChangeScreen(_screen);
  if (_positionPanel) {
    // Uses the remembered choice, so a refresh does not bring back a panel hidden through
    // SetVisiblePositionPanel.
    _positionPanel->gameObject()->SetActive(_isPositionPanelActive);
    _positionPanel->SetProper(*card, -1);
  }
}

void CharaStatus::BuildSerifList(StdChara::CharaDataEx& card) {
  _serif_list = CharaZoom::VoicedLines(card);
  _serif_index = 0;
  _canTalk = !_serif_list.empty();
  // Without any line both talk buttons go inert.
  for (const auto* button : {&_button_status_talk, &_button_zoom_talk})
    if (*button) (*button)->_invalid_flg = !_canTalk;
}

void CharaStatus::Talk(NaviChara* navi) {
  // Both talk buttons move the same index, so the lines carry on from one screen to the other.
  _serif_index = CharaZoom::PlayNextLine(_serif_list, _serif_index, navi);
}

void CharaStatus::SetChara(int32_t chara_id, int32_t pose, int32_t costume) {
  // The look is kept as well as shown, so later refreshes use it in place of the card's own.
  _set_chara = StdChara::CharaFormat(chara_id, pose, costume);
  for (NaviChara* navi : {_navi_chara_status.get(), _navi_chara_zoom.get()})
    if (navi) navi->SetChara(chara_id, pose, costume, kBasicFace, false, false);
}

void CharaStatus::ShowOnNavi(NaviChara* navi, const StdChara::CharaDataEx& card) {
  if (!navi) return;
  // Until SetChara has been called, the card's own look is shown. After that the stored text is
  // split back into chara, pose and costume.
  if (!_set_chara) {
    navi->SetChara(card, kBasicFace, false);
    return;
  }
  const Dict look = StdChara::CharaFormat(std::stoi(*_set_chara));
  navi->SetChara(IntOf(look, "chara_id"), IntOf(look, "pose"), IntOf(look, "costume"), kBasicFace,
                 false, false);
}

void CharaStatus::SetVisiblePositionPanel(bool flag) {
  _isPositionPanelActive = flag;
  if (_positionPanel) _positionPanel->gameObject()->SetActive(flag);
}

void CharaStatus::AddChangeFavoriteCallBack(std::function<void(int32_t, int32_t)> callback) {
  if (!_button_status_favorite || !callback) return;
  engine::ObjRef<CharaStatus> self(this);
  // The card id and the mark are read at the press, so the callback gets the values of that
  // moment.
  _button_status_favorite->AddActionFunction([self, callback = std::move(callback)] {
    if (self && self->_button_status_favorite)
      callback(self->_man_id, self->_button_status_favorite->GetFavorite());
  });
}

void CharaStatus::StopNaviVoice() {
  NaviChara::StopNaviVoice();
}

void CharaStatus::ShowBelong() {
  // The marks are looked up once and then reused. Until the info panel exists the table stays
  // empty and a later call tries again.
  if (_belongImageDict.empty() && _status_info) {
    for (int32_t key = 0; key < 4; ++key)
      _belongImageDict[key] =
          _status_info->gameObject()->Find(std::string(kBelongPath) + kBelongNames[key]);
  }
  // All marks go off first, so that at most one is lit, and none when the card has no key.
  for (auto& [key, mark] : _belongImageDict) engine::SetShown(mark, false);
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto belong = PresetName::BelongKeyOf(
      mgr && mgr->IsInDeck(_man_id), Team::TeamCardHooks::Get().GetCharaManageType(_man_id));
  if (!belong) return;
  if (const auto it = _belongImageDict.find(*belong); it != _belongImageDict.end())
    engine::SetShown(it->second, true);
}

// UpdateData calls this with the screen already shown, so each step has to bear repeating,
// including the callbacks.
void CharaStatus::ChangeScreen(SCREEN screen) {
  NaviChara::StopNaviVoice();
  _screen = screen;
  const bool zoom = screen == SCREEN::ZOOM;
  engine::SetShown(_obj_status, !zoom);
  engine::SetShown(_obj_zoom, zoom);
  if (_obj_back) {
    _obj_back->SetLocalEulerZ(zoom ? 90.0f : 0.0f);
    const float scale = zoom ? kZoomBackScale : 1.0f;
    _obj_back->SetLocalScale({scale, scale, 1.0f});
  }
  if (zoom) {
    GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
    // Shows the stored or held look again, which drops a costume tried out on an earlier visit.
    // The turn of the portrait comes after it.
    if (const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr)
      ShowOnNavi(_navi_chara_zoom.get(), *card);
    PlaceZoomNavi();
    if (_callback_zoom) _callback_zoom();
    // The old routine has to stop before a new one starts. Two of them would both advance
    // _fade_frame and the buttons would fade too early.
    _hideUICoroutine.Stop();
    _fade_frame = 0;
    SetZoomButtons(1.0f, true);
    _hideUICoroutine = StartRoutine(FadeRoutine());
  } else {
    if (_callback_status) _callback_status();
    _hideUICoroutine.Stop();
  }
}

void CharaStatus::PlaceZoomNavi() {
  if (NaviChara* navi = _navi_chara_zoom.get()) CharaZoom::TurnPortrait(*navi);
}

void CharaStatus::ResetPinch() {
  if (_pinch) _pinch->Reset();
}

engine::Routine CharaStatus::ChangeAppearanceRoutine() {
  std::weak_ptr<bool> alive = _alive;
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  NaviChara* navi = _navi_chara_zoom.get();
  if (!card || !navi) co_return;
  // The present costume is read from the portrait and not from the card, so repeated presses move
  // on from the one last shown.
  const std::string key =
      CharaZoom::NextCostumeKey(*card, StdChara::CharaFormat(navi->GetPose(), navi->GetCostume()));
  // Leaves before the busy flag and the indicator are set, so nothing has to be undone.
  if (key.empty()) co_return;
  const LookLoads::Look look = LookLoads::Of(key);
  const int32_t chara = card->_chara_id;
  _changing_appearance = true;
  // Start and Wait have to use the same key, or the wait would not concern this load.
  LookLoads::Start(this, chara, look, COSTUME_ASSET_KEY);
  Training::StartIndicator();
  co_await LookLoads::Wait(COSTUME_ASSET_KEY, CharaZoom::kLoadWaitFrames);
  Training::EndIndicator();
  if (!alive.lock()) co_return;
  _changing_appearance = false;
  // Fetched again because the portrait may have gone during the wait. Only the portrait changes;
  // the card and the look kept by SetChara stay as they are.
  if ((navi = _navi_chara_zoom.get())) {
    navi->SetChara(chara, look.pose, look.costume, kBasicFace, false, false);
    PlaceZoomNavi();
  }
}

engine::Routine CharaStatus::FadeRoutine() {
  // Has no end of its own. ChangeScreen stops it through _hideUICoroutine.
  for (;;) {
    co_await engine::NextFrame{};
    FadeStep(CharaZoom::TouchedThisFrame());
  }
}

void CharaStatus::FadeStep(bool touching) {
  if (touching) {
    _fade_frame = 0;
    SetZoomButtons(1.0f, true);
    return;
  }
  // The count is tested before it is raised, so after a touch kStayFrames quiet frames pass
  // unchanged. The next one starts the fade and at once makes the buttons unusable, however
  // visible they still are. A touch brings them back.
  if (_fade_frame >= CharaZoom::kStayFrames)
    SetZoomButtons(CharaZoom::ButtonAlpha(_fade_frame), false);
  ++_fade_frame;
}

void CharaStatus::SetZoomButtons(float alpha, bool valid) {
  _zoom_alpha = alpha;
  // This switches the buttons themselves and not their scene objects, so an appearance button
  // hidden by Init stays hidden.
  for (const auto* button : {&_button_zoom_appearance, &_button_zoom_rotate, &_button_zoom_talk}) {
    if (!*button) continue;
    CharaZoom::SetButtonAlpha(**button, alpha);
    (*button)->SetActive(valid);
    // Without lines the talk button stays inert.
    (*button)->_invalid_flg = !valid || (button == &_button_zoom_talk && !_canTalk);
  }
}

void CharaStatus::ExeRental(int32_t man_id) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  // Tested before the indicator starts, since only the routine ends it.
  if (!mgr || !mgr->GetSystemScenebehaviour()) return;
  Training::StartIndicator();
  // Started on the system's scene object and not on this page, so that leaving the page does not
  // cut the request short.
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
  // These two run even when the page is gone, or the indicator would stay up and the back key off.
  Training::EndIndicator();
  Training::EnableBackKey(true);
}

void CharaStatus::StartEndScene(HttpLoader& loader) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr && _man_id != -1 ? mgr->GetCharaData(_man_id) : nullptr;
  // The button holds the player's choice and the card the stored one. With 0 stored, a button at 1
  // sends favorite 1, while one switched on and off again sends nothing.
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
  // An id of -1 means no card was set, so there is no answer to wait for.
  return _man_id == -1 || loader.IsCmpAll();
}

void CharaStatus::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_status, _obj_zoom, _obj_set_button, _obj_rental, _status_info,
                   _button_status_favorite, _button_status_rotate, _button_status_talk,
                   _button_rental, _button_zoom_rotate, _button_zoom_appearance, _button_zoom_talk,
                   _navi_chara_status, _navi_chara_zoom, _pinch, _positionPanel);
}

PITCH_REGISTER_COMPONENT(CharaStatus)

}  // namespace Chara
