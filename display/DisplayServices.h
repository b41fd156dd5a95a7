// The services the widgets ask of features above the display kit, with stand-in answers until
// their owners install the real ones.
#pragma once

// What the display kit's widgets need of features that are not below it yet (or sit above
// it): the rarity-growth rows, item counts, the premium-currency window, the end of the
// after-install work, the download scene's number units and the club facility jobs. The
// owners install an implementation at start-up (DisplayServices::Install); until then the
// base stands in: no growth rows, no items, no window, no after-install work, number units
// shown through a NumericObj on the unit object when it has one, no card at a facility.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/EngineFwd.h"

// One rarity-growth row: the rarity, the rank experience where the row starts and the one at
// which the next rarity is reached.
struct GrowRarityRow {
  int32_t _rarity = 0;
  int32_t _exp = 0;
  int32_t _exp_max = 0;
};

class DisplayServices {
 public:
  virtual ~DisplayServices() = default;

  static DisplayServices& Get();
  // Null restores the stand-in.
  static void Install(std::shared_ptr<DisplayServices> services);

  // The growth row of a rarity, none when there is none.
  virtual std::optional<GrowRarityRow> GetGrowRarityData(int32_t /*rarity*/) const {
    return std::nullopt;
  }
  // The row with the highest threshold not above the experience; none when below all.
  virtual std::optional<GrowRarityRow> GetGrowRarityData_fromExp(int32_t /*rank_exp*/) const {
    return std::nullopt;
  }
  // How many of the item (id as decimal text) the user holds; "1" the total hearts.
  virtual int32_t GetItemNum(std::string_view /*item_id*/) const { return 0; }
  // Creates and opens the premium-currency window (camera depth, -1 for none).
  virtual void OpenVirtualCurrencyWindow(int32_t /*dialog_camera_depth*/) {}
  // True when the game manager's after-install routine has finished.
  virtual bool IsEndAfterInstall() const { return true; }
  // Shows a number on one of the download scene's number units.
  virtual void SetDownloadNum(engine::SceneObject& unit, int32_t num);
  // The club facility a card works at (the club management's GetCharaManageType): 0 office,
  // 1 stadium, 2 clubhouse, -1 none.
  virtual int32_t GetCharaManageType(int32_t /*man_id*/) const { return -1; }
};
