/*
 * Fills and drives a view of one owned heroine with a status screen and a turned zoom screen.
 * Opening a heroine, stepping to another and changing the background go through LoadCoroutine,
 * which starts the loads, waits a bounded time for them, then calls SetChara and Show; a costume
 * change has a routine of its own. The _loading flag keeps a second LoadCoroutine from starting,
 * and _chara_id tells SetChara whether portraits, texts and voices must be filled again. Init has
 * to run first, since it stores the manager that hosts the routines and wires the buttons.
 */
#include "navi/status/PlayersbookDetail.h"

#include <algorithm>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "core/stores/CharaProfData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaDataM.h"
#include "data/charascreen/CharaScreenState.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "display/text/TextUnit.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "navi/league/LeagueCharaSd.h"
#include "navi/status/CharaZoom.h"
#include "navi/status/LookLoads.h"
#include "navi/status/PlayersbookManager.h"
#include "navi/status/ProfilePages.h"
#include "navi/status/SdCharaFigure.h"
#include "net/cipher/TextUtil.h"
#include "team/widget/PresetName.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/Pinch.h"

namespace {

using CharaStatusWindow::CharaStatusPage::ProfilePage;

// About 1.78: a side of 640 scaled by it comes to 1138. ChangeScreen applies it to both axes
// together with the quarter turn.
constexpr float kZoomBgScale = 1138.0f / 640.0f;
// Keys of the two back actions. They differ because the cleared panel and the zoom screen are
// undone by different functions.
constexpr const char* kInterfaceToggle = "PlayersbookDetail.Interface";
constexpr const char* kReturnToStatus = "PlayersbookDetail.ReturnToStatus";
// Characters a line of the comment holds before it breaks at the next space.
constexpr int32_t kCommentLine = 34;

// Null when the game manager or its footer manager does not exist, so callers must pass the result
// on as possibly null.
engine::SceneObject* NowFooter() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  GameLib::FooterManagerInterface* footers = mgr ? mgr->GetFooterManager() : nullptr;
  return footers ? footers->GetNowFooter() : nullptr;
}

// Does nothing until the app has installed a handler; calling an empty std::function would throw.
void SetFooter(int32_t footer_type) {
  if (const auto& change = PlayersbookDetail::FooterChange()) change(footer_type);
}

// A button the template lacks is skipped, so a layout may leave some out without breaking the
// wiring of the rest.
void Wire(ButtonAction* button, std::function<void()> tap) {
  if (!button) return;
  button->SetDecisionState(ButtonAction::State::NONE);
  button->SetActionFunction(std::move(tap));
}

void SetInvalid(ButtonAction* button, bool invalid) {
  if (button) button->_invalid_flg = invalid;
}

}  // namespace

// Returned by reference so that assigning to the result installs the handler. The local static is
// built on first use, whatever the start-up order of other globals.
std::function<void(int32_t)>& PlayersbookDetail::FooterChange() {
  static std::function<void(int32_t)> change;
  return change;
}

// Meant for steps of one: a step past either end lands on the opposite end. With a count of 3,
// index 2 and step 1 give 3, hence 0; index 0 and step -1 give -1, hence 2. An empty list gives 0,
// which is not a valid position in it.
int32_t PlayersbookDetail::WrapIndex(int32_t index, int32_t step, std::size_t count) {
  if (count == 0) return 0;
  const auto size = static_cast<int32_t>(count);
  const int32_t next = index + step;
  if (next >= size) return 0;
  if (next < 0) return size - 1;
  return next;
}

// An empty list and a list of one both give 0.
int32_t PlayersbookDetail::NextSerifIndex(int32_t index, std::size_t count) {
  return index + 1 >= static_cast<int32_t>(count) ? 0 : index + 1;
}

