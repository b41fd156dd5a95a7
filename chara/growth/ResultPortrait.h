#pragma once

// The heroine a growth result dialog shows beside its texts: one costume with the basic face.
// `PortraitResultDialog` is such a dialog: the portrait at every opening, with "se_0103".
//
// Template field: "_charaBase" (the portrait).

#include <cstdint>

#include "chara/growth/GrowthDialog.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/StdChara.h"
#include "engine/scene/ObjRef.h"
#include "navi/portrait/CharaBase.h"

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

class PortraitResultDialog : public GrowthDialog {
 public:
  void ReadProperties(const engine::PropertyReader& reader) override;

 protected:
  // The portrait in the costume last taken, and "se_0103".
  void OnOpen() override;

  ResultPortrait _portrait;

 private:
  engine::ObjRef<CharaBase> _charaBase;
};

}  // namespace Chara::Growth
