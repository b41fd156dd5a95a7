/*
 * Runs the login bonus scene from loading to the return home. The manager hands its scene hooks to
 * the controller, which loads the data, then takes the calendar ids in order and gives each to the
 * normal or the special flow. A flow shows today's reward first, then the calendar with its stamp,
 * and calls back into StepUpToNext when done; that opens the next calendar or leaves through
 * Finish. Setup must run before Open, since it chooses the flow Open works on. The flags
 * _isFinishInit and _isFinishStart tell the scene hooks how far the start-up has come.
 */
#include "rewards/loginbonus/LoginBonusVer5Manager.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/time/DesignedWaits.h"
#include "navi/navi/NaviChara.h"
#include "rewards/loginbonus/LoginBonusParts.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace {

void SetBackKey(bool enabled) {
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    back->SetEnableBackButton(enabled);
}

}  // namespace

// --- flow ---------------------------------------------------------------------------------------

void LoginBonusVer5FlowBase::Init(engine::SceneObject* root, engine::Component* runner,
                                  std::function<void()> finish,
                                  std::function<void(const Row&)> detail) {
  // The members are stored before the root is checked, but the children are looked up and the
  // calendar is made only when there is a root.
  _obj = root;
  _runner = runner;
  _finishFunc = std::move(finish);
  _openDetail = std::move(detail);
  if (!root) {
    engine::LogError("login bonus: a flow root is missing");
    return;
  }
  root->SetActive(true);
  FindObj();
  if (_objCover) _objCover->SetActive(false);
}

void LoginBonusVer5FlowBase::FindObj() {
  engine::SceneObject* root = _obj.get();
  _objCover = root->Find("cover");
  _nextBtn = LoginBonusParts::Find<ButtonAction>(root, "button_next");
  _loginBonusVer5ReceiveAnime.Init(root->Find("today"));
  _loginBonusVer5Calender = MakeCalender();
  LoginBonusVer5CalenderBase::InitData data;
  // These callbacks and the button's capture this, so a flow must stay at the same address once it
  // has been initialised.
  data._openRewardDetailFunc = [this](const Row& row) {
    if (_openDetail) _openDetail(row);
  };
  data._openCoverFunc = [this] { OpenCover(); };
  data._closeCoverFunc = [this] { CloseCover(); };
  data._runner = _runner;
  _loginBonusVer5Calender->Init(root->Find("calender"), std::move(data));
  if (_nextBtn) {
    _nextBtn->SetDecisionState(ButtonAction::State::NONE);
    _nextBtn->SetActionFunction([this] { PressNext(); });
  }
}

// Wraps a member function as a back key action owned by this flow. The name tells the steps apart.
BackButtonAction LoginBonusVer5FlowBase::Action(const char* name,
                                                void (LoginBonusVer5FlowBase::*step)()) {
  return {this, name, [this, step] { (this->*step)(); }};
}

// Makes the flow ready for one calendar with both of its parts closed; Open then shows the reward
// part. It runs again on the same flow when the next calendar is of the same kind, so it also puts
// the next action back to StepOne.
void LoginBonusVer5FlowBase::Setup(const Container& container) {
  _loginBonusDataContainer = container;
  _loginBonusVer5ReceiveAnime.Setup(container);
  _loginBonusVer5ReceiveAnime.Close();
  _loginBonusVer5Calender->Setup(container);
  _loginBonusVer5Calender->Close();
  _nextAction = Action("LoginBonusFlowReceive", &LoginBonusVer5FlowBase::StepOne);
  BackButtonInterfaceClass::RegisterBackButtonFunc(_nextAction);
}

// What happens depends on _nextAction: Setup points it at StepOne, and StepOne moves it on to
// StepTwo.
void LoginBonusVer5FlowBase::PressNext() {
  // The button and the back key share the step's one entry.
  BackButtonInterfaceClass::InvokeBackButtonFunc(_nextAction);
}

