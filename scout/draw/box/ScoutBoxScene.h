#pragma once

// What the two box scenes share over the draw scene: the box draw and its answer, then the
// bundle's animations in one map whose templates sit under a hidden holder, let go at the end.

#include <memory>
#include <string_view>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "scout/draw/ScoutDrawSceneBase.h"

namespace GameLib {
class ScoutPlayData;
}

namespace Scout {

class ScoutSspUnitMap;

class ScoutBoxScene : public ScoutDrawSceneBase {
 public:
  ~ScoutBoxScene() override;

  const ScoutSspUnitMap* Units() const { return _ssp_unit_map.get(); }

 protected:
  // `ssp_name`: the animations' bundle, loaded under `asset_key`; `holder_name`: the hidden
  // holder of their templates.
  ScoutBoxScene(const char* asset_key, const char* ssp_name, const char* holder_name);

  // The draw ("is_free" and "is_discount" when asked), its answer to `ReadDraw`, then the
  // bundle and the map. Ends early, with no map, when the answer does not come.
  engine::Routine DrawAndLoad(const GameLib::ScoutPlayData& play, bool free_and_discount,
                              std::string_view who);
  virtual void ReadDraw(const Dict& response) = 0;
  bool IsDrawReady() const override { return _is_end_get_response && _ssp_unit_map; }
  void ReleasePieces() override;

  bool _is_end_get_response = false;
  std::unique_ptr<ScoutSspUnitMap> _ssp_unit_map;

 private:
  const char* _ssp_name;
  const char* _holder_name;
  engine::ObjRef<engine::SceneObject> _templates;
};

}  // namespace Scout
