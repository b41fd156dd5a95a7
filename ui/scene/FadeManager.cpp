// The scene switch: its instance and cover, the match-in-progress rewrite, the switch routine
// (fade, end steps, load, start-up, fade-in, folded requests), the back stack and scene links.
#include "ui/scene/FadeManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "assets/load/GameAssetMgr.h"
#include "core/StartupSceneHooks.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "core/scene/SceneID.h"
#include "core/scene/SceneManager.h"
#include "engine/Engine.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "foundation/common/Common.h"
#include "foundation/singleton/SingletonSceneBehaviour2.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/scene/SceneSwitchHooks.h"

namespace {

// Targets never rewritten for a match in progress (whole addresses).
constexpr std::array<std::string_view, 22> kMatchingCheckExclude = {"debug",
                                                                    "debug_chara",
                                                                    "title",
                                                                    "login_bonus",
                                                                    "login_bonus_v5",
                                                                    "shop",
                                                                    "caution",
                                                                    "downloading",
                                                                    "information",
                                                                    "information_list",
                                                                    "information_detail",
                                                                    "help",
                                                                    "help_detail",
                                                                    "league",
                                                                    "league_exhibition",
                                                                    "league_game2",
                                                                    "league_game_halftime2",
                                                                    "league_game_skip",
                                                                    "league_result",
                                                                    "league2_result",
                                                                    "adv_scenario",
                                                                    "tutorial_chara"};

// Next scenes that do without the menu: it is destroyed instead of hidden.
constexpr std::array<std::string_view, 13> kScenesWithoutMenu = {
    "_common",        "title",          "caution",
    "adv_scenario",   "league_game2",   "league_game_halftime2",
    "login_bonus",    "login_bonus_v5", "scout_production",
    "scout_first",    "scout_lune",     "scout_aokawa",
    "scout_lumenTown"};

// The match scene (LeagueGame2::GetSceneName) and its half time.
constexpr const char* kMatchScene = "league_game2";
constexpr const char* kHalfTimeScene = "league_game_halftime2";
constexpr const char* kLeagueResultScene = "league2_result";
constexpr const char* kNoManagerMessage =
    "CommonManagerを継承してるクラスが見当たりません。シーンに必ず必要です。";

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

template <size_t N>
bool Listed(const std::array<std::string_view, N>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

float Lerp01(float from, float to, float clock, float interval) {
  // An interval of zero or less gives the end value at once and avoids the division. The cap keeps
  // a late frame from overshooting: a clock of 0.25 over 0.2 still gives `to`.
  const float t = interval > 0 ? std::min(clock / interval, 1.0f) : 1.0f;
  return from + (to - from) * t;
}

// A fade is over in the frame nearest its time: 0.2 s is six frames at 30 a second, the
// sixth drawing the end alpha, whatever rounding the frame times carry.
bool FadeOver(float clock, float interval) {
  // With 0.2 s at 30 frames a second, five frames leave about 0.033 s, more than the half frame of
  // 0.017, so the fade goes on; six leave about 0 and end it. Zero and negative intervals are over
  // before the first frame.
  return interval <= 0 || interval - clock < 0.5f * engine::Time::deltaTime();
}

BackButtonCtrl* BackKey() {
  return GameLib::GameMgr::GetInstance()->GetBackButtonCtrl();
}

}  // namespace

FadeManager* FadeManager::GetInstance() {
  if (FadeManager* existing = instance.get()) return existing;
  engine::SceneObject* obj = engine::CreateObject("sys:FadeManager");
  FadeManager* created = obj->AddComponent<FadeManager>();
  instance = created;
  // Set before Init, which hangs the cover under this object.
  created->_game_obj = obj;
  engine::DontDestroyOnLoad(obj);
  SingletonSceneBehaviour2Destroyer::Add(obj);
  created->Init();
  return created;
}

// The reference is cleared here without waiting for the object to be torn down, so the next
// GetInstance builds a new switcher.
void FadeManager::InstanceRelease() {
  if (FadeManager* existing = instance.get()) engine::Destroy(existing->_game_obj.get());
  instance.reset();
}

void FadeManager::Init() {
  if (engine::Engine* current = engine::Engine::Current()) current->SetTargetFrameRate(30);
  _texture = engine::Texture::Create(32, 32, engine::Color::White(), "FadeManager");
  _texture->SetPixel(0, 0, engine::Color::Black());
  // A second Init keeps the cover it already has. When the template gives no sprite renderer the
  // reference stays null, and ShowCover and LateUpdate then do nothing, so switches still run,
  // just uncovered.
  if (!_blackback_sprite_render) {
    engine::SceneObject* cover = engine::Instantiate(kBlackBackTemplate, _game_obj.get());
    engine::SpriteRenderer* sprite =
        cover ? cover->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
    if (!sprite)
      engine::LogError(std::string("FadeManager: the cover template \"") + kBlackBackTemplate +
                       "\" has no sprite renderer");
    _blackback_sprite_render = sprite;
  }
  ShowCover(false);
}

void FadeManager::ShowCover(bool show) {
  if (engine::SpriteRenderer* cover = _blackback_sprite_render.get())
    cover->gameObject()->SetActive(show);
}

// The switch routine changes just the number _fadeAlpha; it reaches the sprite here, once a frame.
// Code that wants another cover strength must set _fadeAlpha, as a colour set on the sprite itself
// would be overwritten.
void FadeManager::LateUpdate() {
  if (engine::SpriteRenderer* cover = _blackback_sprite_render.get()) {
    engine::Color c = cover->color();
    c.a = _fadeAlpha;
    cover->SetColor(c);
  }
}

void FadeManager::OnDestroy() {
  // A held load waits for a permission that SetLoadLevel gives; with the switcher gone nobody
  // would give it, so it is cancelled.
  if (_held_load) _held_load->Cancel();
}

bool FadeManager::isFade() {
  FadeManager* fm = instance.get();
  return fm && fm->_isFading;
}

std::string FadeManager::CreateSceneURL(const std::string& scene_name,
                                        const std::string& scene_param_str) {
  // "league2_select" with "1" gives "league2_select%1"; with no parameters the name stands alone,
  // without a trailing "%".
  return scene_param_str.empty() ? scene_name : scene_name + "%" + scene_param_str;
}

std::vector<std::string> FadeManager::GetParseSceneParam(const std::string& scene) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at = scene.find('%'); at != std::string::npos; at = scene.find('%', start)) {
    pieces.push_back(scene.substr(start, at - start));
    start = at + 1;
  }
  // Runs for every address, even an empty one, so the result has at least one piece and callers
  // may take front() unchecked. "a%%b" gives "a", "" and "b".
  pieces.push_back(scene.substr(start));
  return pieces;
}

