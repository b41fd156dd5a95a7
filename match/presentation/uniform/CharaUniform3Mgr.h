// The uniforms a screen draws: each bundle loaded once with a request count, its textures
// handed out, the bundle released when the count falls to zero.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"
#include "match/presentation/uniform/CharaUniform3.h"

namespace LeagueGame2 {

// The uniform bundles as the asset manager serves them; a test gives a stand-in.
class UniformAssets {
 public:
  virtual ~UniformAssets() = default;
  // A bundle the server lacks ends the key with none.
  virtual void StartLoad(engine::Component* runner, const std::string& uniform_id,
                         const std::string& key) = 0;
  virtual bool IsEndLoad(const std::string& key) const = 0;
  // A picture of the bundle ("uniform_00" ...); null when the bundle has none.
  virtual std::shared_ptr<engine::Sprite> Load(const std::string& uniform_id,
                                               std::string_view name) const = 0;
  virtual void Release(const std::string& key) = 0;
};

// The game's asset manager behind UniformAssets.
std::unique_ptr<UniformAssets> CreateGameUniformAssets();

class CharaUniform3Mgr {
 public:
  static std::string CreateAssetKey(const std::string& uniform_id) {
    return "UniformMgr_" + uniform_id;
  }

  explicit CharaUniform3Mgr(UniformAssets& assets) : _assets(assets) {}
  // Both lists new and empty; held uniforms are dropped without release.
  void Startup();
  void AddLoadRequestCharaUniform(const std::string& uniform_id);
  void StartLoadReqCharaUniformCoroutine(engine::Component& runner);
  engine::Routine StartLoadReqCharaUniformCoroutineFunc(engine::Component* runner);
  bool IsLoadEndCharaUniform() const { return _is_load_cmp; }
  // The loaded uniform; null while pending or unknown.
  const CharaUniform3* GetCharaUniform(const std::string& uniform_id) const;
  CharaUniform3::TexList GetCharaUniformTextueList(const std::string& uniform_id) const;
  void ReleaseCharaUniform(const std::string& uniform_id, bool force);
  void ReleaseAll();

 private:
  bool tmp_IsEndLoadAsset() const;
  void FinishLoad();
  // True when the record was released and removed.
  bool tmpReleaseCharaUniform(std::size_t position, bool force);

  UniformAssets& _assets;
  std::vector<std::unique_ptr<CharaUniform3>> _chara_uniform_list;
  std::vector<std::unique_ptr<CharaUniform3>> _load_req_chara_uniform_list;
  bool _is_load_cmp = false;
};

}  // namespace LeagueGame2
