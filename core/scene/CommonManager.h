#pragma once

// The base of every scene manager: exactly one per scene. It fixes the life of a scene: its
// start-up routine (wait for the process start-up chain, then the set-up steps in a fixed
// order, the scene tutorial), the per-frame steps once that routine has ended, the end steps
// the scene switch walks, the scene music, the default back-key action and the scene
// parameters handed over in the scene address.
//
// Start-up routine, one numbered step per frame unless noted "at once":
//   1 StartupGame (first scene of a game manager only; costs a frame), 2 SetLoadStart +
//   SetupCamera, 3 Init + StartupScene, 4 wait for IsStartupGame, 5 (at once) back-key target +
//   InitScene, 6 wait IsStartSceneOK -> StartScene, 7 InitScene_Step2, wait IsStartSceneOK_Step2
//   -> StartScene_Step2, 8 wait for delayed pictures, 9 Preparation + PreparationLast,
//   10 the scene tutorial, 11 SetLoadEnd; then UpdateBefore/UpdateAfter every frame.
// Leaving (driven by the scene switch): StartPreEndSceneMain, IsPreEndSceneOK,
// StartAudioEndScene, IsEndAudioOK, StartEndScene, IsEndSceneOK, DestoryScene.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BackButtonInterface.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

// The set-up and per-frame steps both scene bases offer; each does nothing in the base.
class SceneSteps {
 public:
  virtual ~SceneSteps() = default;
  virtual void Init() {}
  virtual void Preparation() {}
  virtual void Ready() {}
  virtual void AwakeBefore() {}
  virtual void AwakeAfter() {}
  virtual void StartBefore() {}
  virtual void StartAfter() {}
  virtual void UpdateBefore() {}
  virtual void UpdateAfter() {}
};

class CommonManager : public engine::Component, public BackButtonInterface, public SceneSteps {
 public:
  CommonManager();
  ~CommonManager() override;

  // The scene manager of the current scene; null between its DestoryScene and the next one.
  static CommonManager* Instance();
  static void SetManagerObject(CommonManager* a_manager_obj);

  // --- virtual steps (base behaviour in comments) ---
  // The back-key target: BackButtonFuncSub.
  void BackButtonFunc() override;
  // Called first at creation; the boot scene resets the whole system here.
  virtual void ResetSystem() {}
  // Screen settings of the scene (automatic rotation on devices; nothing on the desktop).
  virtual void InitScene_System() {}
  virtual void InitScene() {}
  virtual bool IsStartSceneOK() { return true; }
  virtual void StartScene() {}
  virtual void InitScene_Step2() {}
  virtual bool IsStartSceneOK_Step2() { return true; }
  virtual void StartScene_Step2() {}
  // IsStartSceneOK, then IsStartSceneOK_Step2 only when that holds.
  virtual bool IsStartSceneAllOK();
  virtual void StartPreEndScene() {}
  virtual bool IsPreEndSceneOK() { return true; }
  virtual void StartEndScene() {}
  virtual bool IsEndSceneOK() { return true; }
  // Clears Instance(); scenes free their objects here.
  virtual void DestoryScene();
  // The scene-music table has the key.
  virtual bool IsBGMName(const std::string& key);
  // The music of the loaded scene by the table: none for an entry without a name (silence)
  // or without an entry.
  virtual std::optional<std::string> GetBGMName();
  // Init, Preparation, Ready, Awake/Start/UpdateBefore/After: SceneSteps. Ready and InitLast
  // are never called.
  virtual void InitLast() {}
  virtual void PreparationLast() {}
  virtual void EndSceneTutorial(const std::string& /*sceneName*/, int /*sceneNum*/) {}
  // The scene's back-key action: home ("ownerroom"), fade-out 0.2 s, no fade-in, no rewrite.
  virtual void BackButtonFuncSub();
  // Around the back-to-title window.
  virtual void CallbackBeforeBackButton() {}
  virtual bool IsAllowBackButton() { return true; }
  virtual void OnBackButtonWindowCancelClose() {}
  // The parameter text the scene switch records with this scene on its back stack.
  virtual std::string GetBackLinkSceneParamStr() { return {}; }

  // --- scene parameters (the pieces of the scene address after the name) ---
  void SetParamList(std::vector<std::string> param_list) { _param_list = std::move(param_list); }
  int GetParamNum() const { return static_cast<int>(_param_list.size()); }
  // The piece at index, else null_val (empty when none). A negative index logs and gives
  // null_val.
  std::string GetParam(int index, const std::optional<std::string>& null_val = std::nullopt) const;
  // GetParam read as a whole number; a piece that is not one logs and gives null_val.
  int32_t GetParamInt(int index, int32_t null_val) const;
  // "" without parameters, else "%" + the parameters joined by "%".
  std::string GetParamAllStr() const;

  bool IsInstall() const { return _install_start; }
  bool IsCheckLogin() const { return _check_login; }
  bool IsPreparationEnd() const { return _isPreparaionEnd; }
  bool IsDebugFirstBoot() const { return false; }

  // Backgrounds of _bgAry: asset loads under a control key, then their pictures.
  void LoadBGAsset(const std::string& ctrl_key);
  void SetupBG();

  // Steps the scene switch calls.
  void StartPreEndSceneMain();
  // Voices and effects fade to silence over 2 s.
  void StartAudioEndScene();
  bool IsEndAudioOK() const;
  void StartAudioBeginScene();
  bool IsEndAudioBeginOK() const;

  // Scene data (set by the scene's builder; the constructor gives the defaults).
  std::vector<std::string> _param_list;
  bool _check_login = true;
  bool _install_start = true;
  // "default": by the scene-music table; none: stop the music; "": leave it; else a name.
  std::optional<std::string> _play_bgm = std::string(kPlayBgmDefault);
  std::vector<engine::ObjRef<engine::Component>> _bgAry;
  bool _isPreparaionEnd = false;

  static constexpr const char* kPlayBgmDefault = "default";

  // Engine hooks: creation, first frame, per frame.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine StartupRoutine();
};

// A lighter base for scene components that need only the creation, first-frame and
// per-frame hooks (Init, Preparation and Ready are never called by it).
class CommonManagerSub : public engine::Component, public SceneSteps {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  int32_t _user_id = 0;
};
