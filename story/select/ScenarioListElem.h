#pragma once

// One scenario row of the unclassified mode's list and the event detail's list: heroine
// icon, titles, the lock and mask of a locked row, the unread mark, and either the play
// button or the unlock button with its price. A locked row of a category on sale offers the
// unlock only; one not on sale shows the "cannot be bought" note and a play button whose press
// the server refuses.
//
// Row template "Prefabs/ScenarioSelect2/scenarioListElem": "icon/_charaIcon_cloth",
// "title/_dyText_subTitle", "title/_dyText_title", "mask", "lock", "lock/cantBuy", "unread",
// "btn_playScenario", "btn_buyScenario" with "_dy_text".

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/ObjRef.h"
#include "story/info/AdvPack.h"
#include "ui/list/canvas/CustomScroll.h"

namespace Scenario2 {

class AdvCategoryData;
class AdvUserData;

class ScenarioListElem : public CustomScroll::ListElementClass {
 public:
  static constexpr const char* ROW_TEMPLATE = "Prefabs/ScenarioSelect2/scenarioListElem";

  class ScenarioListElemInterface {
   public:
    virtual ~ScenarioListElemInterface() = default;
    virtual void OnClickBuy(const std::string& advId) = 0;
    virtual void OnClickPlay(const std::string& advId) = 0;
  };
  struct ElementData {
    const AdvCategoryData* _advCategoryData = nullptr;
    Adv::ScenarioInfoPtr _advInfo;
    const AdvUserData* _advUserData = nullptr;
    int32_t _needNum = 0;
  };

  explicit ScenarioListElem(ScenarioListElemInterface* interfaceObj) : _interface(interfaceObj) {}
  void InitListSceneObject(engine::SceneObject* obj) override;
  void SetListElemData(engine::SceneObject* obj, const std::any& data) override;
  void SetData(const AdvCategoryData* category, const Adv::ScenarioInfoPtr& record,
               const AdvUserData* userData, int32_t needNum);

  // Whether the row shows as playable: unlocked and readable.
  static bool IsPlayable(const AdvUserData* userData);

 private:
  ScenarioListElemInterface* _interface;
  engine::ObjRef<engine::SceneObject> _mainObject;
  Adv::ScenarioInfoPtr _advInfo;
};

}  // namespace Scenario2
