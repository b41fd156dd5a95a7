// The fate demo test tool's stage on the shown match.

#include "match/presentation/view/demo/FateDemoScreen.h"

#include "assets/load/GameAssetMgr.h"
#include "display/sound/AudioManager.h"
#include "engine/Engine.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "match/presentation/demo/DemoRecord.h"
#include "match/presentation/demo/FateDemoTool.h"
#include "match/presentation/view/MatchDemoLeague.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/game/LeagueGame2.h"
#include "match/sim/Chara.h"
#include "match/sim/event/EventDemo.h"
#include "match/sim/event/EventPresenter.h"
#include "net/request/HttpRequest2.h"

namespace LeagueGame2 {

using Kind = LeagueAssetLoadItem::Kind;

// Carries out the fate demo routine's steps on the shown match: fetching the test data, making and
// loading two players, and playing cut-ins with them. CreateChara fills a slot; the loading and
// start-up methods look the player up there, so they need it made first. A cut-in needs SetupDemo,
// which keeps the record, then PlayDemo, then IsDemoEnd until it is over, then CleanupDemo.
// PlayDemo decides whether the demo player or the banner shows the cut-in and keeps the choice in
// _is_banner for the two calls after it.
FateDemoScreen::FateDemoScreen(LeagueGame2& game, MatchDemoLeague& demo_league,
                               EventPresenter& presenter, engine::SceneObject* root)
    : _game(game),
      _demo_league(demo_league),
      _presenter(presenter),
      _loads(root),
      _runner(root->AddComponent<engine::Component>()) {}

// The game may have gone with its scene: only the screen's own parts are touched.
FateDemoScreen::~FateDemoScreen() {
  // The match's demo player outlives the tool's players.
  LeagueDemoPlayer& player = _demo_league.GetDemoPlayer();
  // The player was handed the address of _demo_side and pointers to the two charas. Those members
  // are destroyed right after this body, so everything is taken back from the player here.
  player.Clear();
  player.SetDemo_1P(nullptr);
  player.SetDemo_2P(nullptr);
  player.SetFateChara({});
  _loads.Release(FATE_ASSET_CTRL_KEY);
}

Chara* FateDemoScreen::GetChara(int32_t slot) const {
  // A slot other than 0 or 1 gives null instead of indexing past the two-element array.
  return slot == 0 || slot == 1 ? _chara[static_cast<size_t>(slot)].get() : nullptr;
}

const FateDemoScreen::CharaLook& FateDemoScreen::GetCharaLook(int32_t slot) const {
  // One shared empty look, so that a reference can be returned for a bad slot too.
  static const CharaLook none;
  return slot == 0 || slot == 1 ? _looks[static_cast<size_t>(slot)] : none;
}

Chara* FateDemoScreen::CharaOrLog(int32_t slot, const char* what) const {
  Chara* chara = GetChara(slot);
  if (chara == nullptr) {
    engine::LogError(std::string("FateDemoScreen::") + what + ": no player in slot " +
                     std::to_string(slot));
  }
  return chara;
}

void FateDemoScreen::SendFateData(const Dict& form) {
  // A new run asks the asset server again for what it lacked.
  _skill_bundles.clear();
  // Both sets are emptied together: with _skill_bundles kept, the new run's first ask would settle
  // a missing bundle as absent again before requesting it.
  _absent.Forget();
  // The callbacks capture this result and not the screen. A late answer to an earlier request then
  // lands in its own old result, and neither mixes with the newer request nor needs the screen to
  // be alive.
  auto result = std::make_shared<RequestResult>();
  _request = result;
  _http_req = std::make_shared<HttpRequest2>();
  _http_req->Startup();
  _http_req->SetUrl(Common::GetWebServerURL(FATE_DATA_PATH));
  _http_req->SetChkTokenFlg(true);
  _http_req->SetFieldDict(std::make_shared<Dict>(form));
  // A developer tool: a failure ends it with the reason logged instead of a retry panel.
  _http_req->SetLodingPanel(false, false, false);
  _http_req->SetCallBack(
      [result](HttpRequest2& failed) {
        engine::LogWarning("FateDemoScreen: the fate data request failed (error " +
                           std::to_string(failed.GetErrorId()) + ")");
        result->state = FateRequestState::FAILED;
      },
      [result](HttpRequest2& done) {
        result->answer = done.GetReturnData();
        result->state = FateRequestState::DONE;
      });
  _http_req->ConnectionWithRequest();
}

FateRequestState FateDemoScreen::PollFateData(Dict& answer) {
  // With nothing sent yet the state is FAILED, not WAITING, so a polling caller is not left
  // waiting for an answer that cannot come. The caller's dictionary is written only on DONE.
  if (!_request) return FateRequestState::FAILED;
  if (_request->state == FateRequestState::DONE) answer = _request->answer;
  return _request->state;
}

void FateDemoScreen::SetCharaCommentData(const Value& comment_data) {
  const Dict* block = comment_data.TryGetDict();
  const std::string why = block ? _game.GetParts().GetCommentRows().SetCharaCommentData(*block)
                                : std::string("\"game_comment_data\" is not a record");
  // An empty reason means the rows were accepted; otherwise the tool carries on after the warning.
  if (!why.empty()) engine::LogWarning("FateDemoScreen: comments left as they were: " + why);
}

void FateDemoScreen::CreateChara(int32_t slot, const FateCharaData& data, bool is_enemy) {
  if (slot != 0 && slot != 1) {
    engine::LogError("FateDemoScreen::CreateChara: no slot " + std::to_string(slot));
    return;
  }
  auto chara = std::make_unique<Chara>(is_enemy);
  chara->Init(&_game.GetPitch());
  // Off the pitch: a fresh slot of its own.
  chara->Startup(nullptr);
  chara->SetData_fromDebugToolMetaObj(data);
  // The new player is fully set up before it replaces, and so destroys, the slot's earlier one.
  // The pictures belonged to that earlier player and are emptied until StartupChara fetches new
  // ones.
  _chara[static_cast<size_t>(slot)] = std::move(chara);
  _looks[static_cast<size_t>(slot)] = {};
}

void FateDemoScreen::StartLoadReqChara(int32_t slot) {
  const Chara* chara = CharaOrLog(slot, "StartLoadReqChara");
  if (chara == nullptr) return;
  const int32_t id = chara->GetCharaId();
  // Both slots load under the same key, so the destructor's single Release covers the two of them.
  _loads.StartLoad(
      {{.kind = Kind::CHARA_LEAGUE, .id = id},
       {.kind = Kind::CHARA_CUTIN_TO_DISK, .id = id, .costume = chara->GetCostumeCutin()},
       {.kind = Kind::CHARA_VOICE, .id = id, .type = VOICE_TYPE},
       {.kind = Kind::CHARA_VOICE3, .id = id}},
      FATE_ASSET_CTRL_KEY);
}

bool FateDemoScreen::IsEndLoadAsset() const {
  return _loads.IsLoadEnd();
}

void FateDemoScreen::LoadStartDemoResource(int32_t slot) {
  if (Chara* chara = CharaOrLog(slot, "LoadStartDemoResource")) {
    _presenter.LoadStartDemoResource(*chara, 0);
  }
}

bool FateDemoScreen::IsCmpLoadDemoResource(int32_t slot) const {
  const Chara* chara = CharaOrLog(slot, "IsCmpLoadDemoResource");
  // A slot without a player counts as loaded, so a caller waiting on it is not held up for good.
  return chara == nullptr || _presenter.IsLoadedStartDemoResource(*chara, 0);
}

void FateDemoScreen::StartupChara(int32_t slot) {
  Chara* chara = CharaOrLog(slot, "StartupChara");
  if (chara == nullptr) return;
  _presenter.SetupDemoResource(*chara);
  auto mgr = GameLib::GameAssetMgr::GetInstance();
  CharaLook& look = _looks[static_cast<size_t>(slot)];
  look.icon = mgr->Load2_chara_icon(chara->GetCharaId(), 0, 0);
  look.face = mgr->Load2_chara_league_face(chara->GetCharaId(), FACE_NAME);
  // A missing picture is only logged and stays null in the look. The message names one of them:
  // with both missing it says "icon".
  if (!look.icon || !look.face) {
    engine::LogWarning("FateDemoScreen: chara " + std::to_string(chara->GetCharaId()) + " has no " +
                       (look.icon ? "face" : "icon") + " loaded");
  }
}

void FateDemoScreen::StartLoadAsset_LeagueSkillSSP(const std::string& skill_type_name,
                                                   int32_t effect_id) {
  engine::Component* runner = _runner.get();
  if (runner == nullptr) {
    engine::LogError("FateDemoScreen: the screen has gone; no skill animations loaded");
    return;
  }
  const std::string bundle = GameLib::GameAssetMgr::GetPath_LeagueSkillSsp(skill_type_name, effect_id);
  // Every cut-in asks for every skill bundle again; one answered as not there is not.
  if (_skill_bundles.contains(bundle)) _absent.Settle(bundle);
  if (_absent.IsAbsent(bundle)) return;
  _skill_bundles.insert(bundle);
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_LeagueSkillSSP(
      runner, skill_type_name, effect_id, FATE_ASSET_CTRL_KEY);
}

const DemoDataMgr& FateDemoScreen::GetDemoData() const {
  return *_demo_league.GetDemoDataMgr();
}

std::pair<int32_t, int32_t> FateDemoScreen::SetupDemo(const LeagueDemoPlayer_DATA& record,
                                                      bool is_rev) {
  // PlayDemo takes DEMO_STAMINA_USE from both players each time, so stamina is given back before
  // every cut-in; replays would otherwise wear it down.
  for (const auto& chara : _chara) {
    if (chara) chara->AddStamina(chara->GetStaminaMax());
  }
  // Kept as a pointer, not a copy: the record has to stay alive until PlayDemo has run, as the
  // banner path reads its name there.
  _record = &record;
  _is_rev = is_rev;
  LeagueDemoPlayer& player = _demo_league.GetDemoPlayer();
  player.Setup(record.name, is_rev, DEMO_LAYER);
  player.SetCoreTexture();
  return {player.GetCharaTextureNum_1P(), player.GetCharaTextureNum_2P()};
}

void FateDemoScreen::PlayDemo(const std::string& debug_text) {
  Chara* first = CharaOrLog(0, "PlayDemo");
  Chara* second = CharaOrLog(1, "PlayDemo");
  // Without both players and an earlier SetupDemo nothing plays, and the text and sides of the
  // last cut-in stay as they were.
  if (first == nullptr || second == nullptr || _record == nullptr) return;
  _debug_text = debug_text;
  _demo_side = {first};
  LeagueDemoPlayer& player = _demo_league.GetDemoPlayer();
  player.SetDebugStr(debug_text);
  // Both sides point at the same member vector, so it must outlive the player's use of it; a local
  // one would be gone when this method returns.
  player.SetDemo_1P(&_demo_side);
  player.SetDemo_2P(&_demo_side);
  first->AddStamina(-FateDemoRoutine::DEMO_STAMINA_USE);
  second->AddStamina(-FateDemoRoutine::DEMO_STAMINA_USE);
  player.SetFateChara({first, second});
  player.PlayDemo();
  player.SetMainLoop(false);
  // Without its animations the cut-in shows as the match shows its own.
  _is_banner = player.GetMainUnit() == nullptr;
  // The banner runs through the presenter and not the demo player, so from here on IsDemoEnd asks
  // the presenter, and CleanupDemo also clears the cut-in stage.
  if (_is_banner) {
    _presenter.PlayEventDemo(EventDemo::Named(_record->name, _is_rev, -1)
                                 .SetDemo_1P(_demo_side)
                                 .SetDemo_2P(_demo_side)
                                 .SetFateChara({first, second}));
  }
}

bool FateDemoScreen::IsDemoEnd() const {
  return _is_banner ? _presenter.IsDemoEnd() : _demo_league.GetDemoPlayer().IsEnd();
}

void FateDemoScreen::CleanupDemo() {
  _demo_league.GetDemoPlayer().Clear();
  // The flag is read before it is reset below; resetting it first would leave the banner on the
  // stage.
  if (_is_banner) _game.GetParts().GetCutInStage().ClearNowDemo(true);
  _is_banner = false;
  if (AudioManager* audio = AudioManager::InstanceIfAny()) audio->StopSoundSeGroup(std::nullopt);
  _demo_league.HideCharaComment();
}

FateDemoKeys FateDemoScreen::ReadKeys() {
  engine::Engine* current = engine::Engine::Current();
  if (current == nullptr || engine::Gui::focusedControl() != 0) return {};
  const engine::Input& in = current->input();
  using engine::Key;
  // Control counts while held, on either side of the keyboard, but the arrows count on release. Up
  // and Down share one flag, so the routine cannot tell them apart.
  return {
      .control_held = in.GetKey(Key::LeftControl) || in.GetKey(Key::RightControl),
      .up_or_down_released = in.GetKeyUp(Key::Up) || in.GetKeyUp(Key::Down),
      .right_released = in.GetKeyUp(Key::Right),
      .left_released = in.GetKeyUp(Key::Left),
  };
}

}  // namespace LeagueGame2