std::string FadeManager::HomeTarget(const std::string& scene) {
  const auto& hooks = SceneSwitchHooks::Installed();
  // With no hook installed the newer home is taken. The comparison is with the whole address, so a
  // home address that carries parameters passes through unchanged.
  const bool v5_home = !hooks.owner_room_v5_start || hooks.owner_room_v5_start();
  return (v5_home && scene == kHomeScene) ? std::string("ownerroom_v5") : scene;
}

std::string FadeManager::LeagueTarget(std::string scene) {
  // The result scene is tested first. "league_result%2" becomes "league2_result%2" and "league%3"
  // becomes "league2_select%3". Neither new name matches a test again, so a second pass over a
  // renamed address changes nothing.
  if (Contains(scene, "league_result"))
    engine::ReplaceAll(scene, "league_result", kLeagueResultScene);
  else if (scene == "league" || Contains(scene, "league%"))
    engine::ReplaceAll(scene, "league", "league2_select");
  return scene;
}

bool FadeManager::IsLinkTarget(const std::string& address) {
  // Applies the same renames as a normal LoadLevel before looking the scene up, so the name
  // checked is the one that would be loaded, not the one written in the link. Parameters are cut
  // off first, and without a running engine the answer is no.
  const std::string scene = GetParseSceneParam(LeagueTarget(HomeTarget(address))).front();
  engine::Engine* engine = engine::Engine::Current();
  return engine && engine->scenes().IsRegistered(scene) && GameLib::SceneID::IsLinkScene(scene);
}

