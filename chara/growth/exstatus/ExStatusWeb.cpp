/*
 * Sends the open, status-up and reset requests and stores the points they return. Each Execute
 * builds a form with the card's id and starts a routine on the central manager's system object,
 * which checks the loader once a frame until it is done. The open answer replaces the held open
 * data, while the other two update the point record inside it and so need an earlier open. The
 * routines own copies or weak references, so they can outlast the request objects.
 */
#include "chara/growth/exstatus/ExStatusWeb.h"

#include <optional>
#include <string>

#include "chara/detail/training/TrainingWeb.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/HttpLoader.h"

namespace Chara::ExStatus {

namespace {

// The requests' runner; null (logged) before the central manager has its system object.
GameLib::GameMgrSceneBehaviour* Runner() {
  GameLib::GameMgrSceneBehaviour* runner =
      GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()
                                    : nullptr;
  if (!runner) engine::LogError("ex-status: the central manager has no system object");
  return runner;
}

using Chara::Training::Send;

// The answer's "response_str"; none when the request failed (the request layer's panel is up)
// or the answer lacks it (the unreadable answer's panel opens).
std::optional<std::string> ResponseStr(const HttpLoader& loader, const std::string& key) {
  const Dict* answer = loader.GetResponceData(key);
  if (!answer) return std::nullopt;
  const Value* text = answer->Find("response_str");
  if (!text) {
    GameLib::ErrorPanelCtrl::GetInstance()->StartUnreadableAnswerPanel(
        "ex-status: an answer without \"response_str\"");
    return std::nullopt;
  }
  return text->ToText();
}

}  // namespace

std::shared_ptr<StdChara::CharaDataEx> InternalManager::GetCharaDataEx() const {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetCharaData(_charaManId)
                                       : nullptr;
}

bool InternalManager::NeedsOpenRequest() const {
  // With data held for card 7, switching to card 9 gives true and returning to 7 gives false, as
  // long as no other answer was stored between.
  const auto& open = _dataManager._openResponseData;
  return !open || open->PointData().CharaManId() != _charaManId;
}

void WebOpen::Execute(const StdChara::CharaDataEx& card) {
  const auto manager = _internalManager.lock();
  GameLib::GameMgrSceneBehaviour* runner = Runner();
  // Leaves before the loading flag is raised, so a caller waiting on IsLoading goes straight on.
  if (!manager || !runner) return;
  Dict form;
  form.Set("man_id", card._man_id);
  // The lambda captures nothing and takes everything as parameters. Parameters are copied into the
  // coroutine's frame, whereas captures would die with the lambda when Execute returns.
  auto routine = [](std::shared_ptr<HttpLoader> loader, std::string key,
                    std::weak_ptr<InternalManager> weak,
                    std::shared_ptr<bool> loading) -> engine::Routine {
    while (!loader->IsCmpAll()) co_await engine::NextFrame{};
    // A failure has shown its panel and stores nothing: the page must not show another card.
    const auto text = ResponseStr(*loader, key);
    // Locked only after the wait, so a pending request does not keep the context alive. If the
    // context is gone, the answer is dropped.
    const auto manager = weak.lock();
    if (text && manager) {
      // Text that cannot be parsed opens the panel and leaves the held data as it was, so
      // NeedsOpenRequest still tells the caller whether this card's points arrived.
      if (auto data = OpenResponseData::Parse(*text))
        manager->GetDataManager().SetOpenResponseData(std::move(*data));
      else
        GameLib::ErrorPanelCtrl::GetInstance()->StartUnreadableAnswerPanel(
            "ex-status open: unreadable answer \"" + *text + "\"");
    }
    *loading = false;
  };
  *_isLoading = true;
  runner->StartRoutine(routine(Send(manager->AssetKey(), URL, &form), manager->AssetKey(),
                               _internalManager, _isLoading));
}

// Shared path of the status-up and the reset. The extra arguments are not sent; they are kept for
// the after actions.
template <class... AfterArgs>
void WebAction<AfterArgs...>::Start(const char* url, Dict form, AfterArgs... args) {
  const auto manager = _internalManager.lock();
  GameLib::GameMgrSceneBehaviour* runner = Runner();
  if (!manager || !runner) return;
  // The listeners are fixed once the page is made; the copies let the routine outlive us.
  auto routine = [](std::shared_ptr<HttpLoader> loader, std::string key,
                    std::weak_ptr<InternalManager> weak, std::vector<CloseAction> closes,
                    std::vector<AfterAction> afters, AfterArgs... args) -> engine::Routine {
    while (!loader->IsCmpAll()) co_await engine::NextFrame{};
    // Runs whether or not the request succeeded, and before ResponseStr, so the dialogs are
    // already closed when that opens its panel.
    for (auto it = closes.rbegin(); it != closes.rend(); ++it) (*it)();
    const auto text = ResponseStr(*loader, key);
    const auto manager = weak.lock();
    if (!text || !manager) co_return;
    auto& open = manager->GetDataManager()._openResponseData;
    if (!open || !open->SetupExStatusPointDataI(*text))
      engine::LogError("ex-status: no point record to update with \"" + *text + "\"");
    // The listeners get the values given to Start: a status-up to level 5 passes its parameter
    // type and 5. They run after the point update, so they can read the new record.
    for (const AfterAction& action : afters) action(args...);
  };
  runner->StartRoutine(routine(Send(manager->AssetKey(), url, &form), manager->AssetKey(),
                               _internalManager, _closeDialogActionList, _afterActionList,
                               args...));
}

void WebStatusUp::Execute(const StdChara::CharaDataEx& card, CharaExStatusUtil::ParamType type,
                          int32_t next_level) {
  Dict form;
  form.Set("man_id", card._man_id);
  form.Set("param_type", static_cast<int32_t>(type));
  form.Set("next_level", next_level);
  // Type and level are passed a second time because the form goes to the server and these go to
  // the after actions.
  Start(URL, std::move(form), type, next_level);
}

void WebReset::Execute(const StdChara::CharaDataEx& card) {
  Dict form;
  form.Set("man_id", card._man_id);
  Start(URL, std::move(form));
}

// Start's body is visible only in this file, so a class defined elsewhere that calls it with
// another argument list needs its own line here.
template class WebAction<CharaExStatusUtil::ParamType, int32_t>;
template class WebAction<>;

}  // namespace Chara::ExStatus
