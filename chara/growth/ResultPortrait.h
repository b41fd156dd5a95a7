#pragma once

// The heroine a growth result dialog shows beside its texts: one costume with the basic face.

#include <cstdint>

#include "navi/portrait/CharaBase.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/StdChara.h"

namespace Chara::Growth {

class ResultPortrait {
 public:
  void Take(const StdChara::AppearanceUserData& costume) {
    _charaId = costume._chara_id;
    _pose = costume._pose;
    _costume = costume._costume;
  }
  // A face left from an earlier opening is dropped first.
  void Show(CharaBase* portrait) const {
    if (!portrait) return;
    portrait->InitFace(-1);
    portrait->Init(_charaId, _pose, _costume, static_cast<int32_t>(StdChara::FACE::BASIC));
  }

 private:
  int32_t _charaId = 0, _pose = 0, _costume = 0;
};

}  // namespace Chara::Growth