void FadeManager::CheckMatching() {
  // The renames come before the exclusion list, so they also reach targets that the league state
  // would leave alone.
  _scene_next = LeagueTarget(std::move(_scene_next));
  if (Listed(kMatchingCheckExclude, _scene_next)) return;
  const int32_t state = GameLib::GameMgr::GetInstance()->GetLeagueState();
  // The match and half-time rewrites replace the whole address, so parameters of the requested
  // target are dropped. States outside 1 to 5 keep the target as it is.
  switch (state) {
    case 1:
    case 3:
    case 4:
      _scene_next = kMatchScene;
      break;
    case 2:
      _scene_next = kHalfTimeScene;
      break;
    case 5:
      // Compares the name alone, so that a target such as "league2_result%2" keeps its parameters
      // instead of being cut to the bare scene name.
      if (GetParseSceneParam(_scene_next).front() != kLeagueResultScene)
        _scene_next = kLeagueResultScene;
      break;
    default:
      break;
  }
}

void FadeManager::LoadLevel(const std::string& scene, float a_interval, float a_interval_out,
                            bool is_force_top) {
  const auto& hooks = SceneSwitchHooks::Installed();
  _scene_next = HomeTarget(scene);
  // The league renames live in CheckMatching too, so a forced request skips them along with the
  // match rewrite; the home rename above still applies.
  if (!is_force_top) CheckMatching();
  if (hooks.release_invalid_serif_data) hooks.release_invalid_serif_data();

  auto mgr = GameLib::GameMgr::GetInstance();
  CommonManager* active = mgr->GetActiveCommonMgr();
  const std::string param_str = active ? active->GetBackLinkSceneParamStr() : std::string();
  // While a switch is before or inside its load, the scene being left was recorded by the
  // request that started it.
  const bool leaving_recorded = _phase == Phase::BeforeLoad || _phase == Phase::Loading;
  // Compared after the rewrites, so a request that ends up at the address already shown records
  // nothing. The parameters come from the active manager, as the engine knows the loaded scene by
  // name alone.
  if (_is_set_current_scene_name && !leaving_recorded) {
    const std::string loaded = engine::ActiveSceneName();
    const std::string current = CreateSceneURL(loaded, param_str);
    if (current != _scene_next && current != PeekBackScene2())
      SetCurrentSceneName(loaded, param_str);
  }
  // The skip asked for by Reset, GoBack or GoBack2 lasts for one request; without this line no
  // later scene would be recorded.
  _is_set_current_scene_name = true;

  // Exactly -1 means "as long as the fade-out": intervals 0.2 and -1 give a fade-in of 0.2. Other
  // negative values pass through, and TransScene then skips the fade-in loop.
  const float fade_in = a_interval_out == -1.0f ? a_interval : a_interval_out;
  switch (_phase) {
    case Phase::Idle:
      _switch = StartRoutine(TransScene(a_interval, fade_in), "TransScene");
      break;
    case Phase::BeforeLoad:
      // The running routine reads _scene_next and _interval_out later on, so replacing them is
      // enough; just the load already requested has to be exchanged. a_interval is not used, since
      // the fade-out belongs to the first request.
      _interval_out = fade_in;
      HoldLoad(_scene_next);
      break;
    case Phase::Loading:
      _interval_out = fade_in;
      // The load in progress sits in _ao and is left to finish; HoldLoad touches _held_load alone,
      // so the next target's load can already run beside it.
      _reload_pending = true;
      HoldLoad(_scene_next);
      break;
    case Phase::FadingIn:
      // Ends the fade-in loop early. No load is requested here because the follow-up TransScene
      // does that itself from _scene_next. A further request in this phase overwrites these
      // values, so the latest one wins.
      _queued = true;
      _queued_interval = a_interval;
      _interval_out = fade_in;
      break;
  }
}