void PlayersbookDetail::Init(PlayersbookManager* parent) {
  _parent = parent;
  _bg_index = 0;
  _status_index = 0;
  _interface_flg = true;
  // Puts at least one background in the list. Ids the manager added earlier keep their places,
  // because AddBg appends only what is missing.
  AddBg(kDefaultBg);
  // The zoom voice button is looked up by name and must be found before WireButtons runs, since
  // Wire skips a null button.
  if (engine::SceneObject* zoom = _obj_zoom.get()) {
    engine::SceneObject* talk = zoom->FindDeep("btn_talk");
    _button_zoom_voice = talk ? talk->GetComponent<ButtonAction>() : nullptr;
  }
  WireButtons();
  engine::SceneObject* pinch_obj = gameObject()->Find("Dialog/Zoom/Pinch");
  _pinch = pinch_obj ? pinch_obj->GetComponent<Pinch>() : nullptr;
  // The limits are set before the rate; the starting rate of 1.0 lies between 0.5 and 2.0 and is
  // the value the buttons later reset to.
  if (Pinch* pinch = _pinch.get()) {
    pinch->SetPinchRateLimit(0.5f, 2.0f);
    pinch->SetPos({0.0f, 0.0f, 0.0f});
    pinch->SetChildRect({-5.0f, -2.5f, 10.0f, 5.0f});
    pinch->SetPinchRate(1.0f);
  } else {
    // Only logged: the handlers that use the pinch area check for null, so the view still works
    // without it.
    engine::LogError("PlayersbookDetail: no pinch area at \"Dialog/Zoom/Pinch\"");
  }
  // Hidden until Show, which LoadCoroutine calls once the heroine has been filled in.
  gameObject()->SetActive(false);
}

// Keeps ids unique and in the order they were added. _bg_index is a position in this list, not a
// background id.
void PlayersbookDetail::AddBg(int32_t bg_id) {
  if (std::find(_bg_list.begin(), _bg_list.end(), bg_id) == _bg_list.end())
    _bg_list.push_back(bg_id);
}

void PlayersbookDetail::WireButtons() {
  // The first tap registers the undo action and hides the panel. The next tap invokes that same
  // action instead of toggling directly, so the button and the back key share one way back.
  Wire(_button_status_clear.get(), [this] {
    if (_interface_flg) {
      BackButtonInterfaceClass::RegisterBackButtonFunc(InterfaceToggleAction());
      ToggleInterface();
    } else {
      BackButtonInterfaceClass::InvokeBackButtonFunc(InterfaceToggleAction());
    }
  });
  Wire(_button_status_rotate.get(), [this] {
    // Rate and position go back to neutral before the zoom screen appears, so it does not open
    // with the last heroine's pinch.
    if (Pinch* pinch = _pinch.get()) {
      pinch->SetPinchRate(1.0f);
      pinch->SetPos({0.0f, 0.0f, 0.0f});
    }
    ChangeScreen(SCREEN::ZOOM);
    engine::SetShown(NowFooter(), false);
    BackButtonInterfaceClass::RegisterBackButtonFunc(ReturnToStatusAction());
  });
  // Leaves through the action registered on entry, so ReturnToStatus is the single path out of the
  // zoom screen.
  Wire(_button_zoom_rotate.get(),
       [this] { BackButtonInterfaceClass::InvokeBackButtonFunc(ReturnToStatusAction()); });
  Wire(_button_status_voice.get(), [this] { PlayVoice(_navi_status.get()); });
  Wire(_button_zoom_voice.get(), [this] { PlayVoice(_navi_zoom.get()); });
  // The heroine and costume stay the same, so the reload ends in SetChara replacing only the
  // background.
  Wire(_button_status_bg_next.get(), [this] {
    _bg_index = WrapIndex(_bg_index, 1, _bg_list.size());
    Reload(_chara_id, _nowAppearanceId);
  });
  Wire(_button_status_bg_back.get(), [this] {
    _bg_index = WrapIndex(_bg_index, -1, _bg_list.size());
    Reload(_chara_id, _nowAppearanceId);
  });
  Wire(_button_status_scenario.get(), [this] { OpenCharaMenu(kMenuScenario); });
  Wire(_button_status_training.get(), [this] { OpenCharaMenu(kMenuTraining); });
  // Flips between 0 and 1; SetStatusInfo stores the new value.
  Wire(_button_status_change.get(), [this] { SetStatusInfo(_status_index == 0 ? 1 : 0); });
  Wire(_button_status_chara_next.get(), [this] {
    if (_parent) StepChara(_parent->GetNextChara(_chara_id));
  });
  Wire(_button_status_chara_back.get(), [this] {
    if (_parent) StepChara(_parent->GetBackChara(_chara_id));
  });
  Wire(_button_return.get(), [this] { Hide(); });
  // The pinch is reset as on entering the zoom screen, because the button serves both screens and
  // the new portrait should start unscaled.
  Wire(_button_change_appearance.get(), [this] {
    if (Pinch* pinch = _pinch.get()) {
      pinch->SetPinchRate(1.0f);
      pinch->SetPos({0.0f, 0.0f, 0.0f});
    }
    StartRoutine(ChangeAppearance(), "ChangeAppearance");
  });
  // The figure is itself a button. The handler fetches it again through the reference at tap time,
  // so a figure destroyed meanwhile is left alone.
  if (League::LeagueCharaSd* figure = _league_chara.get()) {
    Wire(figure, [this] {
      if (League::LeagueCharaSd* shown = _league_chara.get()) CharaStatusWindow::TapFigure(*shown);
    });
  }
}

