// The division confirm window's loads: the reward pictures and the skip ticket's icon, the
// runner's league uniform and faces, and the runner figure that follows the graph's line.

#include <string>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "data/deck/Deck2.h"
#include "data/user/UserData.h"
#include "display/anim/SSPUnit.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "league/select/FigureDress.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/RewardPictures.h"
#include "league/select/windows/division/SubWnd_DivisionConfirm.h"

namespace League2Select {
namespace {

constexpr int kRunnerOrder = 106;

// The captain, else the first member of deck 1; null when the user has neither.
std::shared_ptr<StdChara::CharaDataEx> RunnerCardOfUser() {
  // Asks for the manager without creating it; a missing manager gives no card, like a user without
  // heroines.
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (!mgr) return nullptr;
  if (auto captain = mgr->GetCharaData_fromCaptain()) return captain;
  const Deck2::DeckData* deck = mgr->GetDeckData(1);
  if (!deck || !deck->_member_list || deck->_member_list->empty()) return nullptr;
  return mgr->GetCharaData(deck->_member_list->front());
}

// An empty string stands for a missing master row, and tmp_start_loading_uniform tests for it
// before it requests anything.
std::string RunnerUniformId(const StdChara::CharaDataEx& card, UNIFORM_COLOR_TYPE color) {
  const auto master = GameLib::GameMgr::GetCharaDataM(card._chara_id);
  return master ? master->GetUniformId3(static_cast<int32_t>(color), false) : std::string();
}

}  // namespace

// The uniform manager is built on the asset object, and members initialise in declaration order,
// so _chara_uniform_assets must stay declared ahead of _chara_uniform_mgr.
SubWnd_DivisionConfirm::SubWnd_DivisionConfirm()
    : SetupSubWnd({ASSET_CTRL_KEY}),
      _chara_uniform_assets(LeagueGame2::CreateGameUniformAssets()),
      _chara_uniform_mgr(std::make_unique<LeagueGame2::CharaUniform3Mgr>(*_chara_uniform_assets)) {}

SubWnd_DivisionConfirm::~SubWnd_DivisionConfirm() = default;

// Runs before tmp_start_loading_uniform and LoadRunner: both read _chara_data and end early while
// it is null, leaving the window without a runner.
void SubWnd_DivisionConfirm::PrepareRunnerCard() {
  _chara_data = RunnerCardOfUser();
}

// Only starts the loads and does not wait. They go under ASSET_CTRL_KEY, the key LoadRunner later
// polls.
void SubWnd_DivisionConfirm::RequestPreloads() {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->StartLoadAsset_Item(_root, SKIP_TICKET_ITEM_ID, ASSET_CTRL_KEY);
  for (const WorkRewardData& slot : _reward_data_ary) {
    // The test also guards the dereference: an empty slot's optional holds no reward.
    if (!slot.IsEmpty()) StartLoadRewardPictures(_root, *slot._reward, ASSET_CTRL_KEY);
  }
}

engine::Routine SubWnd_DivisionConfirm::tmp_start_loading_uniform() {
  // Cleared before anything can return, so a missing card or master row leaves null and not the
  // uniform of an earlier load.
  _chara_uniform_data = nullptr;
  _chara_uniform_mgr->Startup();
  if (!_chara_data) co_return;
  const std::string uniform_id =
      RunnerUniformId(*_chara_data, UserData::GetLeagueSelectUnifromColorType());
  if (uniform_id.empty()) {
    engine::LogWarning("SubWnd_DivisionConfirm: no master row for the runner's heroine");
    co_return;
  }
  _chara_uniform_mgr->AddLoadRequestCharaUniform(uniform_id);
  // The request has to be queued before the load starts; the loop then polls once a frame, and the
  // uniform is fetched by the same id only after the manager reports the end.
  _chara_uniform_mgr->StartLoadReqCharaUniformCoroutine(*_root);
  while (!_chara_uniform_mgr->IsLoadEndCharaUniform()) co_await engine::NextFrame{};
  _chara_uniform_data = _chara_uniform_mgr->GetCharaUniform(uniform_id);
}

// Loads the faces and the animation, then builds the figure. SetupCharaSSP dresses it with
// _chara_uniform_data as it stands at that moment, so the uniform load should have ended before
// this routine gets there.
engine::Routine SubWnd_DivisionConfirm::LoadRunner() {
  if (!_chara_data) co_return;
  auto assets = GameLib::GameAssetMgr::GetInstance();
  auto loads = GameLib::CharaAssetLoads::GetInstance();
  loads->StartLoad_CharaLeague(_chara_data->_chara_id, _root);
  assets->StartLoadAsset_Ssp(_root, RUNNER_SSP_ID, ASSET_CTRL_KEY);
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  while (loads->IsLoading_CharaLeague()) co_await engine::NextFrame{};
  // Fetched only after both waits. The face sprite also serves as SetupCharaSSP's sign that the
  // runner's pictures are there.
  _chara_face_sprite = assets->Load2_chara_league_face(_chara_data->_chara_id, "sd_face_00");
  _chara_head_sprite = assets->Load2_chara_league_face(_chara_data->_chara_id, "sd_face_01");
  SetupCharaSSP();
}

// The short way back into the window: it reloads the uniform alone and relies on the face and head
// sprites LoadRunner left in the members.
engine::Routine SubWnd_DivisionConfirm::QuickLoadingCoroutine() {
  // Leaving the window released its uniforms; the runner is dressed again.
  engine::Routine uniform = tmp_start_loading_uniform();
  co_await uniform;
  // Other game types get no figure, yet the window still counts as set up.
  if (_nextGameType == NEXT_GAME_TYPE::NORMAL) SetupCharaSSP();
  _is_setup = true;
}

void SubWnd_DivisionConfirm::SetupCharaSSP() {
  if (!_chara_face_sprite) return;
  // Replaces the unit of an earlier visit. If a later step returns early, the new unit stays in
  // place with no figure loaded, so code using it should check _obj as well as the pointer.
  _chara_ssp = std::make_unique<SSPUnit>();
  engine::SceneObject* parent = gameObject()->Find(RUNNER_PARENT_PATH);
  const engine::SceneObject* animation =
      GameLib::GameAssetMgr::GetInstance()->Load2_ssp(RUNNER_SSP_ID, RUNNER_SSP_NAME);
  if (!animation || !parent) {
    engine::LogWarning("SubWnd_DivisionConfirm: no runner animation or no place for it");
    return;
  }
  // Hung at the anchor's origin; the anchor's "resize" gives the figure its size.
  _chara_ssp->LoadFile_fromResourceObj(animation, false, parent);
  if (!_chara_ssp->_obj) return;
  _chara_ssp->_obj->SetLocalPosition(engine::Vec3(0, 0, 0));
  _chara_ssp->_obj->SetLocalScale(engine::Vec3(1, 1, 1));
  _chara_ssp->AnimationPlay(0, 0, -1, 0.0f);
  _chara_ssp->SetLayer(gameObject());
  DressLeagueFigure(*_chara_ssp, _chara_uniform_data, _chara_head_sprite, _chara_face_sprite);
  // Over the graph's line, under its labels.
  SortLeagueFigure(*_chara_ssp, kRunnerOrder);
}

// The uniform pointer came from the manager, so it is dropped together with the manager's
// contents. tmp_start_loading_uniform calls Startup and fills it again.
void SubWnd_DivisionConfirm::ReleaseRunnerUniforms() {
  _chara_uniform_mgr->ReleaseAll();
  _chara_uniform_data = nullptr;
}

}  // namespace League2Select
