// The scene switcher: scene addresses with parameters, the back stack, the black fade cover
// and the step-by-step switch from the leaving scene to the new one.
#pragma once

// The one way the game changes scenes. A scene address is the scene name followed by its
// parameters, each preceded by "%" ("league2_select%1"). LoadLevel rewrites the target while
// a match is in progress, records the scene being left on a back stack, covers the screen
// with a black sprite that fades in, runs the scene interrupts, walks the leaving scene
// manager through its end steps, loads the new scene, waits until it has started and removes
// the cover. The load is requested as the switch begins, held until the leaving scene has
// ended: the wait for it runs under the fade, and the new scene is built only then. A request
// made while a switch runs is folded into it: before the load the target is replaced (and its
// load requested instead); during the load the new scene is left again at once for the latest
// target, the cover staying up; during the fade-in it runs right after the switch ends.
//
// One instance, on the object "sys:FadeManager" kept across scene loads; the global reset
// destroys it.

#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/singleton/Freeable.h"

namespace engine {
struct SceneLoadOperation;
}  // namespace engine

class FadeManager : public engine::Component, public Freeable {
 public:
  enum class LoadState {
    NONE = 0,
    STOP = 1,
    EXE = 2,
    TIMEOUT = 3,
    LOGINERROR = 4,
    ERROR = 5,
    END = 6
  };

  static constexpr float FADE_SPEED_DEF = 0.2f;
  static constexpr const char* kHomeScene = "ownerroom";
  static constexpr const char* kBootScene = "_common";
  static constexpr const char* kBlackBackTemplate = "Prefabs/Common/BlackBack";

  // The instance, made with its object and Init on first use.
  static FadeManager* GetInstance();
  static FadeManager* Instance() { return GetInstance(); }
  static FadeManager* InstanceIfAny() { return instance.get(); }
  // Destroys the object and forgets the instance (the boot reset).
  static void InstanceRelease();
  void Free() override { instance.reset(); }

  // Target frame rate 30, the cover texture, the cover from its template (hidden).
  void Init();

  // --- switching ---
  // a_interval_out: -1 fades in over a_interval, below 0 otherwise shows the new scene at once.
  // is_force_top skips the rewrite for a match in progress.
  void LoadLevel(const std::string& scene, float a_interval, float a_interval_out,
                 bool is_force_top);
  // "scene://<name>[,<scout id>]"; anything else is ignored, and a link to a scene that is
  // not a link target is refused (logged).
  void LoadLevel_FromAppLocalURL(const std::string& app_local_url);
  // The one check of every link from outside the code (launch links, banners, story rows,
  // goal jumps, result and event addresses): whether the scene the switch would load for the
  // address is registered in this build and may be entered from a link
  // (GameLib::SceneID::IsLinkScene). Callers refuse and log the rest.
  static bool IsLinkTarget(const std::string& address);
  static bool isFade();
  const std::string& getSceneNext() const { return _scene_next; }
  void setSceneNext(std::string a_scene_next) { _scene_next = std::move(a_scene_next); }
  bool IsBackToTitle() const { return _scene_next == kBootScene; }
  // The rewrite of _scene_next for the league state.
  void CheckMatching();
  static std::string CreateSceneURL(const std::string& scene_name,
                                    const std::string& scene_param_str);
  // The address split at every "%", empty pieces kept.
  static std::vector<std::string> GetParseSceneParam(const std::string& scene);
  void SetLoadLevel(const std::string& scene_name);
  // After the leaving scene's end steps: the menu goes, or only hides, by the next scene.
  void ReleaseMenu();

  // --- back stack ---
  void SetCurrentSceneName(const std::string& scene_name, const std::string& scene_param_str);
  std::string PeekBackScene2() const;
  std::string GetBackScene();
  void PopBackScene2(std::string& scene_name, std::string& scene_param_str);
  std::string GetBackScenePeek() const;
  void GoBack(float a_interval);
  void GoBack2(float a_interval);
  void ResetBack();
  // The next LoadLevel does not record the current scene.
  void Reset() { _is_set_current_scene_name = false; }
  int BackStackSize() const { return static_cast<int>(_scene_name_stack.size()); }

  // A step a running switch waits on has ended after the switch's turn in this frame (the
  // scene end's sound fade): the switch goes on in this frame, not the next.
  static void ResumeSwitchThisFrame();

  // --- the new scene's own start-up ---
  void SetLoadStart() { _load_state = LoadState::EXE; }
  void SetLoadEnd();
  virtual void ResetLoadAction() { _load_state = LoadState::NONE; }
  void SetLoadState(LoadState state) { _load_state = state; }
  LoadState GetLoadState() const { return _load_state; }

  float fadeAlpha() const { return _fadeAlpha; }
  const std::string& sceneNow() const { return _scene_now; }
  const std::string& sceneBack() const { return _scene_back; }

  void LateUpdate() override;
  void OnDestroy() override;

 private:
  enum class Phase { Idle, BeforeLoad, Loading, FadingIn };

  // The target the switch loads for `scene` before the rewrite for a match: the newer home;
  // the league scenes' newer names.
  static std::string HomeTarget(const std::string& scene);
  static std::string LeagueTarget(std::string scene);
  engine::Routine TransScene(float a_interval, float a_interval_out);
  // Requests the load of the target's scene, held until SetLoadLevel lets it build; one held
  // before for another target is cancelled. An unknown scene is left to SetLoadLevel.
  void HoldLoad(const std::string& target);
  void ShowCover(bool show);

  static inline engine::ObjRef<FadeManager> instance;

  engine::ObjRef<engine::SceneObject> _game_obj;
  std::string _scene_now;
  std::string _scene_back;
  std::string _scene_next;
  std::shared_ptr<engine::Texture> _texture;
  float _fadeAlpha = 0.0f;
  bool _isFading = false;
  std::stack<std::string> _scene_name_stack;
  std::stack<std::string> _scene_param_str_stack;
  bool _is_set_current_scene_name = true;
  LoadState _load_state = LoadState::NONE;
  std::vector<std::string> _param_list;
  std::shared_ptr<engine::SceneLoadOperation> _ao;
  std::shared_ptr<engine::SceneLoadOperation> _held_load;
  engine::ObjRef<engine::SpriteRenderer> _blackback_sprite_render;

  // The running switch: where it is, the fade-in time of its latest request, the target it
  // loaded, and requests folded into it.
  Phase _phase = Phase::Idle;
  engine::RoutineHandle _switch;
  float _interval_out = -FADE_SPEED_DEF;
  std::string _loaded_target;
  bool _reload_pending = false;
  bool _queued = false;
  float _queued_interval = FADE_SPEED_DEF;
};
