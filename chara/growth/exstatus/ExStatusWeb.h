#pragma once

// The ex-status requests: the open fetch of a card's points, the status-up to a chosen level
// and the reset. Each runs on the central manager's system object and stores the points it
// receives in the feature's data manager.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chara/growth/exstatus/ExStatusData.h"
#include "navi/navi/NaviChara.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

namespace Chara::ExStatus {

// The context shared by the feature's pages, dialogs and requests.
class InternalManager {
 public:
  // `navi`: the hub's navigator heroine, whom the page moves beside itself.
  void Init(std::string asset_key, NaviChara* navi = nullptr) {
    _assetKey = std::move(asset_key);
    _naviChara = navi;
    _dataManager.Init();
  }
  void Setup(int32_t chara_man_id) { _charaManId = chara_man_id; }
  // Looked up afresh: the last answer may have replaced the card.
  std::shared_ptr<StdChara::CharaDataEx> GetCharaDataEx() const;
  // Reopening for the card of the held open data costs no request.
  bool NeedsOpenRequest() const;

  const std::string& AssetKey() const { return _assetKey; }
  int32_t CharaManId() const { return _charaManId; }
  DataManager& GetDataManager() { return _dataManager; }
  NaviChara* GetNaviChara() const { return _naviChara.get(); }

 private:
  std::string _assetKey;
  engine::ObjRef<NaviChara> _naviChara;
  int32_t _charaManId = 0;
  DataManager _dataManager;
};

class WebOpen {
 public:
  static constexpr const char* URL = "web/ex_status/get_ex_status.php";
  void Init(std::weak_ptr<InternalManager> manager) { _internalManager = std::move(manager); }
  void Execute(const StdChara::CharaDataEx& card);
  // From the start until the open data is stored or the request has failed.
  bool IsLoading() const { return *_isLoading; }

 private:
  std::weak_ptr<InternalManager> _internalManager;
  std::shared_ptr<bool> _isLoading = std::make_shared<bool>(false);
};

// The status-up and the reset: close actions run last-added first once the answer is in; the
// after actions, in order, only on success.
template <class... AfterArgs>
class WebAction {
 public:
  using CloseAction = std::function<void()>;
  using AfterAction = std::function<void(AfterArgs...)>;
  void Init(std::weak_ptr<InternalManager> manager) { _internalManager = std::move(manager); }
  void AddCloseDialogAction(CloseAction action) {
    _closeDialogActionList.push_back(std::move(action));
  }
  void AddAfterAction(AfterAction action) { _afterActionList.push_back(std::move(action)); }

 protected:
  void Start(const char* url, Dict form, AfterArgs... args);

 private:
  std::weak_ptr<InternalManager> _internalManager;
  std::vector<CloseAction> _closeDialogActionList;
  std::vector<AfterAction> _afterActionList;
};

class WebStatusUp : public WebAction<CharaExStatusUtil::ParamType, int32_t> {
 public:
  static constexpr const char* URL = "web/ex_status/exe_ex_status.php";
  // `next_level` is the target level, not a step count.
  void Execute(const StdChara::CharaDataEx& card, CharaExStatusUtil::ParamType type,
               int32_t next_level);
};

class WebReset : public WebAction<> {
 public:
  static constexpr const char* URL = "web/ex_status/exe_reset.php";
  void Execute(const StdChara::CharaDataEx& card);
};

struct WebManager {
  void Init(const std::shared_ptr<InternalManager>& manager) {
    _webOpen.Init(manager);
    _webStatusUp.Init(manager);
    _webReset.Init(manager);
  }
  WebOpen _webOpen;
  WebStatusUp _webStatusUp;
  WebReset _webReset;
};

}  // namespace Chara::ExStatus
