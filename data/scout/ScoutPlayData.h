#pragma once

#include <cstdint>
#include <memory>

namespace GameLib {

// What the scout screens know of one scout box; the scout menus derive their record from it.
class ScoutGachaData {
 public:
  virtual ~ScoutGachaData() = default;
};

// The player's choice of one scout play, handed from the scout menus to the draw request.
class ScoutPlayData {
 public:
  enum class FreeType : int32_t { None = 0, ScoutPass = 1, Campaign = 2 };

  bool IsFree() const { return _freeType != FreeType::None; }

  int32_t _scout_id = 0;
  int32_t _set_id = 0;
  int32_t _num = 0;
  int32_t _tryNum = 0;
  int32_t _scoutNum = 0;
  FreeType _freeType = FreeType::None;
  int32_t _useItemId = 0;
  int32_t _useItemNum = 0;
  bool _isDiscount = false;
  std::shared_ptr<ScoutGachaData> _gachaData;
};

}  // namespace GameLib
