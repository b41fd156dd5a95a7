#pragma once

// A row of the facility's activity log: the day (left out under a row of the same time), the
// time, the three message texts and the icon of the user's card of the entry's heroine.

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ObjectIcon;

namespace Manage2 {

struct ManageCharaActLogData;

class LogListUnit : public engine::Component {
 public:
  void Init();
  void SetLog(const ManageCharaActLogData& logData);

 private:
  bool _isInitEnd = false;
  engine::ObjRef<ObjectIcon> _objectIcon;
};

}  // namespace Manage2
