/*
 * Loads the unlock dialog in the background, wires its buttons, fills in prices and titles, and
 * hands a confirmed purchase to the manager. Init comes first, and IsInitEnd tells when the dialog
 * can be filled. SetData or SetCategoryData then stores the mode, the target and the price, which
 * UnlockScenario later reads when yes is pressed. Both views are filled together at that point, so
 * moving from the question to the result is only a matter of which view is shown.
 */
#include "story/select/WindowUnlockScenario.h"

#include "assets/load/GameAssetMgr.h"
#include "data/item/UserItemHolder.h"
#include "data/story/AdvCategoryData.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "story/info/AdvInfoDataLoader.h"
#include "story/select/ScenarioSelect2Manager.h"
#include "story/select/SelectParts.h"
#include "ui/control/ButtonAction2.h"

namespace Scenario2 {

engine::SceneObject* WindowUnlockScenario::Dialog() const {
  return parts::Find(_mainObject.get(), "scaler/window_dialog");
}

// Only the first call counts; a later one is ignored even with another manager. If the routine
// cannot be started, init is marked as ended at once, so that a caller waiting on IsInitEnd does
// not wait forever; the main object then stays null.
void WindowUnlockScenario::Init(ScenarioSelect2Manager* manager) {
  if (_isInitStarted) return;
  _isInitStarted = true;
  _manager = manager;
  if (!parts::RunPersistent(InitCoroutine(weak_from_this()))) _isInitEnd = true;
}

// The routine holds the window only weakly while it waits, so a window dropped during the load is
// not kept alive by it.
engine::Routine WindowUnlockScenario::InitCoroutine(std::weak_ptr<WindowUnlockScenario> weak) {
  std::shared_ptr<engine::InstantiateOperation> op;
  // This strong pointer lives only for the if statement and is gone before the first wait.
  if (const auto self = weak.lock(); self && self->_manager)
    op = engine::InstantiateAsync(WINDOW_TEMPLATE, self->_manager->gameObject());
  while (op && !op->isDone()) co_await engine::NextFrame{};
  // Locked again after the wait; if the window has gone meanwhile, nothing is wired.
  const auto self = weak.lock();
  if (!self) co_return;
  // Without a manager, or when the load gives nothing, the object is null, yet init still ends
  // below.
  self->_mainObject = op ? op->result() : nullptr;
  engine::SceneObject* dialog = self->Dialog();
  // The button functions get a weak pointer, since a strong one would let a button keep its own
  // window alive.
  const std::weak_ptr<WindowUnlockScenario> me = self;
  const auto wire = [&](const char* path, auto action) {
    if (ButtonAction2* button = parts::Button(dialog, path))
      button->AddActionFunction([me, action] {
        if (const auto window = me.lock()) action(*window);
      });
  };
  wire("window_close/btn_close", [](WindowUnlockScenario& w) { w.CloseWindow(); });
  // The window is hidden right after the unlock is started, without waiting for the answer.
  wire("buy/contents/btn_set/btn_yes", [](WindowUnlockScenario& w) {
    w.UnlockScenario();
    w.CloseWindow();
  });
  wire("buy/contents/btn_set/btn_no", [](WindowUnlockScenario& w) { w.CloseWindow(); });
  engine::SetShown(self->_mainObject.get(), false);
  self->_isInitEnd = true;
}

// The mode, id and category must be set before SetContents, because SetDescription reads them to
// choose the titles. Without a manager the price is 0.
void WindowUnlockScenario::SetData(const AdvCategoryData* categoryData, const std::string& advId) {
  _isCategoryMode = false;
  _advId = advId;
  _advCategoryData = categoryData;
  _needNum = _manager ? _manager->GetUnlockOneScenarioCost() : 0;
  SetContents(UserItemHolder::GetInstance()->GetItemNum("1"), _needNum);
  ShowConfirm();
}

// The single id is cleared so that nothing is left over from an earlier SetData. The price covers
// the whole main category; it is 0 without a manager or a category.
void WindowUnlockScenario::SetCategoryData(const AdvCategoryData* categoryData) {
  _isCategoryMode = true;
  _advId.reset();
  _advCategoryData = categoryData;
  _needNum =
      _manager && categoryData ? _manager->CalcUnlockCategoryCost(categoryData->_mainCategory) : 0;
  SetContents(UserItemHolder::GetInstance()->GetItemNum("1"), _needNum);
  ShowConfirm();
}

void WindowUnlockScenario::ShowWindow() {
  engine::SetShown(_mainObject.get(), true);
}

// The window object is only hidden and can be shown again; what is released is the asset load
// under the manager's window key.
void WindowUnlockScenario::CloseWindow() {
  engine::SetShown(_mainObject.get(), false);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ScenarioSelect2Manager::WINDOW_LOAD_KEY);
}