void FadeManager::SetLoadLevel(const std::string& scene_name) {
  _param_list = GetParseSceneParam(scene_name);
  // Must come before the load: an END left by an earlier start-up would otherwise be taken for the
  // new scene's, and the switch would not wait for it.
  ResetLoadAction();
  Common::Log("SetLoadLevel(" + scene_name + ")");
  _loaded_target = scene_name;
  const std::string& scene = _param_list.front();
  // The held load is used when it is for this very scene and still waiting. Otherwise it is
  // cancelled below and a fresh one is requested, which also covers a target that HoldLoad did not
  // find registered.
  if (_held_load && !_held_load->isDone() && _held_load->sceneName == scene) {
    _ao = std::move(_held_load);
    _ao->allowSceneActivation = true;  // built at the end of this frame
    return;
  }
  if (_held_load) _held_load->Cancel();
  _held_load.reset();
  _ao = engine::LoadSceneAsync(scene);
}

void FadeManager::HoldLoad(const std::string& target) {
  // Cancelled before the new request, and before the check for a known scene, so a load for an
  // outdated target does not linger even when nothing replaces it.
  if (_held_load) _held_load->Cancel();
  _held_load.reset();
  const std::string scene = GetParseSceneParam(target).front();
  engine::Engine* engine = engine::Engine::Current();
  if (!engine || !engine->scenes().IsRegistered(scene)) return;
  _held_load = engine::LoadSceneAsync(scene);
  _held_load->allowSceneActivation = false;
}

void FadeManager::ReleaseMenu() {
  auto mgr = GameLib::GameMgr::GetInstance();
  // Reads _scene_next at the time of the call, after the leaving scene's end waits, so a request
  // folded in during those waits decides what happens to the menu.
  if (Listed(kScenesWithoutMenu, _scene_next)) {
    mgr->ReleaseMenu();
    return;
  }
  mgr->ReleaseFooter();
  mgr->SetActiveMenu(false);
  mgr->StopMenuCoroutine();
}

void FadeManager::SetLoadEnd() {
  _load_state = LoadState::END;
  // The new scene's start-up runs after the switch in a frame: the switch goes on in the frame
  // the start-up ends, not the one after.
  if (_phase == Phase::Loading) _switch.ResumeAgainThisFrame();
}

void FadeManager::ResumeSwitchThisFrame() {
  // Looks the instance up without making one, so a sound fade that ends while there is no switcher
  // does not create it.
  FadeManager* fades = InstanceIfAny();
  // Tried only when its wait holds: a wait it set in this frame still lasts to the next.
  if (fades && fades->_phase == Phase::BeforeLoad) fades->_switch.ResumeAgainThisFrame();
}

