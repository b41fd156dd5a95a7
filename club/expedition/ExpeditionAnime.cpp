// The scene's sprite animations: the start and end productions and the party walking under way,
// with the members' faces and uniforms swapped into the animation's five member slots.
#include <algorithm>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "club/ClubHooks.h"
#include "club/expedition/ExpeditionManager.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "data/expedition/ExditionUserData.h"
#include "display/anim/SSPUnit.h"
#include "display/sound/AudioManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "navi/status/SdCharaFigure.h"

namespace Expedition {

namespace {

// Above the screens' parts, below the pop-ups (which draw from order 360 on).
constexpr int kAnimationOrder = 100;
// Slots count from 0, so the animation's part names run from "00" to "04".
constexpr int kMemberSlots = 5;

// Passes a missing sprite on as a null texture, which DressSlot takes as "do not swap".
std::shared_ptr<engine::Texture> TextureOf(const std::shared_ptr<engine::Sprite>& sprite) {
  return sprite ? sprite->texture() : nullptr;
}

// Made on first use and kept from then on, so the heads that fall back to it share one 1x1
// texture.
const std::shared_ptr<engine::Texture>& BlackTexture() {
  static const std::shared_ptr<engine::Texture> black =
      engine::Texture::Create(1, 1, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), "expedition_black");
  return black;
}

}  // namespace

// Empty when the heroine has no master data; StartMemberLoads then asks for no uniform.
std::string ExpeditionManager::MemberUniformId(int32_t chara_id) {
  const auto master = GameLib::GameMgr::GetCharaDataM(chara_id);
  return master ? CharaStatusWindow::FigureUniformId(*master) : std::string();
}

// Asks for what the lists and animations show of the members. Uniforms are first collected in the
// cache and loaded together by one StartLoad at the end, so requests have to be added before that
// call. A member without a card is passed over.
void ExpeditionManager::StartMemberLoads(const std::vector<int32_t>& members) {
  const auto game = GameLib::GameMgr::GetInstance();
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  auto load_uniform = [&](int32_t chara_id) {
    const std::string uniform = MemberUniformId(chara_id);
    // Without a uniform cache no uniform is requested at all, and the animations keep their own.
    if (uniform.empty() || !_chara_uniform_mgr) return;
    _chara_uniform_mgr->AddLoadRequestCharaUniform(uniform);
    assets->StartLoadAsset_CharaUniform3(this, uniform, ASSET_CTRL_KEY_NOW);
  };
  for (const int32_t man_id : members) {
    const auto card = game->GetCharaData(man_id);
    if (!card) continue;
    assets->StartLoadAsset_CharaIcon(this, card->_chara_id, card->_pose, card->_costume,
                                     ASSET_CTRL_KEY_NOW);
    assets->StartLoadAsset_CharaLeague(this, card->_chara_id, ASSET_CTRL_KEY_NOW);
    load_uniform(card->_chara_id);
  }
  // The non-player heroine's pictures, so an animation can put her into slot "04".
  assets->StartLoadAsset_CharaLeague(this, _use_npc_chara_id, ASSET_CTRL_KEY_NOW);
  load_uniform(_use_npc_chara_id);
  if (_chara_uniform_mgr) _chara_uniform_mgr->StartLoad(*this);
}

// Counts as loaded when there is no cache, so a caller waiting on this does not wait for ever.
bool ExpeditionManager::IsMemberUniformsLoaded() const {
  return !_chara_uniform_mgr || _chara_uniform_mgr->IsLoadEnd();
}

void ExpeditionManager::fnc_ExpeditionAnime(const std::string& name) {
  fnc_PlaySSPAnime(EXPEDITION_ACTION_SSP_NAME, name, 0, true);
}

// Builds the animation anew for each showing: the old one is deleted, the unit loaded under a
// fresh view object, its parts placed and sorted, its pictures swapped, and then it is played.
// Since the deletion comes first, a name that is not found leaves nothing playing and
// IsSSPAnimePlaying returns false.
void ExpeditionManager::fnc_PlaySSPAnime(const std::string& bundle, const std::string& name,
                                         int32_t times, bool pictures) {
  DeleteSSPAnime();
  const engine::SceneObject* source = GameLib::GameAssetMgr::GetInstance()->Load2_ssp(bundle, name);
  if (!source) {
    engine::LogError("ExpeditionManager: no animation " + name + " in " + bundle);
    return;
  }
  // Without the camera object the view hangs under the scene's own object.
  engine::SceneObject* camera = gameObject()->Find(SSP_CAMERA_PATH);
  _ssp_view_obj = SSPUnit::CreateSSPViewObj(camera ? camera : gameObject());
  _ssp = std::make_unique<SSPUnit>();
  _ssp->LoadFile_fromResourceObj(source, false, _ssp_view_obj.get());
  // The unit and its view stay behind here until the next DeleteSSPAnime clears them.
  if (!_ssp->_obj) return;
  _ssp->_obj->SetLocalPosition(engine::Vec3(0.0f, 0.3f, 0.0f));
  if (_ssp->_obj_ssp) _ssp->_obj_ssp->SetLocalScale(engine::Vec3(0.01f, 0.01f, 0.01f));
  for (auto* renderer : _ssp->_obj->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    renderer->SetSortingLayerName("front");
    renderer->SetSortingOrder(kAnimationOrder);
  }
  // Done before AnimationPlay, so the first frame already shows the members.
  if (pictures) DressMembers();
  _ssp->SetPos_Z(-1.0f);
  _ssp->AnimationPlay(0, times, -1, 0.0f);
}

