// The back-key controller: adding and cutting targets, dropping dead ones, and choosing
// which target a press reaches (topmost, or the tutorial rules).
#include "ui/back/BackButtonCtrl.h"

#include <algorithm>

#include "core/StartupSceneHooks.h"
#include "core/game/GameMgr.h"
#include "engine/scene/ObjRef.h"

namespace {

std::function<bool()>& PassWindowOpenCheck() {
  static std::function<bool()> check;
  return check;
}

}  // namespace

void BackButtonCtrl::SetPassWindowOpenCheck(std::function<bool()> is_open) {
  PassWindowOpenCheck() = std::move(is_open);
}

bool BackButtonCtrl::Target::alive() const {
  return !life || life->alive;
}

void BackButtonCtrl::Prune() {
  std::erase_if(_targetObjectList, [](const Target& t) { return !t.alive(); });
}

int BackButtonCtrl::IndexOf(const BackButtonInterface& target) const {
  for (size_t i = 0; i < _targetObjectList.size(); ++i)
    if (_targetObjectList[i].target == &target && _targetObjectList[i].alive())
      return static_cast<int>(i);
  return -1;
}

void BackButtonCtrl::AddTarget(BackButtonInterface& callbackObj) {
  Prune();
  if (IndexOf(callbackObj) >= 0) return;
  Target entry;
  entry.target = &callbackObj;
  if (auto* tracked = dynamic_cast<engine::Tracked*>(&callbackObj))
    entry.life = tracked->lifeToken();
  _targetObjectList.push_back(std::move(entry));
}

void BackButtonCtrl::AddTarget(std::shared_ptr<BackButtonInterface> callbackObj) {
  if (!callbackObj) return;
  AddTarget(*callbackObj);
  _targetObjectList[IndexOf(*callbackObj)].owned = std::move(callbackObj);
}

bool BackButtonCtrl::CheckAddTarget(const BackButtonInterface& callbackObj) const {
  return IndexOf(callbackObj) >= 0;
}

void BackButtonCtrl::RemoveTarget(const BackButtonInterface& callbackObj) {
  const int at = IndexOf(callbackObj);
  if (at < 0) return;
  // Moved out first: releasing an owned entry must not run while the list is being edited.
  std::vector<Target> cut(_targetObjectList.begin() + at, _targetObjectList.end());
  _targetObjectList.erase(_targetObjectList.begin() + at, _targetObjectList.end());
}

void BackButtonCtrl::RemoveTargetSimple(const BackButtonInterface& callbackObj) {
  const int at = IndexOf(callbackObj);
  if (at < 0) return;
  Target removed = std::move(_targetObjectList[static_cast<size_t>(at)]);
  _targetObjectList.erase(_targetObjectList.begin() + at);
}

int BackButtonCtrl::TargetCount() const {
  return static_cast<int>(std::count_if(_targetObjectList.begin(), _targetObjectList.end(),
                                        [](const Target& t) { return t.alive(); }));
}

void BackButtonCtrl::OnPressBackButton() {
  if (!_isEnableBackButton || !_isEnableBackButtonChgScene) return;
  if (GameLib::GameMgr::IsCreated()) {
    auto mgr = GameLib::GameMgr::GetInstance();
    if (mgr->IsLoadingIndicator() || mgr->IsLoadingPanel()) return;
  }
  Prune();
  if (_targetObjectList.empty()) return;
  // The pressed target may change the list; it is kept alive for the call.
  Target chosen = _targetObjectList.back();
  if (GameLib::StartupSceneHooks::Get().IsTutorialNow()) {
    chosen = _targetObjectList.front();
    // The open window need not be the one listed on top: the topmost of the kind answers.
    const auto& is_open = PassWindowOpenCheck();
    if (is_open && is_open()) {
      for (size_t i = _targetObjectList.size() - 1; i >= 1; --i) {
        if (dynamic_cast<TutorialPassWindow*>(_targetObjectList[i].target)) {
          chosen = _targetObjectList[i];
          break;
        }
      }
    }
  }
  chosen.target->BackButtonFunc();
}
