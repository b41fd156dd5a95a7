#pragma once

// The ex-status feature's entry for the hub and its tab "ex_status": the controller keeps the
// context, the requests and the page; every switch to the tab opens the page for the card,
// fetching its points only when the held open data is another card's.

#include <cstdint>
#include <memory>
#include <string>

#include "chara/detail/hub/CharaDetailTabs.h"
#include "chara/growth/exstatus/ExStatusWeb.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class NaviChara;

namespace Chara::ExStatus {

class TopPage;

class Controller {
 public:
  // `page` is the page made from its template; the key names every request of the feature.
  void Init(std::string asset_key, TopPage* page, NaviChara* navi = nullptr);
  void Setup(int32_t man_id) { _internalManager->Setup(man_id); }
  // Ends without a page when the open request fails; a close meanwhile keeps the page shut.
  engine::Routine OpenCoroutine();
  void Close();

  const std::shared_ptr<InternalManager>& GetInternalManager() const { return _internalManager; }
  const std::shared_ptr<WebManager>& GetWebManager() const { return _webManager; }
  TopPage* GetTopPage() const { return _topPage.get(); }

 private:
  std::shared_ptr<InternalManager> _internalManager = std::make_shared<InternalManager>();
  std::shared_ptr<WebManager> _webManager = std::make_shared<WebManager>();
  engine::ObjRef<TopPage> _topPage;
  std::shared_ptr<int> _openSerial = std::make_shared<int>(0);
};

std::unique_ptr<CharaDetailTab> MakeExStatusTab(const CharaDetailTabContext& context);

}  // namespace Chara::ExStatus
