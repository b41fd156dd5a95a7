#pragma once

// What one production shows: the entries in their on-screen order (slot n shows entry n - 1),
// their faces, heads and uniforms, and the reveal counter. One production at a time; dropped
// when the scene goes, so a second draw starts from an empty state.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "match/presentation/uniform/CharaUniform3Mgr.h"

class CharaDataM;
namespace engine {
class Random;
}  // namespace engine

// The production's uniform cache with the asset reader it loads through.
struct ProductionUniforms {
  std::unique_ptr<LeagueGame2::UniformAssets> assets = LeagueGame2::CreateGameUniformAssets();
  LeagueGame2::CharaUniform3Mgr mgr{*assets};
};

class ScoutProductionSaveData {
 public:
  struct ProductionOneData {
    int32_t _charaId = 0;
    bool _gk_flgs = false;
    bool _scout_flg = false;
    int32_t _atariLevel = 0;
    int32_t _pose = 0;
    int32_t _costume = 0;
    int32_t _faceIndex = -1;
    std::shared_ptr<const CharaDataM> _chara_data_m;

    // "00_000_00000" without a master row; else the heroine's uniform in the league colours.
    std::string GetUniformId() const;
  };
  using TexList = std::vector<std::shared_ptr<engine::Texture>>;
  static constexpr const char* kNoUniform = "00_000_00000";
  // The shared production textures, each replacing the material of its name.
  static constexpr const char* kSspTextureFolder = "ScoutSSP/Texture";

  static ScoutProductionSaveData& GetInstance();
  static bool HasInstance();
  // Releases the uniforms of the cache, then drops the state.
  static void DisposeInstance();

  // A uniform permutation of 0 .. n - 1: each step takes a random index out of the pool left.
  static std::vector<int32_t> ShuffleOrder(int32_t n, engine::Random& random);

  void AddProductionCharaData(int32_t chara_id, bool is_get, int32_t atari_level, bool is_gk,
                              int32_t pose, int32_t costume);
  const std::vector<ProductionOneData>& GetProductionList() const { return _productionList; }
  int32_t GetScoutNum() const { return _scout_num; }
  int32_t GetScoutCnt() const { return _scout_cnt; }
  void NextScout() { ++_scout_cnt; }

  // Reveal k shows the first entry, in slot order, of the k-th drawn heroine of the result
  // held by the game manager; none when no entry has her.
  const ProductionOneData* GetProductionOneData(int32_t k) const;
  bool IsNowCharaAtari() const;
  bool GetIsAtari(size_t index) const;
  // 1 when a drawn entry is lucky (the titan's chance needs one), else 0.
  int32_t GetNowAtariLv() const;
  std::vector<int32_t> GetNotGetProductionIndexList() const;

  // Keeps the scene's cache and asks it for each entry's uniform (a repeated one loads once).
  void SetRequestLoadTexture(std::shared_ptr<ProductionUniforms> uniforms);
  // Faces and small heads from the heroines' league bundles, and the shared textures. The
  // bundles and uniforms must have loaded.
  void LoadTexture();
  // Empties the face and head lists (the scene leaving).
  void Clear();

  // By entry index; null (an empty list) when not loaded.
  std::shared_ptr<engine::Texture> GetFace(size_t index) const;
  std::shared_ptr<engine::Texture> GetUniformHeadTexture(size_t index) const;
  // The uniform's head, else the heroine's small head, else plain black.
  std::shared_ptr<engine::Texture> GetCalcHeadTex(size_t index) const;
  TexList GetUniformTextureList(size_t index) const;
  // The entry of the current reveal; none when no entry has the heroine.
  std::optional<size_t> GetNowIndex() const;
  const TexList& GetSspTexture() const { return _ssp_texture; }

 private:
  const LeagueGame2::CharaUniform3* Uniform(size_t index) const;

  std::vector<ProductionOneData> _productionList;
  std::shared_ptr<ProductionUniforms> _chara_uniform_mgr;
  TexList _tex_fase;
  TexList _tex_head_list;
  TexList _ssp_texture;
  // Made on first need: the head of an entry with no head at all.
  mutable std::shared_ptr<engine::Texture> _black;
  int32_t _scout_cnt = 0;
  int32_t _scout_num = 0;
};