void LoginBonusVer5FlowBase::StepOne() {
  // A calendar with fewer than two days has no row worth showing, so the flow ends straight after
  // the reward. With 1 day it finishes here; with 2 it goes on to the calendar.
  if (!_loginBonusDataContainer || _loginBonusDataContainer->Days().size() < 2) {
    if (_finishFunc) _finishFunc();
    return;
  }
  _nextAction = Action("LoginBonusFlowCalender", &LoginBonusVer5FlowBase::StepTwo);
  BackButtonInterfaceClass::RegisterBackButtonFunc(_nextAction);
  if (_runner) _runner->StartRoutine(OpenCalenderCoroutine(), "OpenCalenderCoroutine");
}

void LoginBonusVer5FlowBase::StepTwo() {
  NaviChara::StopNaviVoice();
  _loginBonusVer5Calender->Close();
  // The finish call comes last because it can set this same flow up for the next calendar; closing
  // the calendar after it would act on the new one.
  if (_finishFunc) _finishFunc();
}

void LoginBonusVer5FlowBase::Open() {
  // The navigator is shared by both flows and stays hidden during the reward part;
  // OpenCalenderCoroutine shows it again.
  if (_naviChara) _naviChara->gameObject()->SetActive(false);
  if (_obj) _obj->SetActive(true);
  _loginBonusVer5ReceiveAnime.Open();
}

void LoginBonusVer5FlowBase::Close() {
  if (_obj) _obj->SetActive(false);
}

bool LoginBonusVer5FlowBase::IsOpen() const {
  return _obj && _obj->activeSelf();
}

void LoginBonusVer5FlowBase::Update() {
  // The calendar pointer is empty until Init has found a root, hence the test before asking
  // whether it is open.
  if (_loginBonusVer5Calender && _loginBonusVer5Calender->IsOpen())
    _loginBonusVer5Calender->Update();
}

// The controller also calls this when a detail panel closes, to set the calendar's effects up
// again.
void LoginBonusVer5FlowBase::SetupEffect() {
  if (_loginBonusVer5Calender) _loginBonusVer5Calender->SetupEffect();
}

// Called once from InitCoroutine after the loader's waits, because the pictures come from the
// sprite sheets requested there.
void LoginBonusVer5FlowBase::SetupDelaySprite() {
  if (_loginBonusVer5Calender) _loginBonusVer5Calender->SetupDelaySprite();
}

void LoginBonusVer5FlowBase::OpenCover() {
  // The cover and the back key change together: while the cover is up the back key is off, so it
  // cannot trigger StepTwo during the stamp.
  SetBackKey(false);
  if (_objCover) _objCover->SetActive(true);
}

void LoginBonusVer5FlowBase::CloseCover() {
  if (_objCover) _objCover->SetActive(false);
  SetBackKey(true);
}

bool LoginBonusVer5FlowBase::IsCoverShown() const {
  return _objCover && _objCover->activeSelf();
}

engine::Routine LoginBonusVer5FlowBase::OpenCalenderCoroutine() {
  // The reward part closes and the cover goes up before the calendar appears. The cover is not
  // lifted in this routine; that is left to the close callback given to the calendar in FindObj.
  _loginBonusVer5ReceiveAnime.Close();
  OpenCover();
  // Today's stamp is hidden before the calendar opens, otherwise it would be seen already in place
  // during the pause and then be pressed again.
  _loginBonusVer5Calender->TodayStampOff();
  _loginBonusVer5Calender->Open();
  if (_naviChara) _naviChara->gameObject()->SetActive(true);
  {
    // The calendar's pause before today's stamp is the screen's own wait.
    const engine::DesignedWaits::Span pause;
    co_await engine::WaitSeconds{kStampDelaySeconds};
  }
  // Runs after the inner block, so the span marking the designed pause has ended before the
  // animation starts.
  _loginBonusVer5Calender->TodayStampAnimOn();
}

// --- controller ---------------------------------------------------------------------------------