// One routine carries a switch from fade-out to fade-in, and _phase tells LoadLevel how to fold a
// request into it. The phase has to change where the handling changes: to Loading right before
// SetLoadLevel reads _scene_next, to FadingIn once the load loop has been left. Keep co_await out
// of those two gaps, or a request arriving there would be handled for the wrong phase and lost.
engine::Routine FadeManager::TransScene(float a_interval, float a_interval_out) {
  auto mgr = GameLib::GameMgr::GetInstance();
  _interval_out = a_interval_out;
  _phase = Phase::BeforeLoad;
  // Turned on again just before the fade-in, from where a new request is merely queued.
  if (BackButtonCtrl* key = BackKey()) key->SetEnableBackButtonChgScene(false);
  ShowCover(true);
  _isFading = true;
  HoldLoad(_scene_next);
  // 0, or what a switch that ended into this one left of its cover.
  const float from = _fadeAlpha;
  float clock = 0;
  while (!FadeOver(clock, a_interval)) {
    co_await engine::NextFrame{};
    clock += engine::Time::deltaTime();
    // From 0, half of a 0.2 s fade gives 0.5. A switch that takes over a cover at 0.4 gives 0.4 +
    // 0.6 * 0.5 = 0.7 at the same point, so the cover does not jump.
    _fadeAlpha = Lerp01(from, 1, clock, a_interval);
  }
  // With an interval of zero or less the loop above does not run, and this line alone closes the
  // cover.
  _fadeAlpha = 1;

  mgr->SetActiveMenu(false);
  SceneInterrupt::SceneInterruptController* interrupts = mgr->GetSceneInterruptController();
  if (interrupts && interrupts->IsInterrupt()) {
    engine::Routine interrupt = interrupts->InterruptCoroutine();
    // The phase is still BeforeLoad here, so a LoadLevel made during the interrupt replaces the
    // target instead of starting a second switch.
    co_await interrupt;
  }

  bool showed_loading = false;
  // Each pass leaves one scene and builds one. A second pass happens when a request arrived during
  // the load, and the scene just built then goes through the same end steps as any other.
  for (;;) {
    const std::string loaded = engine::ActiveSceneName();
    // The panel is not put up while the boot scene is being left. The flag keeps a repeated pass
    // from starting it twice and lets the end of the switch close it only if it was opened.
    if (loaded != kBootScene && !showed_loading) {
      mgr->StartLoadingPanel();
      showed_loading = true;
    }
    _scene_now = loaded;
    // The manager may disappear during any of the waits below, so the reference is tested again
    // after each one. A manager that is gone counts as finished, which keeps the switch from
    // waiting on it for good.
    engine::ObjRef<CommonManager> leaving = mgr->GetActiveCommonMgr();
    if (leaving) {
      // Each end step goes on in the frame its test holds; a frame is waited only when it
      // does not, so a scene that ends at once costs no frames under the cover.
      leaving->StartPreEndSceneMain();
      const auto pre_end_ok = [&] { return !leaving || leaving->IsPreEndSceneOK(); };
      if (!pre_end_ok()) co_await engine::WaitUntil{pre_end_ok};
      if (leaving) leaving->StartAudioEndScene();
      const auto audio_ok = [&] { return !leaving || leaving->IsEndAudioOK(); };
      if (!audio_ok()) co_await engine::WaitUntil{audio_ok};
      if (leaving) leaving->StartEndScene();
      const auto end_ok = [&] { return !leaving || leaving->IsEndSceneOK(); };
      if (!end_ok()) co_await engine::WaitUntil{end_ok};
      const auto& hooks = SceneSwitchHooks::Installed();
      if (hooks.disable_navi_chara) hooks.disable_navi_chara();
      ReleaseMenu();
      if (leaving) {
        // Called while the manager's object is still active; switching the object off comes last.
        leaving->DestoryScene();
        leaving->gameObject()->SetActive(false);
      }
      // While the screen is covered: bundles that no control key holds any more go now.
      GameLib::GameAssetMgr::GetInstance()->ReleaeseNoCategoryAsset();
    }

    const auto& hooks = SceneSwitchHooks::Installed();
    if (hooks.delay_sprite_start_new_scene) hooks.delay_sprite_start_new_scene();
    if (BackButtonCtrl* key = BackKey()) {
      key->ResetTarget();
      key->SetEnableBackButton(true);
    }
    BackButtonInterfaceClass::ResetInterfaceClass();
    _phase = Phase::Loading;
    SetLoadLevel(_scene_next);
    // No load operation at all counts as done, so the switch goes on to look for a manager instead
    // of hanging.
    co_await engine::WaitUntil{[this] { return !_ao || _ao->isDone(); }};

    engine::ObjRef<CommonManager> entered = engine::FindObjectOfType<CommonManager>();
    // A scene without a manager is reported but does not stop the switch: the start and music
    // waits are skipped, and only a start-up marked EXE can still hold it.
    if (!entered) {
      engine::LogWarning(kNoManagerMessage);
    } else {
      // The first piece is the scene name, so "league2_select%1" hands over just "1". SetLoadLevel
      // leaves at least that piece in the list, which keeps begin() + 1 valid. The parameters are
      // set before the manager is first asked whether it has started.
      entered->SetParamList(std::vector<std::string>(_param_list.begin() + 1, _param_list.end()));
      mgr->SetActiveCommonMgr(entered.get());
      const auto start_ok = [&] { return !entered || entered->IsStartSceneAllOK(); };
      if (!start_ok()) co_await engine::WaitUntil{start_ok};
      // The music begins once the scene reports itself ready, and the cover stays until the music
      // step is done as well.
      if (entered) entered->StartAudioBeginScene();
      const auto music_ok = [&] { return !entered || entered->IsEndAudioBeginOK(); };
      if (!music_ok()) co_await engine::WaitUntil{music_ok};
    }
    // Until the new manager's start-up has ended: it marks its start and end, and a check
    // of its own flag keeps a switch from ending before the start is marked.
    const auto starting = [&] {
      // EXE waits in any case. With NONE the manager's own flag decides, and END lets the switch
      // go on even if that flag is not set yet. Without a manager, states other than EXE pass at
      // once.
      return _load_state == LoadState::EXE ||
             (entered && !entered->IsPreparationEnd() && _load_state != LoadState::END);
    };
    if (starting()) co_await engine::WaitWhile{starting};
    if (!_reload_pending) break;
    _reload_pending = false;  // a request came in meanwhile: leave again for its target
  }

  if (showed_loading) mgr->EndLoadingPanel();
  if (BackButtonCtrl* key = BackKey()) key->SetEnableBackButtonChgScene(true);
  _fadeAlpha = 1;
  _phase = Phase::FadingIn;
  clock = 0;
  // A negative time skips the loop, leaving the cover closed until the last lines below remove it
  // in one step.
  if (_interval_out >= 0) {
    while (!FadeOver(clock, _interval_out) && !_queued) {
      co_await engine::NextFrame{};
      clock += engine::Time::deltaTime();
      // A request queued during the frame stops the alpha where it was: queued when the cover is
      // at 0.5, the next switch starts its fade-out from 0.5.
      if (!_queued) _fadeAlpha = Lerp01(1, 0, clock, _interval_out);
    }
  }
  // The order matters, as _scene_now still names the scene that was left. Afterwards _scene_back
  // holds a bare scene name, while _scene_now holds the full address with its parameters.
  _scene_back = _scene_now;
  _scene_now = _loaded_target;
  ResetLoadAction();
  _isFading = false;
  _phase = Phase::Idle;
  if (_queued) {
    // The cover goes back up from where the fade-in left it.
    _queued = false;
    // Started after the state above is cleared, because the new run sets _phase and _isFading for
    // itself. _interval_out already belongs to the queued request, and returning here leaves the
    // cover shown for the new fade.
    _switch = StartRoutine(TransScene(_queued_interval, _interval_out), "TransScene");
    co_return;
  }
  // Needed when the fade-in was skipped, and it gives the next switch its starting alpha of 0.
  _fadeAlpha = 0;
  ShowCover(false);
}