void WindowUnlockScenario::ShowConfirm() {
  parts::Show(Dialog(), "buy", true);
  parts::Show(Dialog(), "result", false);
}

void WindowUnlockScenario::ShowResult() {
  parts::Show(Dialog(), "buy", false);
  parts::Show(Dialog(), "result", true);
}

// Sends the price stored by the last SetData or SetCategoryData, so the amount sent is the one the
// window displayed. In single mode without an id nothing is sent.
void WindowUnlockScenario::UnlockScenario() {
  if (!_manager || !_advCategoryData) {
    engine::LogError("WindowUnlockScenario: nothing to unlock");
    return;
  }
  // The answer may come after the window is gone; the weak pointer then turns the callback into a
  // no-op.
  const std::weak_ptr<WindowUnlockScenario> me = weak_from_this();
  const auto done = [me] {
    if (const auto window = me.lock()) window->UnlockScenarioCallback();
  };
  if (_isCategoryMode)
    _manager->StartUnlockCategorykScenarioConnection(_advCategoryData->_mainCategory, _needNum,
                                                     done);
  else if (_advId)
    _manager->StartUnlockScenarioConnection(_advCategoryData->_mainCategory, *_advId, _needNum,
                                            done);
}

void WindowUnlockScenario::SetDescription(engine::SceneObject* view) {
  engine::SceneObject* description = parts::Find(view, "contents/description");
  if (_isCategoryMode) {
    parts::Show(description, "scenarioTitle/titles/_if_multiple_Text", true);
    parts::Show(description, "scenarioTitle/_dyText_subTitle", false);
    parts::SetText(description, "scenarioTitle/titles/_dyText_title",
                   _advCategoryData ? _advCategoryData->_categoryName.value_or("") : "");
    return;
  }
  parts::Show(description, "scenarioTitle/titles/_if_multiple_Text", false);
  parts::Show(description, "scenarioTitle/_dyText_subTitle", true);
  // Asks for this one id only. An id missing from the answer, or one with a null record, leaves
  // both titles empty instead of keeping the previous scenario's.
  const auto infos = AdvInfoDataLoader::GetInstance()->ReadScenarioInfoData({_advId.value_or("")});
  const auto it = infos.find(_advId.value_or(""));
  const Adv::ScenarioInfoPtr info = it == infos.end() ? nullptr : it->second;
  parts::SetText(description, "scenarioTitle/_dyText_subTitle", info ? info->_head_title : "");
  parts::SetText(description, "scenarioTitle/titles/_dyText_title", info ? info->_title : "");
}

void WindowUnlockScenario::SetContents(int32_t beforeNum, int32_t needNum) {
  engine::SceneObject* dialog = Dialog();
  engine::SceneObject* buy = parts::Find(dialog, "buy");
  engine::SceneObject* result = parts::Find(dialog, "result");
  // An exact match is enough: 3 in hand for a price of 3 shows the buttons and leaves 0, and 5 in
  // hand leaves 2.
  const bool enough = beforeNum >= needNum;
  parts::Show(buy, "contents/btn_set", enough);
  parts::Show(buy, "contents/Text_caution", enough);
  parts::Show(buy, "contents/lack", !enough);
  SetDescription(buy);
  SetDescription(result);
  const auto text = [](int64_t n) { return Common::GetValueCommaStr(n); };
  // Widened to 64 bits before subtracting, so that the difference of two 32-bit counts cannot
  // overflow.
  const int64_t after = int64_t{beforeNum} - needNum;
  parts::SetText(buy, "contents/useHeart/count/_dyText_needNum", text(needNum));
  parts::SetText(buy, "contents/restHeart/count/_dyText_before", text(beforeNum));
  parts::SetText(buy, "contents/restHeart/count/_dyText_after", text(after));
  parts::SetText(result, "contents/restHeart/count/_dyText_after", text(after));
}

}  // namespace Scenario2