void LoginBonusVer5Controll::Init(LoginBonusVer5Manager* manager, std::string key) {
  _loginBonusVer5Manager = manager;
  _loadKey = std::move(key);
  _indexLoginBonusResponseKey = 0;
  // FindObj fills _naviChara, so it has to run before the navigator is handed to the two flows.
  FindObj();
  _loginBonusVer5FlowNormal.SetNaviChara(_naviChara.get());
  _loginBonusVer5FlowSpecial.SetNaviChara(_naviChara.get());
  AudioManager::StopBgm(0.0f);
  _loader.Init(&_loginBonusVer5DataManager, _loadKey);
  // The routines run on the scene's manager, so they end with the scene they point into.
  manager->StartRoutine(InitCoroutine(), "LoginBonusInit");
}

void LoginBonusVer5Controll::FindObj() {
  engine::SceneObject* canvas = _loginBonusVer5Manager->gameObject()->Find("Canvas");
  if (!canvas) {
    engine::LogError("login bonus: the layout has no \"Canvas\"");
    return;
  }
  // Both flows get the same two callbacks, so the controller need not know which of them has ended
  // or asked for a detail.
  const auto finish = [this] { StepUpToNext(); };
  const auto detail = [this](const LoginBonusVer5FlowBase::Row& row) { OpenDetail(row); };
  _loginBonusVer5FlowNormal.Init(canvas->Find("basic"), _loginBonusVer5Manager, finish, detail);
  _loginBonusVer5FlowSpecial.Init(canvas->Find("special"), _loginBonusVer5Manager, finish, detail);
  _loginBonusVer5DetailItem.Init(canvas->Find("detail"));
  _loginBonusVer5DetailChara.Init(canvas->Find("detail_chara"));
  _naviChara = LoginBonusParts::Find<NaviChara>(canvas, "_naviChara");
  _textCharaName =
      LoginBonusParts::Find<TextUnit>(canvas, "_naviChara/name_base/_dytext_charaname");
  _textCharaNameFurigana =
      LoginBonusParts::Find<TextUnit>(canvas, "_naviChara/name_base/_dytext_furigana");
  _btnCharaVoice = LoginBonusParts::Find<ButtonAction>(canvas, "_naviChara/name_base/btn_talk");
}

// Ends in one of three states: no answer leaves both flags false, an answer without calendars sets
// only _isFinishInit, and a full load sets both.
engine::Routine LoginBonusVer5Controll::InitCoroutine() {
  engine::Routine load = _loader.LoadCoroutine(_loginBonusVer5Manager);
  co_await load;
  // Without an answer the request engine's panel leads on and the scene stays at its start.
  if (!_loader.IsAnswered()) co_return;
  if (_loginBonusVer5DataManager.GetLoginBonusVer5Response().GetLoginBonusIdList().empty()) {
    // _isFinishStart stays false here. Setup then finds no id and calls Finish, which sets it and
    // goes home.
    _isFinishInit = true;
    co_return;
  }
  SetupNavi();
  _loginBonusVer5FlowNormal.SetupDelaySprite();
  _loginBonusVer5FlowSpecial.SetupDelaySprite();
  _loginBonusVer5FlowNormal.Close();
  _loginBonusVer5FlowSpecial.Close();
  _isFinishInit = true;
  _isFinishStart = true;
}

void LoginBonusVer5Controll::SetupNavi() {
  NaviChara* navi = _naviChara.get();
  if (!navi) {
    engine::LogError("login bonus: no navigator");
    return;
  }
  navi->SetSerifForList(static_cast<int32_t>(NaviChara::PLACE_ID::LOGIN_BONUS), -1, nullptr);
  navi->set_is_tap(true);
  navi->ShowChara();
  navi->UpdateComment(-1);
  navi->HideWindow();
  const auto master = GameLib::GameMgr::GetCharaMasterData(navi->GetChara());
  // A character without a master row, or with no name in it, gets an empty text, so no placeholder
  // from the layout stays on screen.
  if (_textCharaName) _textCharaName->SetText(master && master->_name ? *master->_name : "");
  if (_textCharaNameFurigana)
    _textCharaNameFurigana->SetText(master && master->_ruby ? *master->_ruby : "");
  if (_btnCharaVoice) {
    engine::ObjRef<NaviChara> held(navi);
    _btnCharaVoice->SetDecisionState(ButtonAction::State::NONE);
    // The button holds a reference that is tested on each press, so a press after the navigator is
    // gone does nothing.
    _btnCharaVoice->SetActionFunction([held] {
      if (held) held->TapAction();
    });
  }
}