void ExpeditionManager::DressMembers() {
  if (!_expeditionUserData) return;
  std::vector<int32_t> members = ExpeditionRules::getUseExpeditionMemberData(*_expeditionUserData);
  // Each showing picks its five walkers anew.
  engine::Random& random = engine::Random::Shared();
  // Entries are swapped at random and the first five of the result are used. With eight members
  // three are left out of this showing; with three members only slots 0 to 2 are dressed and the
  // rest keep the animation's own pictures.
  const auto count = static_cast<int32_t>(members.size());
  for (size_t k = 0; k < members.size(); ++k)
    std::swap(members[k], members[static_cast<size_t>(random.Range(0, count))]);
  const auto game = GameLib::GameMgr::GetInstance();
  for (int32_t k = 0; k < std::min(count, kMemberSlots); ++k) {
    const auto card = game->GetCharaData(members[static_cast<size_t>(k)]);
    // A member whose card is gone leaves her slot undressed; nobody moves up into it.
    if (card) DressSlot(k, card->_chara_id);
  }
}

// Call it after the animation has been started: DressSlot needs the unit, and the member
// DressMembers may have put into this slot is then replaced.
void ExpeditionManager::DressNpcChara() {
  DressSlot(NPC_SLOT, _use_npc_chara_id);
}

// Swaps textures by material name. For slot 3 these are "player_03_00" for the face,
// "player_hd_03_00" for the head, and "player_uf_03_00" and "player_uf_03_01" for the uniform. The
// fixed leading "0" holds for one-digit slots. A uniform still pending counts as missing, so wait
// for IsMemberUniformsLoaded first.
void ExpeditionManager::DressSlot(int32_t slot, int32_t chara_id) {
  if (!_ssp) return;
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  const std::string s = "0" + std::to_string(slot);
  const auto face = TextureOf(assets->Load2_chara_league_face(chara_id, "sd_face_00"));
  const auto face2 = TextureOf(assets->Load2_chara_league_face(chara_id, "sd_face_01"));
  std::optional<Club::TourUniformCache::Textures> uniform;
  if (_chara_uniform_mgr) uniform = _chara_uniform_mgr->GetCharaUniform(MemberUniformId(chara_id));
  // The head is the exception to the rule below: it falls from the uniform's head to the second
  // face picture and then to black, so the animation's own head does not stay on another heroine.
  const auto head = uniform && uniform->head ? uniform->head : face2 ? face2 : BlackTexture();
  // A picture the heroine lacks leaves the animation's own in its place.
  const std::pair<std::string, std::shared_ptr<engine::Texture>> swaps[] = {
      {"player_" + s + "_00", face},
      {"player_hd_" + s + "_00", head},
      {"player_uf_" + s + "_00", uniform ? uniform->body0 : nullptr},
      {"player_uf_" + s + "_01", uniform ? uniform->body1 : nullptr}};
  for (const auto& [material, texture] : swaps)
    if (texture) _ssp->SetTexture(material, texture);
}

// May be called with nothing showing. The view object is not part of the unit and has to be
// destroyed on its own.
void ExpeditionManager::DeleteSSPAnime() {
  if (_ssp) {
    _ssp->AnimationStop();
    _ssp.reset();
  }
  if (_ssp_view_obj) engine::Destroy(_ssp_view_obj.get());
  _ssp_view_obj = nullptr;
}

bool ExpeditionManager::IsSSPAnimePlaying() const {
  return _ssp && _ssp->AnimationCheckPlay();
}

engine::Routine ExpeditionManager::fnc_playSE(int32_t type) {
  AudioManager::PlaySe(type == 1 ? "se_0111" : "se_0110");
  // The flag goes up a frame after the sound, and only for type 0; other types just play their
  // sound.
  co_await engine::NextFrame{};
  // The per-frame step starts the tour once the start production has stopped.
  if (type == 0) _chk_anime_flg = true;
}

}  // namespace Expedition