// --- opening and closing --------------------------------------------------------------------

void PlayersbookDetail::Open(int32_t chara_id, bool loading_panel) {
  // An id without an owned card opens nothing, but the loading panel the caller put up must still
  // be closed or it would stay over the grid.
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (!mgr || !mgr->GetCharaData_fromCharaId(chara_id)) {
    if (mgr && loading_panel) mgr->EndLoadingPanel();
    return;
  }
  // A second tap while a heroine is loading waits for that one.
  if (_loading) return;
  // Reopening the heroine shown last keeps the costume chosen for her; another heroine starts in
  // the default one.
  const std::string appearance =
      chara_id == _chara_id ? _nowAppearanceId : std::string(DEFAULT_APPEARANCEID);
  SetFooter(kFooterPlayersbook);
  engine::Component* runner = _parent ? static_cast<engine::Component*>(_parent) : this;
  // Set before the routine starts. Set afterwards, it could overwrite the reset made by an early
  // exit in the routine's first step and block later loads.
  _loading = true;
  runner->StartRoutine(LoadCoroutine(chara_id, appearance, _bg_index, loading_panel),
                       "PlayersbookDetail.Load");
}

// A request made while another load runs is dropped, not queued. The current _bg_index goes along,
// so the background choice carries over to the next heroine.
void PlayersbookDetail::Reload(int32_t chara_id, const std::string& appearance_id) {
  if (!_parent || _loading) return;
  _loading = true;
  _parent->StartRoutine(LoadCoroutine(chara_id, appearance_id, _bg_index, false),
                        "PlayersbookDetail.Load");
}

// Takes the manager's answer, where -1 means there is nobody else. The new heroine starts in the
// default costume.
void PlayersbookDetail::StepChara(int32_t chara_id) {
  // With a single owned heroine there is no other to step to.
  if (chara_id < 0) return;
  NaviChara::StopNaviVoice();
  Reload(chara_id, DEFAULT_APPEARANCEID);
}

// The menu is opened with the card's _man_id, not with the character id this view works with, so
// the card has to be looked up first.
void PlayersbookDetail::OpenCharaMenu(int32_t menu) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData_fromCharaId(_chara_id) : nullptr;
  if (!card) return;
  NaviChara::StopNaviVoice();
  StdChara::LoadLevel(card->_man_id, menu, 0.5f, -1.0f);
}

// Reloads end here too, while the view is already open. The check keeps each change of heroine or
// background from adding the view as a back target again.
void PlayersbookDetail::Show() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (BackButtonCtrl* back = mgr ? mgr->GetBackButtonCtrl() : nullptr) {
    if (!back->CheckAddTarget(*this)) back->AddTarget(*this);
  }
  gameObject()->SetActive(true);
}

