// Loading, counting and releasing the uniform bundles of a screen.
#include "match/presentation/uniform/CharaUniform3Mgr.h"

#include <algorithm>

#include "assets/load/GameAssetMgr.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/Component.h"

namespace LeagueGame2 {

namespace {

// Keeps uniforms in two lists, pending and loaded. A request adds a pending record or raises the
// count of an existing one; the load routine starts the pending bundles, waits frame by frame
// until all have ended, then fills the records with pictures and moves them to the loaded list.
// Lookups and releases see the loaded list alone, and a bundle is given back when its count falls
// below one.
CharaUniform3* FindById(const std::vector<std::unique_ptr<CharaUniform3>>& list,
                        const std::string& uniform_id) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& record) {
    return record->GetUniformId() == uniform_id;
  });
  return found == list.end() ? nullptr : found->get();
}

std::shared_ptr<engine::Texture> TextureOf(const std::shared_ptr<engine::Sprite>& sprite) {
  return sprite ? sprite->texture() : nullptr;
}

class GameUniformAssets final : public UniformAssets {
 public:
  void StartLoad(engine::Component* runner, const std::string& uniform_id,
                 const std::string& key) override {
    GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_CharaUniform3(runner, uniform_id, key);
  }
  bool IsEndLoad(const std::string& key) const override {
    return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(key);
  }
  std::shared_ptr<engine::Sprite> Load(const std::string& uniform_id,
                                       std::string_view name) const override {
    return GameLib::GameAssetMgr::GetInstance()->Load2_chara_uniform3(uniform_id, name);
  }
  void Release(const std::string& key) override {
    GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(key);
  }
};

}  // namespace

std::unique_ptr<UniformAssets> CreateGameUniformAssets() {
  return std::make_unique<GameUniformAssets>();
}

void CharaUniform3Mgr::Startup() {
  _chara_uniform_list.clear();
  _load_req_chara_uniform_list.clear();
}

void CharaUniform3Mgr::AddLoadRequestCharaUniform(const std::string& uniform_id) {
  // A record is made only when neither list has the id, so repeated requests share one bundle:
  // three requests for a new id give one record with a count of 3.
  if (CharaUniform3* pending = FindById(_load_req_chara_uniform_list, uniform_id)) {
    pending->AddReqCnt(1);
  } else if (CharaUniform3* loaded = FindById(_chara_uniform_list, uniform_id)) {
    loaded->AddReqCnt(1);
  } else {
    auto record = std::make_unique<CharaUniform3>();
    record->SetUniformId(uniform_id);
    record->AddReqCnt(1);
    _load_req_chara_uniform_list.push_back(std::move(record));
  }
}

void CharaUniform3Mgr::StartLoadReqCharaUniformCoroutine(engine::Component& runner) {
  runner.StartRoutine(StartLoadReqCharaUniformCoroutineFunc(&runner));
}

bool CharaUniform3Mgr::tmp_IsEndLoadAsset() const {
  // all_of is true for an empty list, so a load with nothing pending ends without waiting a frame.
  return std::all_of(_load_req_chara_uniform_list.begin(), _load_req_chara_uniform_list.end(),
                     [this](const auto& record) {
                       return _assets.IsEndLoad(CreateAssetKey(record->GetUniformId()));
                     });
}

void CharaUniform3Mgr::FinishLoad() {
  for (auto& record : _load_req_chara_uniform_list) {
    const std::string& id = record->GetUniformId();
    // A missing picture leaves a null texture in its slot, so the list still has two entries and
    // index 1 stays uniform_01.
    record->SetTexList(
        {TextureOf(_assets.Load(id, "uniform_00")), TextureOf(_assets.Load(id, "uniform_01"))});
    record->SetHeadSprite(_assets.Load(id, "uniform_02"));
    _chara_uniform_list.push_back(std::move(record));
  }
  // Moving the records out left null pointers here, which the next FindById would dereference.
  _load_req_chara_uniform_list.clear();
  _is_load_cmp = true;
}

engine::Routine CharaUniform3Mgr::StartLoadReqCharaUniformCoroutineFunc(engine::Component* runner) {
  // Lowered first, so IsLoadEndCharaUniform reports false until FinishLoad raises it again.
  _is_load_cmp = false;
  for (const auto& record : _load_req_chara_uniform_list) {
    _assets.StartLoad(runner, record->GetUniformId(), CreateAssetKey(record->GetUniformId()));
  }
  while (!tmp_IsEndLoadAsset()) co_await engine::NextFrame{};
  FinishLoad();
}

const CharaUniform3* CharaUniform3Mgr::GetCharaUniform(const std::string& uniform_id) const {
  return FindById(_chara_uniform_list, uniform_id);
}

CharaUniform3::TexList CharaUniform3Mgr::GetCharaUniformTextueList(
    const std::string& uniform_id) const {
  // The caller gets a copy. A loaded uniform without pictures gives two null textures, an unknown
  // or pending one an empty list.
  const CharaUniform3* record = GetCharaUniform(uniform_id);
  return record ? record->GetTexList() : CharaUniform3::TexList();
}

bool CharaUniform3Mgr::tmpReleaseCharaUniform(std::size_t position, bool force) {
  // From a count of 2, one unforced release leaves 1 and keeps the record; the next reaches 0 and
  // removes it. Force goes to 0 at once. The position must lie within the loaded list.
  CharaUniform3& record = *_chara_uniform_list[position];
  if (force) {
    record.ResetReqCnt();
  } else {
    record.AddReqCnt(-1);
  }
  if (record.GetReqCnt() >= 1) return false;
  // The key is made from the record's id, so this has to come before erase destroys the record.
  _assets.Release(CreateAssetKey(record.GetUniformId()));
  _chara_uniform_list.erase(_chara_uniform_list.begin() + static_cast<std::ptrdiff_t>(position));
  return true;
}

void CharaUniform3Mgr::ReleaseCharaUniform(const std::string& uniform_id, bool force) {
  for (std::size_t i = 0; i < _chara_uniform_list.size(); ++i) {
    if (_chara_uniform_list[i]->GetUniformId() == uniform_id) {
      tmpReleaseCharaUniform(i, force);
      return;
    }
  }
}

// A forced release removes its record whatever the count, so taking the first each time empties
// the list. Pending requests stay.
void CharaUniform3Mgr::ReleaseAll() {
  while (!_chara_uniform_list.empty()) tmpReleaseCharaUniform(0, true);
}

}  // namespace LeagueGame2
