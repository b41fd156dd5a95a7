/*
 * Keeps the entries of a draw production and the textures that dress them, in one shared instance
 * made on first use. Entries are added first; SetRequestLoadTexture then queues their uniforms and
 * LoadTexture gives each a face index, and both cover just the entries present at that moment.
 * Most lookups go by position in the entry list, while the current heroine is found through
 * _scout_cnt, the game's scout result and the character id.
 */
#include "scout/draw/production/ScoutProductionSaveData.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/charamaster/CharaDataM.h"
#include "data/scout/ScoutResultData.h"
#include "data/user/UserData.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"

namespace {

std::unique_ptr<ScoutProductionSaveData>& Instance() {
  static std::unique_ptr<ScoutProductionSaveData> instance;
  return instance;
}

}  // namespace

ScoutProductionSaveData& ScoutProductionSaveData::GetInstance() {
  auto& instance = Instance();
  if (!instance) instance = std::make_unique<ScoutProductionSaveData>();
  return *instance;
}

// Asks without creating; GetInstance would build the object as a side effect.
bool ScoutProductionSaveData::HasInstance() {
  return Instance() != nullptr;
}

// Ends every reference obtained from GetInstance, and the next GetInstance starts with an empty
// object. The uniforms are released explicitly because the manager is shared, and dropping this
// pointer alone need not free them.
void ScoutProductionSaveData::DisposeInstance() {
  auto& instance = Instance();
  if (instance && instance->_chara_uniform_mgr) instance->_chara_uniform_mgr->mgr.ReleaseAll();
  instance.reset();
}

std::string ScoutProductionSaveData::ProductionOneData::GetUniformId() const {
  if (!_chara_data_m) return kNoUniform;
  return _chara_data_m->GetUniformId3(
      static_cast<int32_t>(UserData::GetLeagueSelectUnifromColorType()), _gk_flgs);
}

// Draws without putting back, so each number from 0 to n - 1 appears once. For n = 3, draws of 1,
// 1, 0 take 1 from {0, 1, 2}, 2 from {0, 2} and then 0, giving 1, 2, 0. With n at 0 or below the
// result is empty.
std::vector<int32_t> ScoutProductionSaveData::ShuffleOrder(int32_t n, engine::Random& random) {
  std::vector<int32_t> pool;
  for (int32_t i = 0; i < n; ++i) pool.push_back(i);
  std::vector<int32_t> order;
  while (!pool.empty()) {
    const int32_t r = random.Range(0, static_cast<int32_t>(pool.size()));
    order.push_back(pool[static_cast<size_t>(r)]);
    pool.erase(pool.begin() + r);
  }
  return order;
}

void ScoutProductionSaveData::AddProductionCharaData(int32_t chara_id, bool is_get,
                                                     int32_t atari_level, bool is_gk, int32_t pose,
                                                     int32_t costume) {
  // The values are matched by position, so their order must follow the struct's fields. The -1 is
  // the face index until LoadTexture assigns one.
  ProductionOneData entry{chara_id, is_gk,   is_get, atari_level,
                          pose,     costume, -1,     GameLib::GameMgr::GetCharaDataM(chara_id)};
  _productionList.push_back(std::move(entry));
  if (is_get) ++_scout_num;
}

void ScoutProductionSaveData::SetRequestLoadTexture(std::shared_ptr<ProductionUniforms> uniforms) {
  _chara_uniform_mgr = std::move(uniforms);
  if (!_chara_uniform_mgr) return;
  for (const ProductionOneData& entry : _productionList) {
    _chara_uniform_mgr->mgr.AddLoadRequestCharaUniform(entry.GetUniformId());
  }
}

void ScoutProductionSaveData::LoadTexture() {
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  const auto texture_of = [&assets](int32_t chara_id, const char* name) {
    const auto sprite = assets->Load2_chara_league_face(chara_id, name);
    return sprite ? sprite->texture() : nullptr;
  };
  for (ProductionOneData& entry : _productionList) {
    // Taken before the push, so it is the position of the new face. Both lists grow by one per
    // entry, even with a null texture, so one index serves both.
    entry._faceIndex = static_cast<int32_t>(_tex_fase.size());
    _tex_fase.push_back(texture_of(entry._charaId, "sd_face_00"));
    _tex_head_list.push_back(texture_of(entry._charaId, "sd_face_01"));
  }
  _ssp_texture.clear();
  const std::string folder = kSspTextureFolder;
  for (const std::string& file : engine::Resources::List(folder, ".png")) {
    auto texture = engine::Texture::Load(engine::Resources::PathOf(folder + "/" + file));
    if (!texture) continue;
    // Cuts the four characters of ".png": "black.png" is named "black".
    texture->SetName(file.substr(0, file.size() - 4));
    _ssp_texture.push_back(std::move(texture));
  }
}