// Undoes what opening did: the grid returns, the footer goes back to the common kind and the back
// key is released. _chara_id and the costume stay, which is what lets Open resume the same
// heroine.
void PlayersbookDetail::Hide() {
  gameObject()->SetActive(false);
  NaviChara::StopNaviVoice();
  if (_parent) _parent->SetListActive(true);
  SetFooter(kFooterCommon);
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (BackButtonCtrl* back = mgr ? mgr->GetBackButtonCtrl() : nullptr) back->RemoveTarget(*this);
}

void PlayersbookDetail::BackButtonFunc() {
  Hide();
}

bool PlayersbookDetail::IsShown() const {
  return gameObject()->activeSelf();
}

// The fading loop is stopped first. The game manager may already be gone at teardown, so the back
// target is removed only if it still exists.
void PlayersbookDetail::OnDestroy() {
  _hideUICoroutine.Stop();
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (BackButtonCtrl* back = mgr ? mgr->GetBackButtonCtrl() : nullptr)
    back->RemoveTargetSimple(*this);
}

// --- loading ---------------------------------------------------------------------------------

engine::Routine PlayersbookDetail::LoadCoroutine(int32_t chara_id, std::string appearance_id,
                                                 int32_t bg_index, bool loading_panel) {
  // Lets the routine notice after its waits that the view was destroyed. The costume key is a
  // by-value parameter for a similar reason: a reference could dangle once the routine suspends.
  engine::ObjRef<PlayersbookDetail> self = this;
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData_fromCharaId(chara_id) : nullptr;
  const auto master = GameLib::GameMgr::GetCharaDataM(chara_id);
  engine::Component* runner = _parent ? static_cast<engine::Component*>(_parent) : this;
  // The card can be missing even though Open checked it, as Reload does not check. The flag must
  // be cleared here or no further load would start.
  if (!card) {
    _loading = false;
    if (mgr && loading_panel) mgr->EndLoadingPanel();
    co_return;
  }
  const LookLoads::Look look = LookLoads::Of(appearance_id);
  // Exactly one kind of panel covers the load: the caller's loading panel or this indicator. The
  // end of the routine closes the matching one.
  if (!loading_panel) mgr->StartIndicatorPanel(0.5f);
  NaviChara::CharaLoadData entry;
  entry._charaId = chara_id;
  entry._pose = look.pose;
  entry._costume = look.costume;
  NaviChara::LoadSerifData(runner, {entry});
  GameLib::CharaAssetLoads::GetInstance()->StartLoad_CharaLeague(chara_id, runner);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  // Requested once per view and kept for later heroines. SetSdChara and FigureCoroutine refuse to
  // touch the figure until this flag is set.
  if (!_load_league_ssp) {
    CharaStatusWindow::LoadFigureAnimations(runner, ASSET_KEY);
    _load_league_ssp = true;
  }
  std::string bg_key;
  if (BGFromAssetBundle* bg = _bg.get(); bg && _parent && !_bg_list.empty()) {
    // The index is clamped into the list: with three entries, 5 becomes 2 and -1 becomes 0. The
    // empty list was ruled out above, so the upper bound is never negative.
    bg->_fileId = _bg_list[static_cast<std::size_t>(
        std::clamp(bg_index, 0, static_cast<int32_t>(_bg_list.size()) - 1))];
    // The background loads under a key from the manager and is waited for on its own. If this
    // block is skipped the key stays empty and so does the wait.
    bg_key = _parent->GenerateAndRelease();
    bg->LoadAsset(bg_key, runner);
  }
  assets->StartLoadAsset_Chara(runner, chara_id, look.pose, look.costume, ASSET_KEY);
  // A uniform the asset server lacks leaves the figure without it.
  if (master)
    assets->StartLoadAsset_CharaUniform3(runner, CharaStatusWindow::FigureUniformId(*master),
                                         ASSET_KEY);

  // Asked for only when not held yet, so going back to a heroine already read sends no second
  // request.
  if (!mgr->GetCharaProfData(chara_id)) mgr->ReadCharaProfDataRequest(chara_id);
  // Returns true when a wait should be given up. With the default limit, frames 0 to 599 go on and
  // frame 600 logs and stops. The counters start anew in each loop, so the four waits after the
  // profile can add up to 2400 frames at worst.
  const auto bounded = [](const char* what, int32_t frame, int32_t limit = kLoadWaitFrames) {
    if (frame < limit) return false;
    engine::LogWarning(std::string("PlayersbookDetail: ") + what + " did not end; shown without");
    return true;
  };
  // A heroine the profile master lacks gets empty texts.
  for (int32_t frame = 0; (mgr = GameLib::GameMgr::IfCreated()) && !mgr->GetCharaProfData(chara_id);
       ++frame) {
    // The loop also ends if the game manager goes away, since mgr is fetched again on each pass.
    if (bounded("the profile read", frame, CharaStatusWindow::CharaStatusPage::kProfileWaitFrames))
      break;
    co_await engine::NextFrame{};
  }
  // The loads were started together above, so waiting for them one after another costs little more
  // than the slowest.
  for (int32_t frame = 0; !assets->IsEndLoadAsset(ASSET_KEY); ++frame) {
    if (bounded("the portrait and uniform loads", frame)) break;
    co_await engine::NextFrame{};
  }
  for (int32_t frame = 0; !bg_key.empty() && !assets->IsEndLoadAsset(bg_key); ++frame) {
    if (bounded("the background load", frame)) break;
    co_await engine::NextFrame{};
  }
  for (int32_t frame = 0; GameLib::CharaAssetLoads::GetInstance()->IsLoading_CharaLeague();
       ++frame) {
    if (bounded("the league textures", frame)) break;
    co_await engine::NextFrame{};
  }
  for (int32_t frame = 0; NaviChara::IsLoadingSerifData(); ++frame) {
    if (bounded("the line data", frame)) break;
    co_await engine::NextFrame{};
  }
  // The view may have been destroyed during the waits. The loops above use only locals and global
  // services; members may be touched again only after this check.
  if (!self) co_return;
  _loading = false;
  SetChara(chara_id, appearance_id);
  Show();
  // The grid is hidden only now, so it stays visible behind the panel while loading.
  if (_parent) _parent->SetListActive(false);
  if ((mgr = GameLib::GameMgr::IfCreated())) {
    if (loading_panel)
      mgr->EndLoadingPanel();
    else
      mgr->EndIndicatorPanel();
  }
}

