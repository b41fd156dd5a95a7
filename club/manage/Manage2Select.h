#pragma once

// The club's first screen: the three facilities with level, total bonus and the time left of
// a running construction, the gold and a navigator line. A built facility opens its view.

#include <cstdint>
#include <string>

#include "club/manage/Manage2Manager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

namespace Manage2 {

class Manage2Select : public Manage2ModeBase {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Manage2/Select";
  // The navigator line wraps at the first blank after every 20 characters.
  static constexpr int32_t NAVI_LINE_WIDTH = 20;
  // The navigator's lines, one drawn at random on each set-up.
  static const char* NaviLine(int32_t draw);

  void Init(Manage2Manager* manager) override;
  void StartLoadResource() override;
  bool IsEndResource() const override;
  void SetupScene() override;
  void SetVisible(bool isShow) override;
  void UpdateSceneEveryFrame() override;
  std::string GetMneuMarqueeString() const override { return {}; }

  void OnFacilityButtonDown(int32_t type);

 private:
  void SetupFaciilty(engine::SceneObject* button, int32_t type);

  engine::ObjRef<engine::SceneObject> _staduimObject, _campanyObject, _clubhouseObject;
};

}  // namespace Manage2
