#pragma once

// The hub's tabs as makers registered by name (CharaMenuName): the folders that build a tab
// register its maker at start-up (app/SystemWiring.cpp), and the hub makes each tab on its
// first use and keeps it while the hub lives. The status page works without a maker (the
// hub's own card panel); any other tab without one cannot be opened.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

namespace SortFilter {
class SortFilterController;
}
class NaviChara;

namespace Chara {

class CharaDetail;

class CharaDetailTab {
 public:
  virtual ~CharaDetailTab() = default;
  // On every switch to the tab: the card, and the opener's parameter (a costume key, an item
  // category), none without one.
  virtual void Setup(int32_t man_id, const std::optional<std::string>& param) = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  // The hub's scene ends.
  virtual void OnDestoryScene() {}
  // Every opening of the hub, before any tab is set up (a tab that caches per card drops it).
  virtual void OnHubOpen() {}
};

// What a tab is made with.
struct CharaDetailTabContext {
  CharaDetail* hub = nullptr;
  engine::SceneObject* root = nullptr;    // the hub root (dialogs go here)
  engine::SceneObject* parent = nullptr;  // the scrolling tab parent "Scroll/ScrollList"
  SortFilter::SortFilterController* sort_filter = nullptr;
  // Sends the list's pending favourite and house changes; run to its end before a request.
  std::function<engine::Routine()> update_routine;
  // The hub's navigator heroine, which a tab moves beside itself (HubNavi.h).
  NaviChara* navi = nullptr;
};

using CharaDetailTabMaker =
    std::function<std::unique_ptr<CharaDetailTab>(const CharaDetailTabContext& context)>;

// A second maker for a name replaces the first.
void RegisterCharaDetailTab(std::string_view name, CharaDetailTabMaker maker);
void UnregisterCharaDetailTabs();
const CharaDetailTabMaker* FindCharaDetailTab(std::string_view name);

}  // namespace Chara