// Portraits, texts, voices and buttons are refilled only for a new id. Stepping from background 0
// to 1 arrives with the same id and runs just the last line. A new costume for the same heroine is
// therefore not applied here but in ChangeAppearance.
void PlayersbookDetail::SetChara(int32_t chara_id, const std::string& appearance_id) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData_fromCharaId(chara_id) : nullptr;
  if (card && chara_id != _chara_id) {
    _nowAppearanceId = appearance_id;
    _chara_id = chara_id;
    const LookLoads::Look look = LookLoads::Of(appearance_id);
    for (NaviChara* navi : {_navi_status.get(), _navi_zoom.get()}) {
      if (navi)
        navi->SetChara(chara_id, look.pose, look.costume,
                       static_cast<int32_t>(StdChara::FACE::BASIC), false, false);
    }
    // Leaves the figure built but inactive; SetStatusInfo(0) below schedules its appearance, so
    // this order matters.
    SetSdChara(chara_id);
    SetupSerif(*card);
    SetupProfile(chara_id);
    SetStatusInfo(0);
    // Changing needs at least two costumes. The result is also remembered because SetZoomButtons
    // would otherwise enable the button again after a fade.
    _canChangeAppearance = card->_appearance_data.size() > 1;
    SetInvalid(_button_change_appearance.get(), card->_appearance_data.size() < 2);
    // Without a master row, or with a flag other than 1, the zoom screen cannot be entered for
    // this heroine.
    const auto book_row = GameLib::GameMgr::GetCharaMasterData(chara_id);
    SetInvalid(_button_status_rotate.get(), !book_row || book_row->_rotate_flg != 1);
  }
  // Outside the condition because a background change keeps the heroine's id.
  if (BGFromAssetBundle* bg = _bg.get()) bg->Setup();
}

