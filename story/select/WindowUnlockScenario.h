#pragma once

// The window that unlocks one locked scenario, or every locked scenario of a category, with
// premium hearts: the price, the hearts in hand and after, and the "lack" group when the hand
// is short (no yes button then). Yes sends the unlock through the scene manager and closes
// the window; the hearts shown are the server's price and the user's count, never changed here.
//
// Layout "Prefabs/ScenarioSelect2/windowUnlockScenario": under "scaler/window_dialog" the views
// "buy" and "result" and "window_close/btn_close"; under "buy/contents": "btn_set" (with
// "btn_yes", "btn_no"), "lack" (with "btn_buyNovaHeart"), "Text_caution"; each view's
// "contents" holds "description" (scenario titles) and the heart counts.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

namespace Scenario2 {

class AdvCategoryData;
class ScenarioSelect2Manager;

class WindowUnlockScenario : public std::enable_shared_from_this<WindowUnlockScenario> {
 public:
  static constexpr const char* WINDOW_TEMPLATE = "Prefabs/ScenarioSelect2/windowUnlockScenario";

  void Init(ScenarioSelect2Manager* manager);
  bool IsInitEnd() const { return _isInitEnd; }
  void SetData(const AdvCategoryData* categoryData, const std::string& advId);
  void SetCategoryData(const AdvCategoryData* categoryData);
  void ShowWindow();
  void CloseWindow();
  void ShowConfirm();
  void ShowResult();
  void UnlockScenario();
  void UnlockScenarioCallback() { ShowResult(); }
  void SetContents(int32_t beforeNum, int32_t needNum);

  int32_t NeedNum() const { return _needNum; }
  bool IsCategoryMode() const { return _isCategoryMode; }
  engine::SceneObject* MainObject() const { return _mainObject.get(); }

 private:
  static engine::Routine InitCoroutine(std::weak_ptr<WindowUnlockScenario> weak);
  engine::SceneObject* Dialog() const;
  void SetDescription(engine::SceneObject* view);

  engine::ObjRef<ScenarioSelect2Manager> _manager;
  engine::ObjRef<engine::SceneObject> _mainObject;
  std::optional<std::string> _advId;
  const AdvCategoryData* _advCategoryData = nullptr;
  int32_t _needNum = 0;
  bool _isInitStarted = false;
  bool _isInitEnd = false;
  bool _isCategoryMode = false;
};

}  // namespace Scenario2
