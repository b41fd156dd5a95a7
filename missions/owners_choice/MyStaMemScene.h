/*
 * Declares what holds the visit together: a scene manager that owns a controller, the controller
 * that owns the viewer and the shared context, and the context that holds the data and the request
 * objects by value. Each request object keeps only a weak pointer back to the context, while its
 * static routine takes a strong one, so a running request can finish with its data still alive.
 * Pages start a request through Execute and learn of its result through the actions they have
 * added to it. The context also carries the one navigator that pages pass between them.
 */
#pragma once

// The scene "my_stamem" of the owner's choice: the state request ("get_my_stamem.php"), the
// pictures of the visit, the pages, and the two actions the user sends: opening a locked unit
// ("exe_open_unit.php") and registering a candidate ("exe_register.php").
//
// Layout: "Prefabs/MyStamem/MyStamem", whose root carries MyStaMemSceneManager.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "missions/owners_choice/MyStaMemData.h"

class NaviChara;

namespace MyStaMem {

namespace Viewer {
class Viewer;
}

class InternalManager;

class WebOpen {
 public:
  // The context is held weakly because it owns this object through its WebManager; a strong
  // pointer here would close a cycle and the context would never be freed.
  void Init(std::string asset_key, std::weak_ptr<InternalManager> context);
  void Execute();
  bool IsLoading() const { return _isLoading; }
  // The state request ended without an answer.
  bool IsFailed() const { return _isFailed; }

 private:
  // Static, with the context as a strong pointer by value: the routine's frame then keeps the
  // context, and this object inside it, alive across every suspension.
  static engine::Routine Run(std::shared_ptr<InternalManager> context);
  std::string _assetKey;
  std::weak_ptr<InternalManager> _internalManager;
  bool _isLoading = false;
  bool _isFailed = false;
};

class WebOpenUnit {
 public:
  using AfterAction = std::function<void(int32_t unit_id)>;
  void Init(std::string asset_key, std::weak_ptr<InternalManager> context);
  void Execute(int32_t unit_id);
  // Actions are appended and there is no way to remove one, so add each once per visit, where its
  // page is created or initialised, and not each time a page opens. The same holds for the lists
  // of WebRegister.
  void AddAfterAction(AfterAction action) { _afterActionList.push_back(std::move(action)); }
  bool IsExecute() const { return _isExecute; }

 private:
  static engine::Routine Run(std::shared_ptr<InternalManager> context, int32_t unit_id);
  std::string _assetKey;
  std::weak_ptr<InternalManager> _internalManager;
  std::vector<AfterAction> _afterActionList;
  bool _isExecute = false;
};

// Keeps two lists because closing the dialog and reacting to the registration are separate steps:
// the decide dialog adds itself to the first, the top page's telop and the closing of the list
// page go to the second.
class WebRegister {
 public:
  using AfterAction = std::function<void(int32_t unit_id, const Container& container)>;
  void Init(std::string asset_key, std::weak_ptr<InternalManager> context);
  void Execute(int32_t unit_id, const Container& container);
  void AddCloseDialogAction(std::function<void()> action) {
    _closeDialogActionList.push_back(std::move(action));
  }
  void AddAfterAction(AfterAction action) { _afterActionList.push_back(std::move(action)); }
  bool IsExecute() const { return _isExecute; }

 private:
  // The container is taken by value so the routine's frame owns its copy; a reference could dangle
  // once the caller's page moves on to another candidate.
  static engine::Routine Run(std::shared_ptr<InternalManager> context, int32_t unit_id,
                             Container container);
  std::string _assetKey;
  std::weak_ptr<InternalManager> _internalManager;
  std::vector<std::function<void()>> _closeDialogActionList;
  std::vector<AfterAction> _afterActionList;
  bool _isExecute = false;
};

class WebManager {
 public:
  void Init(const std::string& asset_key, const std::weak_ptr<InternalManager>& context);
  WebOpen& GetWebOpen() { return _webOpen; }
  WebOpenUnit& GetWebOpenUnit() { return _webOpenUnit; }
  WebRegister& GetWebRegister() { return _webRegister; }

 private:
  WebOpen _webOpen;
  WebRegister _webRegister;
  WebOpenUnit _webOpenUnit;
};

// The context every page and request shares; it lives as long as the longest routine of the
// visit (the scene and the routines hold it).
class InternalManager : public std::enable_shared_from_this<InternalManager> {
 public:
  // The viewer loads the candidates' pictures under this key and waits on the same key, so a load
  // and its wait must both use AssetKey(). The scene manager's constant of the same name holds a
  // different string.
  static constexpr const char* ASSET_KEY = "MyStamem";
  void Init();
  const std::string& AssetKey() const { return _assetKey; }
  DataController& GetDataController() { return _dataController; }
  DataManager& Data() { return _dataController.GetDataManager(); }
  WebManager& GetWebManager() { return _webManager; }
  // The scene's navigator: the detail and the decide dialog borrow her in turn.
  ::NaviChara* NaviChara() const;
  void SetNaviChara(::NaviChara* navi);

 private:
  std::string _assetKey = ASSET_KEY;
  DataController _dataController;
  WebManager _webManager;
  // The leading colons are needed because the accessor of the same name hides the class inside
  // this scope.
  engine::ObjRef<::NaviChara> _naviChara;
};

class Controller {
 public:
  Controller();
  ~Controller();
  engine::Routine InitCoroutine(engine::SceneObject* scene_object);
  void Setup();
  void Open();
  void Release();
  const std::shared_ptr<InternalManager>& Context() const { return _internalManager; }
  Viewer::Viewer* GetViewer() const { return _viewer.get(); }

 private:
  std::shared_ptr<Viewer::Viewer> _viewer;
  std::shared_ptr<InternalManager> _internalManager;
};

class MyStaMemSceneManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "my_stamem";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/MyStamem/MyStamem";
  static constexpr const char* ASSET_KEY = "MyStaMemSceneManager";
  static constexpr const char* GET_URL = "web/my_stamem/get_my_stamem.php";
  static constexpr const char* OPEN_UNIT_URL = "web/my_stamem/exe_open_unit.php";
  static constexpr const char* REGISTER_URL = "web/my_stamem/exe_register.php";
  static constexpr const char* SE_NAME = "se_0107";

  static MyStaMemSceneManager* Active();

  MyStaMemSceneManager();
  void InitScene() override;
  bool IsStartSceneOK() override { return _isFinishInit; }
  void StartScene() override;
  void DestoryScene() override;
  void UpdateAfter() override {}
  void BackButtonFuncSub() override;
  // Holds one action; setting another replaces it.
  void SetBackButtonAction(std::function<void()> action) { _backButtonAction = std::move(action); }
  Controller& GetController() { return *_controller; }

 private:
  engine::Routine StartRoutine_();

  std::shared_ptr<Controller> _controller;
  bool _isFinishInit = false;
  std::function<void()> _backButtonAction;
};

void RegisterMyStaMemScene();

}  // namespace MyStaMem