// Restarts the line index for the new heroine and disables both voice buttons when she has no
// voiced line.
void PlayersbookDetail::SetupSerif(StdChara::CharaDataEx& card) {
  _serif_index = 0;
  _serif_list = CharaZoom::VoicedLines(card);
  for (ButtonAction* voice : {_button_status_voice.get(), _button_zoom_voice.get()})
    SetInvalid(voice, _serif_list.empty());
}

void PlayersbookDetail::SetupProfile(int32_t chara_id) {
  if (PresetName* name = _name.get()) {
    const auto master = GameLib::GameMgr::GetCharaDataM(chara_id);
    name->SetName(master ? master->_name : std::string());
    name->SetFurigana(master ? master->_furigana : std::string());
  }
  // A bare card carrying only the id is enough for the call; the other fields keep their defaults.
  StdChara::CharaDataEx card;
  card._chara_id = chara_id;
  // The profile page's texts after the name: nickname .. hobby, then the voice actor.
  const auto texts = ProfilePage::ProfileTexts(card);
  TextUnit* const labels[] = {_text_nickname.get(),   _text_height.get(),   _text_weight.get(),
                              _text_size.get(),       _text_birthday.get(), _text_blood.get(),
                              _text_birthplace.get(), _text_hobby.get(),    _text_cv.get()};
  // Entry 0 is the name, already set above, so label i takes text i + 1: nine labels read texts 1
  // to 9. The label order must match the order of ProfileTexts.
  for (std::size_t i = 0; i < std::size(labels); ++i) {
    if (labels[i]) labels[i]->SetText(texts[i + 1]);
  }
  if (TextUnit* comment = _text_chara_text.get()) {
    comment->UseMarkup();  // the profile's colour markers
    // Wrapped at spaces to stay on the profile's plate.
    comment->SetText3(
        TextUtil::GetGameText(
            CharaStatusWindow::CharaStatusPage::CharaProfileOrEmpty(chara_id)._comment, 0, false),
        kCommentLine);
  }
}

// Any index other than 1 shows the first panel. The figure is scheduled again with it.
void PlayersbookDetail::SetStatusInfo(int32_t index) {
  _status_index = index;
  engine::SetShown(_obj_status_info_1.get(), index == 1);
  engine::SetShown(_obj_status_info_0.get(), index != 1);
  if (index != 1) ShowFigureNextFrame();
}

// --- figure and voices -----------------------------------------------------------------------

void PlayersbookDetail::SetSdChara(int32_t chara_id) {
  // Builds the figure and starts its run while keeping it inactive; ShowFigureNextFrame must
  // follow or it stays hidden.
  League::LeagueCharaSd* figure = _league_chara.get();
  if (!figure || !_load_league_ssp) return;
  CharaStatusWindow::BuildFigure(*figure, chara_id);
  figure->PlaySdChara(CharaStatusWindow::FigureType::RUN, 0, 0, -1, 0.0f);
  figure->gameObject()->SetActive(false);
}

// Called by the manager when its scene is torn down.
void PlayersbookDetail::ReleaseSSP() {
  League::LeagueCharaSd* figure = _league_chara.get();
  if (figure) CharaStatusWindow::ReleaseFigure(*figure);
}

// Runs on the manager, as the view's own object can still be inactive when SetChara gets here.
void PlayersbookDetail::ShowFigureNextFrame() {
  if (_parent) _parent->StartRoutine(FigureCoroutine(), "PlayersbookDetail.Figure");
}

