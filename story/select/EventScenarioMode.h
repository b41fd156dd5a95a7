#pragma once

// The list mode "Past Events": the banner list of event categories with their unread and
// unlockable marks, and the event detail of a tapped banner, whose back button returns to
// the list. A return address "scenario_select%1%2%page%category%id" opens the detail of that
// category on that page. Taps while a screen change runs are ignored.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/time/Routine.h"
#include "story/select/CategoryListMode.h"

namespace Scenario2 {

class EventDetailObjectClass;

class EventScenarioModeClass : public CategoryListMode,
                               public std::enable_shared_from_this<EventScenarioModeClass> {
 public:
  enum class EventScenarioMode : int32_t { None = 0, List = 1, Detail = 2 };

  void Init(ScenarioSelect2Manager* manager) override;
  void OnMainModeChange() override { ModeChange(EventScenarioMode::List); }
  void SetVisible(bool isShow) override;

  void ModeChange(EventScenarioMode mode);
  void BackButtonCallback();

  bool IsShowMarkObj() override { return true; }
  bool IsChooseCategory(const AdvCategoryData& categoryData) override;
  void ClickCallback(AdvCategoryData* categoryData) override;
  void UpdateAfterUnlockScenario(int32_t mainCategory);

  void SetSelectedData(AdvCategoryData* data) { _selectData = data; }
  static std::string GetSceneNameDetailMode(int32_t page, int32_t mainCategory,
                                            const std::string& advId);

  EventScenarioMode Mode() const { return _mode; }
  EventDetailObjectClass* Detail() const { return _eventDetailObjCls.get(); }

 private:
  static engine::Routine InitCoutinue(std::weak_ptr<EventScenarioModeClass> weak);
  static engine::Routine ModeChangeCoroutine(std::weak_ptr<EventScenarioModeClass> weak,
                                             EventScenarioMode mode);
  static engine::Routine ShowList(std::weak_ptr<EventScenarioModeClass> weak);
  static engine::Routine ShowDetail(std::weak_ptr<EventScenarioModeClass> weak);
  void StartModeChange(EventScenarioMode mode);

  EventScenarioMode _mode = EventScenarioMode::List;
  std::shared_ptr<EventDetailObjectClass> _eventDetailObjCls;
};

// The category of the holder's list with that main category, or null.
AdvCategoryData* FindCategory(AdvMasterDataHolder& masters, int32_t mainCategory);

}  // namespace Scenario2