void FadeManager::SetCurrentSceneName(const std::string& scene_name,
                                      const std::string& scene_param_str) {
  // The two stacks are one list of scenes: entry n of one belongs to entry n of the other. Each
  // push, pop or clear has to touch both, or scenes would come back with another scene's
  // parameters.
  _scene_name_stack.push(scene_name);
  _scene_param_str_stack.push(scene_param_str);
}

std::string FadeManager::PeekBackScene2() const {
  if (_scene_name_stack.empty()) return kHomeScene;
  return _scene_name_stack.top() + "%" + _scene_param_str_stack.top();
}

std::string FadeManager::GetBackScene() {
  if (_scene_name_stack.empty()) return kHomeScene;
  std::string name = _scene_name_stack.top();
  _scene_name_stack.pop();
  // The parameters are dropped, but their entry must go with the name to keep the stacks level. An
  // empty stack answers with the home scene and stays empty.
  _scene_param_str_stack.pop();
  return name;
}

void FadeManager::PopBackScene2(std::string& scene_name, std::string& scene_param_str) {
  if (_scene_name_stack.empty()) {
    scene_name = kHomeScene;
    scene_param_str.clear();
    return;
  }
  scene_name = _scene_name_stack.top();
  scene_param_str = _scene_param_str_stack.top();
  _scene_name_stack.pop();
  _scene_param_str_stack.pop();
}

