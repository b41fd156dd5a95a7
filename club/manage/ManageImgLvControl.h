#pragma once

// One digit of a facility level: the tens object "10" and the ones object "0" of a level
// block each carry one. The digit is drawn by the object's label.

#include <cstdint>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"

class ManageImgLvControl : public engine::Component {
 public:
  // The ones digit (`a_num_type` false) or the tens digit (0 below 10).
  static int32_t getNumSprite(int32_t a_lv, bool a_num_type);
  void SetNumber(int32_t a_lv, bool isKeta2);

  // Sets the "10" and "0" digits below `level`.
  static void SetLevel(engine::SceneObject* level, int32_t a_lv);
  // The facility picture of a level on `picture`'s sprite renderer; level 0 clears it.
  static void SetFacilityPicture(engine::SceneObject* picture, int32_t type, int32_t facilityLv);
};