void LoginBonusVer5Controll::Setup() {
  // Cleared first, so that when no calendar is left Open, Update and StepUpToNext find null and do
  // nothing.
  _loginBonusVer5FlowNow = nullptr;
  const std::vector<int32_t> ids =
      _loginBonusVer5DataManager.GetLoginBonusVer5Response().GetLoginBonusIdList();
  // A calendar the master lacks cannot be drawn: it is passed over.
  while (_indexLoginBonusResponseKey < static_cast<int32_t>(ids.size())) {
    const int32_t id = ids[static_cast<size_t>(_indexLoginBonusResponseKey)];
    // The index stays on the calendar being shown and moves past it only in StepUpToNext. With ids
    // 5 and 9 and no container for 5, the loop logs a warning, goes from 0 to 1 and sets up 9.
    if (const auto container = _loginBonusVer5DataManager.GetLoginBonusDataContainer(id)) {
      LoginBonusVer5FlowBase* flow =
          LoginBonusVer5Define::IsNormalLoginBonus(id)
              ? static_cast<LoginBonusVer5FlowBase*>(&_loginBonusVer5FlowNormal)
              : &_loginBonusVer5FlowSpecial;
      _loginBonusVer5FlowNow = flow;
      flow->Setup(*container);
      // The close callbacks are replaced for each calendar, because both flows share the detail
      // panels and the effects must come back on the flow now shown.
      _loginBonusVer5DetailItem.SetCloseFunc([flow] { flow->SetupEffect(); });
      _loginBonusVer5DetailChara.SetCloseFunc([flow] { flow->SetupEffect(); });
      return;
    }
    engine::LogWarning("login bonus: calendar " + std::to_string(id) + " is not in the master");
    ++_indexLoginBonusResponseKey;
  }
  Finish();
}

void LoginBonusVer5Controll::StepUpToNext() {
  // The old flow is closed while the pointer still names it, since Setup may change or clear it.
  // After the last of 2 calendars the index goes from 1 to 2, Setup calls Finish, and the null
  // flow keeps anything from opening.
  if (_loginBonusVer5FlowNow) _loginBonusVer5FlowNow->Close();
  ++_indexLoginBonusResponseKey;
  Setup();
  if (_loginBonusVer5FlowNow) _loginBonusVer5FlowNow->Open();
}