std::string FadeManager::GetBackScenePeek() const {
  return _scene_name_stack.empty() ? std::string(kHomeScene) : _scene_name_stack.top();
}

void FadeManager::ResetBack() {
  _scene_name_stack = {};
  _scene_param_str_stack = {};
}

void FadeManager::GoBack(float a_interval) {
  // The scene being left must not be recorded, or the next step back would lead straight to it
  // again.
  _is_set_current_scene_name = false;
  const std::string loaded = engine::ActiveSceneName();
  std::string name;
  if (loaded == kHomeScene) {
    name = GetBackScene();
  } else {
    // Skips entries for the scene already loaded: in "shop" with "help", "shop", "shop" stacked,
    // the last on top, two entries are dropped and "help" is opened. When they run out, home is
    // the target. With kHomeScene loaded, one entry is taken without this skipping.
    do {
      if (_scene_name_stack.empty()) {
        name = kHomeScene;
        break;
      }
      name = GetBackScene();
    } while (name == loaded);
  }
  // -0.2 is not the special value -1, so the new scene appears at once, without a fade-in. The
  // match rewrite still applies to a step back.
  LoadLevel(name, a_interval, -FADE_SPEED_DEF, false);
}

void FadeManager::GoBack2(float a_interval) {
  _is_set_current_scene_name = false;
  const std::string loaded = engine::ActiveSceneName();
  std::string name, params;
  if (loaded == kHomeScene) {
    PopBackScene2(name, params);
  } else {
    // Unlike GoBack this restores the parameters, so "league2_select" stored with "1" reopens as
    // "league2_select%1". The comparison uses the name alone, so entries for the loaded scene with
    // other parameters are skipped too.
    do {
      if (_scene_name_stack.empty()) {
        name = kHomeScene;
        params.clear();
        break;
      }
      PopBackScene2(name, params);
    } while (name == loaded);
  }
  LoadLevel(CreateSceneURL(name, params), a_interval, -FADE_SPEED_DEF, false);
}

void FadeManager::LoadLevel_FromAppLocalURL(const std::string& app_local_url) {
  constexpr std::string_view kPrefix = "scene://";
  if (!app_local_url.starts_with(kPrefix)) return;
  std::vector<std::string> pieces;
  std::string_view rest = std::string_view(app_local_url).substr(kPrefix.size());
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    std::string_view piece = rest.substr(0, comma);
    if (!piece.empty()) pieces.emplace_back(piece);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (pieces.empty()) return;
  if (!IsLinkTarget(pieces[0])) {
    engine::LogWarning("FadeManager: link \"" + app_local_url +
                       "\" names no scene a link may open");
    return;
  }
  if ((pieces[0] == "scout" || pieces[0] == "scout_ver5") && pieces.size() > 1) {
    int32_t id = 0;
    const std::string& text = pieces[1];
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole piece must be a number that fits 32 bits: "12" passes, while "12x" and
    // "3000000000" are refused. The return comes before LoadLevel, so a bad id leaves the current
    // scene in place.
    if (error != std::errc() || end != text.data() + text.size()) {
      engine::LogWarning("FadeManager: link \"" + app_local_url + "\" has no whole scout id");
      return;
    }
    SceneManager::GetInstance()->_scout_init_id = id;
  }
  // Not forced to the top, so during a match even an accepted link can be rewritten to the match
  // scene.
  LoadLevel(pieces[0], FADE_SPEED_DEF, -FADE_SPEED_DEF, false);
}
