#pragma once

// A scout play of the sample world, for the tests that send one to the draw scenes.

#include <memory>
#include <utility>

#include "data/scout/ScoutPlayData.h"

namespace scouttest {

// Scout 1012, set 101: ten at once on the first try, paid with item 2, from the box `box`.
inline std::shared_ptr<GameLib::ScoutPlayData> SampleTenPlay(
    std::shared_ptr<GameLib::ScoutGachaData> box) {
  auto play = std::make_shared<GameLib::ScoutPlayData>();
  play->_scout_id = 1012;
  play->_set_id = 101;
  play->_num = 10;
  play->_tryNum = 1;
  play->_useItemId = 2;
  play->_gachaData = std::move(box);
  return play;
}

}  // namespace scouttest