engine::Routine PlayersbookDetail::FigureCoroutine() {
  engine::ObjRef<PlayersbookDetail> self = this;
  co_await engine::NextFrame{};
  // A frame has passed, so both the view and its figure are checked again before use.
  if (!self || !_load_league_ssp) co_return;
  if (League::LeagueCharaSd* figure = _league_chara.get()) figure->gameObject()->SetActive(true);
}

// Both screens share one index. With three lines, successive taps play 1, 2, 0 and then 1 again.
// The index moves on even if the portrait is missing.
void PlayersbookDetail::PlayVoice(NaviChara* navi) {
  NaviChara::StopNaviVoice();
  if (_serif_list.empty()) return;
  _serif_index = NextSerifIndex(_serif_index, _serif_list.size());
  if (navi) navi->SetCommentReaction(*_serif_list[static_cast<std::size_t>(_serif_index)]);
}

// --- panels and screens ----------------------------------------------------------------------

BackButtonAction PlayersbookDetail::InterfaceToggleAction() {
  // Registering and invoking each build this value anew, so the owner and key must be the same
  // both times; that is why it is made in one place.
  return {this, kInterfaceToggle, [this] { ToggleInterface(); }};
}

BackButtonAction PlayersbookDetail::ReturnToStatusAction() {
  return {this, kReturnToStatus, [this] { ReturnToStatus(); }};
}

void PlayersbookDetail::ToggleInterface() {
  NaviChara::StopNaviVoice();
  _interface_flg = !_interface_flg;
  engine::SetShown(_obj_interface.get(), _interface_flg);
}

// ChangeAppearance leaves the figure alone while zoomed, so it is rebuilt here on the way back,
// then shown a frame later. The footer hidden on entry returns as well.
void PlayersbookDetail::ReturnToStatus() {
  ChangeScreen(SCREEN::STATUS);
  SetSdChara(_chara_id);
  ShowFigureNextFrame();
  engine::SetShown(NowFooter(), true);
}

void PlayersbookDetail::ChangeScreen(SCREEN screen) {
  NaviChara::StopNaviVoice();
  _screen = screen;
  const bool zoom = screen == SCREEN::ZOOM;
  engine::SetShown(_obj_status.get(), !zoom);
  engine::SetShown(_obj_zoom.get(), zoom);
  engine::SceneObject* bg = _bg ? _bg->gameObject() : nullptr;
  engine::SceneObject* costume =
      _button_change_appearance ? _button_change_appearance->gameObject() : nullptr;
  if (bg) {
    // On the zoom screen the background gets a quarter turn and is enlarged to suit the turned
    // view; the status screen restores both values.
    bg->SetLocalEulerZ(zoom ? 90.0f : 0.0f);
    const float scale = zoom ? kZoomBgScale : 1.0f;
    bg->SetLocalScale({scale, scale, 1.0f});
  }
  // This button is shared by the two screens, so it has to be turned along with the view.
  if (costume) costume->SetLocalEulerZ(zoom ? 90.0f : 0.0f);
  // Stopped on every change, before a new one may start, so two fading loops never work on the
  // same buttons.
  _hideUICoroutine.Stop();
  if (!zoom) return;
  SetupZoomPortrait();
  _hideUICoroutine = StartRoutine(HideUICoroutine(), "PlayersbookDetail.HideUI");
}

// Needed on entering the zoom screen and again after a costume change there, since the portrait
// has just been set anew.
void PlayersbookDetail::SetupZoomPortrait() {
  if (NaviChara* navi = _navi_zoom.get()) CharaZoom::TurnPortrait(*navi);
}

// Gathered on each call from the references, so a button missing or destroyed is simply left out.
std::vector<ButtonAction*> PlayersbookDetail::ZoomButtons() const {
  std::vector<ButtonAction*> buttons;
  for (ButtonAction* button :
       {_button_change_appearance.get(), _button_zoom_rotate.get(), _button_zoom_voice.get()})
    if (button) buttons.push_back(button);
  return buttons;
}

