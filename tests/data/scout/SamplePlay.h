#pragma once

// A scout play of the sample world, for the tests that send one to the draw scenes.

#include <memory>
#include <utility>

#include "data/scout/ScoutPlayData.h"

namespace scouttest {

// Scout 1012, set 101: ten at once on the first try, paid with item 2, from the box `box`.
inline std::shared_ptr<GameLib::ScoutPlayData> SampleTenPlay(
    std::shared_ptr<GameLib::ScoutGachaData> box) {
  return std::make_shared<GameLib::ScoutPlayData>(
      GameLib::ScoutPlayData{._scout_id = 1012,
                             ._set_id = 101,
                             ._num = 10,
                             ._tryNum = 1,
                             ._useItemId = 2,
                             ._gachaData = std::move(box)});
}

}  // namespace scouttest