void LoginBonusVer5Controll::Finish() {
  // Leaving from the start-up (nothing to draw) must end the start-up too: the scene switch
  // leaves for the home only once this scene has started.
  _isFinishStart = true;
  FadeManager::GetInstance()->LoadLevel(kHomeScene, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

void LoginBonusVer5Controll::Open() {
  if (_loginBonusVer5FlowNow) _loginBonusVer5FlowNow->Open();
}

void LoginBonusVer5Controll::Update() {
  if (_loginBonusVer5FlowNow) _loginBonusVer5FlowNow->Update();
}

void LoginBonusVer5Controll::OpenDetail(const LoginBonusVer5FlowBase::Row& row) {
  if (!row) return;
  // A character's detail needs assets that are not loaded with the scene, so it opens through a
  // routine; an item's detail opens at once.
  if (row->_objectType == LoginBonusRewardDataM::kTypeChara) {
    _loginBonusVer5Manager->StartRoutine(OpenDetailCharaCoroutine(row), kDetailCharaKey);
    return;
  }
  _loginBonusVer5DetailItem.Setup(*row);
  _loginBonusVer5DetailItem.Open();
}

// The row is taken by value so that the routine shares ownership of it over the frames it waits.
engine::Routine LoginBonusVer5Controll::OpenDetailCharaCoroutine(LoginBonusVer5FlowBase::Row row) {
  const auto look = LoginBonusAppearance::Split(row->_objectId);
  const auto mgr = GameLib::GameMgr::GetInstance();
  mgr->StartIndicatorPanel(0.5f);
  auto* assets = GameLib::GameAssetMgr::GetInstance().get();
  // Loaded under a key of its own, so the wait below does not depend on the scene's other assets.
  // DestoryScene releases this key separately.
  assets->StartLoadAsset_Chara(_loginBonusVer5Manager, look.chara_id, look.pose, look.costume,
                               kDetailCharaKey);
  for (int32_t frames = 0; frames < kDetailWaitFrames && !assets->IsEndLoadAsset(kDetailCharaKey);
       ++frames)
    co_await engine::NextFrame{};
  // Reached when the load ends or the frames run out, so the panel opens in both cases and the
  // indicator is always taken down after it.
  _loginBonusVer5DetailChara.Setup(*row);
  _loginBonusVer5DetailChara.Open();
  mgr->EndIndicatorPanel();
}

// --- scene --------------------------------------------------------------------------------------

void LoginBonusVer5Manager::InitScene() {
  // The background shares its key with the icons the loader requests, so one IsEndLoadAsset test
  // and one release cover both.
  LoadBGAsset(LOAD_CTRL_KEY);
  _loginBonusVer5Controll.Init(this, LOAD_CTRL_KEY);
}

bool LoginBonusVer5Manager::IsStartSceneOK() {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(LOAD_CTRL_KEY) &&
         _loginBonusVer5Controll.IsFinishInit();
}

void LoginBonusVer5Manager::StartScene() {
  SetupBG();
  // When there is nothing to draw, Setup has already started the way home and the Open after it
  // does nothing.
  _loginBonusVer5Controll.Setup();
  _loginBonusVer5Controll.Open();
}

bool LoginBonusVer5Manager::IsStartSceneOK_Step2() {
  // Either flag is enough: the controller's is set when its loading or Finish is done, the scene's
  // own when the scene is torn down.
  return _isFinishStart || _loginBonusVer5Controll.IsFinishStart();
}

void LoginBonusVer5Manager::UpdateAfter() {
  _loginBonusVer5Controll.Update();
}

void LoginBonusVer5Manager::DestoryScene() {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->ReleaseAsset(LOAD_CTRL_KEY, false);
  assets->ReleaseAsset(LoginBonusVer5Controll::kDetailCharaKey, false);
  NaviChara::ReleaseAssetSerifData();
  for (const char* se : {LoginBonusVer5Define::RECEIVE_SE, LoginBonusVer5Define::STAMP_SE,
                         LoginBonusVer5Define::SLIDE_SE})
    AudioManager::UnloadSe(se);
  // The scene can end while a cover is up and the key is off, so it is switched on again for the
  // next scene.
  SetBackKey(true);
  _isFinishStart = true;
  CommonManager::DestoryScene();
}

void RegisterLoginBonusScene() {
  engine::RegisterScene(LoginBonusVer5Manager::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(LoginBonusVer5Manager::LAYOUT_TEMPLATE);
    if (!root) {
      engine::LogError(std::string("login bonus: no layout ") +
                       LoginBonusVer5Manager::LAYOUT_TEMPLATE);
      root = engine::CreateObject("LoginBonusVer5Manager");
      // The component is added only on this fallback path, so the layout template has to carry the
      // manager itself.
      root->AddComponent<LoginBonusVer5Manager>();
    }
    root->SetName("LoginBonusVer5Manager");
  });
}

PITCH_REGISTER_COMPONENT_AS(LoginBonusVer5Manager, LoginBonusVer5Manager)