// The entries keep their face indexes, which now point past the empty lists; GetFace then returns
// null and GetCalcHeadTex falls back to its other sources.
void ScoutProductionSaveData::Clear() {
  _tex_fase.clear();
  _tex_head_list.clear();
}

std::shared_ptr<engine::Texture> ScoutProductionSaveData::GetFace(size_t index) const {
  if (index >= _productionList.size()) return nullptr;
  // An unset index of -1 becomes a huge unsigned value, so the bounds test below also catches
  // entries without a loaded face.
  const auto face = static_cast<size_t>(_productionList[index]._faceIndex);
  return face < _tex_fase.size() ? _tex_fase[face] : nullptr;
}

const LeagueGame2::CharaUniform3* ScoutProductionSaveData::Uniform(size_t index) const {
  if (!_chara_uniform_mgr || index >= _productionList.size()) return nullptr;
  return _chara_uniform_mgr->mgr.GetCharaUniform(_productionList[index].GetUniformId());
}

std::shared_ptr<engine::Texture> ScoutProductionSaveData::GetUniformHeadTexture(
    size_t index) const {
  const LeagueGame2::CharaUniform3* uniform = Uniform(index);
  return uniform && uniform->IsHeadSprite() ? uniform->GetHeadTexture() : nullptr;
}

// Tries the uniform's own head picture, then the character's, and last a 1x1 black texture that is
// created on first need and kept for later calls.
std::shared_ptr<engine::Texture> ScoutProductionSaveData::GetCalcHeadTex(size_t index) const {
  if (auto head = GetUniformHeadTexture(index)) return head;
  if (index < _productionList.size()) {
    const auto face = static_cast<size_t>(_productionList[index]._faceIndex);
    if (face < _tex_head_list.size() && _tex_head_list[face]) return _tex_head_list[face];
  }
  if (!_black) _black = engine::Texture::Create(1, 1, engine::Color::Black(), "black");
  return _black;
}

ScoutProductionSaveData::TexList ScoutProductionSaveData::GetUniformTextureList(
    size_t index) const {
  if (!_chara_uniform_mgr || index >= _productionList.size()) return {};
  return _chara_uniform_mgr->mgr.GetCharaUniformTextueList(_productionList[index].GetUniformId());
}

std::optional<size_t> ScoutProductionSaveData::GetNowIndex() const {
  const ProductionOneData* now = GetProductionOneData(_scout_cnt);
  if (!now) return std::nullopt;
  // The pointer refers into the contiguous entry list, so the difference is its position: the
  // third entry gives 2.
  return static_cast<size_t>(now - _productionList.data());
}

// Here k counts in the order of the scout result, not of the entry list. If result 0 is the
// character at list position 4, k = 0 returns that entry; among entries with the same id the first
// wins. The pointer holds until the list changes.
const ScoutProductionSaveData::ProductionOneData* ScoutProductionSaveData::GetProductionOneData(
    int32_t k) const {
  const auto& result = GameLib::GameMgr::GetInstance()->ScoutResultData;
  if (!result || k < 0 || static_cast<size_t>(k) >= result->_getList.size()) return nullptr;
  const auto& drawn = result->_getList[static_cast<size_t>(k)];
  if (!drawn) return nullptr;
  for (const ProductionOneData& entry : _productionList) {
    if (entry._charaId == drawn->CharaId) return &entry;
  }
  return nullptr;
}

bool ScoutProductionSaveData::IsNowCharaAtari() const {
  const ProductionOneData* now = GetProductionOneData(_scout_cnt);
  return now && now->_atariLevel > 0;
}

bool ScoutProductionSaveData::GetIsAtari(size_t index) const {
  return index < _productionList.size() && _productionList[index]._atariLevel > 0;
}

// Answers yes or no as 1 or 0, not the level itself: a drawn entry of level 3 still gives 1.
int32_t ScoutProductionSaveData::GetNowAtariLv() const {
  for (const ProductionOneData& entry : _productionList) {
    if (entry._scout_flg && entry._atariLevel > 0) return 1;
  }
  return 0;
}

std::vector<int32_t> ScoutProductionSaveData::GetNotGetProductionIndexList() const {
  std::vector<int32_t> list;
  for (size_t i = 0; i < _productionList.size(); ++i) {
    // Stores list positions, not character ids, in ascending order.
    if (!_productionList[i]._scout_flg) list.push_back(static_cast<int32_t>(i));
  }
  return list;
}