// Alpha and usability are set together, so a fading button cannot be tapped until a touch brings
// it back.
void PlayersbookDetail::SetZoomButtons(float alpha, bool on) {
  for (ButtonAction* button : ZoomButtons()) {
    CharaZoom::SetButtonAlpha(*button, alpha);
    button->SetActive(on);
    // A single costume stays disabled whatever the fading does.
    if (button != _button_change_appearance.get() || _canChangeAppearance)
      button->_invalid_flg = !on;
  }
}

// The timer is tested before it grows: 120 passes leave the buttons alone, and the pass after them
// applies ButtonAlpha(120). A touch sets it back to 0. It is handled after the fading step, so in
// the same frame the touch wins.
engine::Routine PlayersbookDetail::HideUICoroutine() {
  int32_t timer = 0;
  while (_screen == SCREEN::ZOOM) {
    if (timer >= kStayFrames) SetZoomButtons(CharaZoom::ButtonAlpha(timer), false);
    ++timer;
    if (CharaZoom::TouchedThisFrame()) {
      timer = 0;
      SetZoomButtons(1.0f, true);
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine PlayersbookDetail::ChangeAppearance() {
  engine::ObjRef<PlayersbookDetail> self = this;
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData_fromCharaId(_chara_id) : nullptr;
  if (!card) co_return;
  const std::string next = CharaZoom::NextCostumeKey(*card, _nowAppearanceId);
  // An empty key means there is no other costume to change to.
  if (next.empty()) co_return;
  _nowAppearanceId = next;
  // Rebuilt only where the figure can be seen; coming back from the zoom screen does it otherwise.
  if (_screen == SCREEN::STATUS) {
    SetSdChara(_chara_id);
    ShowFigureNextFrame();
  }
  NaviChara::StopNaviVoice();
  const LookLoads::Look look = LookLoads::Of(next);
  // Copied so that the loads and the portraits after the wait use the same id.
  const int32_t chara_id = _chara_id;
  engine::Component* runner = _parent ? static_cast<engine::Component*>(_parent) : this;
  LookLoads::Start(runner, chara_id, look, ASSET_KEY);
  if (const auto master = GameLib::GameMgr::GetCharaDataM(chara_id))
    GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_CharaUniform3(
        runner, CharaStatusWindow::FigureUniformId(*master), ASSET_KEY);
  mgr->StartIndicatorPanel(0.5f);
  co_await LookLoads::Wait(ASSET_KEY, kLoadWaitFrames);
  // Closed before the check on the view, so the panel goes away even if the view was destroyed
  // while waiting.
  if ((mgr = GameLib::GameMgr::IfCreated())) mgr->EndIndicatorPanel();
  if (!self) co_return;
  for (NaviChara* navi : {_navi_status.get(), _navi_zoom.get()}) {
    if (navi)
      navi->SetChara(chara_id, look.pose, look.costume, static_cast<int32_t>(StdChara::FACE::BASIC),
                     false, false);
  }
  // Setting the costume needs the portrait turned again, but only on the zoom screen.
  if (_screen == SCREEN::ZOOM) SetupZoomPortrait();
}

// The zoom voice button and the pinch area are not bound here, because Init finds them by path.
void PlayersbookDetail::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _bg, _obj_status, _obj_zoom, _obj_interface, _obj_status_info_0,
                   _obj_status_info_1, _button_status_clear, _button_status_rotate,
                   _button_status_voice, _button_status_bg_next, _button_status_bg_back,
                   _button_status_scenario, _button_status_training, _button_status_change,
                   _button_status_chara_next, _button_status_chara_back, _button_return,
                   _button_change_appearance, _button_zoom_rotate, _navi_status, _navi_zoom, _name,
                   _text_cv, _text_nickname, _text_height, _text_weight, _text_size, _text_birthday,
                   _text_blood, _text_birthplace, _text_hobby, _text_chara_text, _league_chara);
}

PITCH_REGISTER_COMPONENT(PlayersbookDetail)
