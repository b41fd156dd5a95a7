// The developer demo player's stage on the shown match.

#include "match/presentation/view/demo/DemoPlayerScreen.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "display/sound/AudioManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/demo/DemoDataMgr.h"
#include "match/presentation/demo/LeagueDemoPlayer.h"
#include "match/presentation/view/LeagueMatchView.h"
#include "match/presentation/view/demo/DemoPlayerCutIn.h"
#include "match/scene/game/LeagueGame2.h"
#include "match/scene/sound/DemoSeNodes.h"

namespace LeagueGame2 {
namespace {

// The speed switch stays in front of the demos.
constexpr float kGameSpeedZ = -9.0f;
constexpr int32_t kShownDamage = 100;
// The performers' cut-in resources are those of the work key of seed 0.
constexpr int32_t kDemoResourceKey = 0;

}  // namespace

void ReadDemoToolKeys(const engine::Input& input, DemoToolKeys& keys) {
  using engine::Key;
  static constexpr std::pair<Key, DemoToolKey> kHeld[] = {
      {Key::LeftControl, DemoToolKey::LEFT_CONTROL},
      {Key::RightControl, DemoToolKey::RIGHT_CONTROL},
      {Key::LeftShift, DemoToolKey::LEFT_SHIFT},
      {Key::RightShift, DemoToolKey::RIGHT_SHIFT},
  };
  static constexpr std::pair<Key, DemoToolKey> kReleased[] = {
      {Key::Left, DemoToolKey::LEFT}, {Key::Right, DemoToolKey::RIGHT}, {Key::Up, DemoToolKey::UP},
      {Key::Down, DemoToolKey::DOWN}, {Key::Space, DemoToolKey::SPACE}, {Key::Z, DemoToolKey::Z},
      {Key::A, DemoToolKey::A},
  };
  for (const auto& [key, tool_key] : kHeld) {
    if (input.GetKey(key)) keys.Record(tool_key);
  }
  for (const auto& [key, tool_key] : kReleased) {
    if (input.GetKeyUp(key)) keys.Record(tool_key);
  }
}

DemoPlayerScreen::DemoPlayerScreen(LeagueGame2& game, engine::SceneObject* parent)
    : _game(game),
      _parent(parent),
      _loads(parent),
      _banner(std::make_shared<BannerSlot>(BannerSlot{nullptr, nullptr})) {}

// The game may have gone before the screen: nothing of it is touched here.
DemoPlayerScreen::~DemoPlayerScreen() = default;

void DemoPlayerScreen::Bind(LeagueMatchView* view) {
  if (view == nullptr && _demo) ClearDemo();
  _view = view;
  if (view == nullptr) return;
  // Its back is shown and hidden with the text, so the lines stay readable over the pitch.
  engine::SceneObject* banner = view->GetScreen().Find(MatchScreen::DEMO_PLAYER_BANNER);
  _banner->label = banner ? banner->GetComponent<engine::TextLabel>() : nullptr;
  if (engine::TextLabel* label = _banner->label.get()) label->gameObject()->SetActive(false);
}

void DemoPlayerScreen::UpdateFrame(float seconds) {
  if (_demo) _demo->Update(seconds, _game.GetParts().GetGameSpeed().GetGameSpeedRate());
}

const DemoDataMgr* DemoPlayerScreen::GetDemoData() const {
  return _view ? _view->GetDemoLeague().GetDemoDataMgr() : nullptr;
}

void DemoPlayerScreen::SetupToolPanel(DemoToolKeys& keys) {
  _panel.Setup(_game, _parent, keys);
  if (_view == nullptr) return;
  engine::SceneObject* speed = _view->GetGameSpeedObj().GetRoot();
  if (speed == nullptr) return;
  engine::Vec3 pos = speed->localPosition();
  pos.z = kGameSpeedZ;
  speed->SetLocalPosition(pos);
}

// The match's own reading of the command files the screen's store holds.
std::vector<DemoSeNode> DemoPlayerScreen::GetDemoSeNodes() const {
  return ::LeagueGame2::GetDemoSeNodes(_game.GetCmdData()).nodes;
}

// The match's own sprite animations were loaded by its start-up, which the match waits for
// before its first frame; the shoot-out's are the screen's shoot-out group, whose templates
// reach the cut-ins as it ends.
bool DemoPlayerScreen::StepLoad(Chara& home, Chara& away) {
  if (_view == nullptr) return false;
  MatchEventPresenter& presenter = _view->GetPresenter();
  if (!_is_load_started) {
    _is_load_started = true;
    presenter.LoadStartDemoResource(home, kDemoResourceKey);
    presenter.LoadStartDemoResource(away, kDemoResourceKey);
  }
  if (!presenter.IsPKAssetReady() || !presenter.IsLoadedStartDemoResource(home, kDemoResourceKey) ||
      !presenter.IsLoadedStartDemoResource(away, kDemoResourceKey)) {
    return false;
  }
  presenter.SetupDemoResource(home);
  presenter.SetupDemoResource(away);
  return true;
}

int32_t DemoPlayerScreen::GetDemoRecordCount() const {
  const DemoDataMgr* data = GetDemoData();
  if (data == nullptr) return 0;
  const size_t count = data->GetAllDemoDataList().size();
  return static_cast<int32_t>(
      std::min<size_t>(count, static_cast<size_t>(std::numeric_limits<int32_t>::max())));
}

DemoRecordIds DemoPlayerScreen::GetDemoRecord(int32_t index) const {
  const DemoDataMgr* data = GetDemoData();
  if (data == nullptr || index < 0 || index >= GetDemoRecordCount()) {
    engine::LogError("DemoPlayerScreen: no demo record " + std::to_string(index));
    return {};
  }
  const LeagueDemoPlayer_DATA& r = *data->GetAllDemoDataList()[static_cast<size_t>(index)];
  return {r.demo_id, r.name, r.main_id, r.bg_id, r.text_id, r.effect1_id, r.effect2_id};
}

std::pair<int32_t, int32_t> DemoPlayerScreen::SetupDemo(const std::string& demo_id, bool is_rev) {
  if (_view == nullptr) return {0, 0};
  MatchCutInHud& hud = _view->GetCutInHud();
  hud.SetBattleUIDamage(0, kShownDamage);
  hud.SetBattleUIDamage(1, kShownDamage);
  LeagueDemoPlayer& demo = _view->GetDemoLeague().GetDemoPlayer();
  _is_rev = is_rev;
  _is_setup = demo.Setup_debug(demo_id, is_rev, engine::Layers::LayerToName(_parent->layer()));
  if (!_is_setup) return {0, 0};
  const LeagueDemoPlayer_DATA* record = demo.GetPlayData();
  if (demo.GetMainUnit() == nullptr && record && !record->main_id.empty())
    engine::LogWarning("SSP NULL :" + record->name + ":" + record->main_id);
  return {demo.GetCharaTextureNum_1P(), demo.GetCharaTextureNum_2P()};
}

void DemoPlayerScreen::PlayDemo(const std::string& debug_text, const std::vector<Chara*>& home,
                                const std::vector<Chara*>& away, Chara& fate_1p, Chara& fate_2p) {
  if (_view == nullptr) return;
  LeagueDemoPlayer& demo = _view->GetDemoLeague().GetDemoPlayer();
  // A failed set-up has nothing to play (the player still holds the record before it).
  if (!_is_setup) return;
  demo.SetDebugStr(debug_text);
  demo.SetDemo_1P(&home);
  demo.SetDemo_2P(&away);
  demo.SetFateChara({&fate_1p, &fate_2p});
  demo.SetMainLoop(false);
  // Without animations the stand-in says which way the demo would play.
  _demo =
      std::make_shared<DemoPlayerCutIn>(demo, _banner, debug_text + (_is_rev ? "mirrored\n" : ""));
  _game.GetParts().GetCutInStage().PlayDemo(_demo);
  // As in a shoot-out: the demo alone, without the battle and skill displays.
  MatchCutInHud& hud = _view->GetCutInHud();
  hud.SetBattleUIActive(false);
  hud.SetSkillUIActive(false);
}

bool DemoPlayerScreen::IsDemoEnd() const {
  return _demo == nullptr || _demo->IsEnd();
}

void DemoPlayerScreen::ClearDemo() {
  LeagueGame2Parts& parts = _game.GetParts();
  if (_demo) {
    // At once: the next demo is built on the same demo player.
    LeagueCutInStage& stage = parts.GetCutInStage();
    if (stage.GetNowDemo() == _demo.get())
      stage.ClearNowDemo(true);
    else
      _demo->Clear();
    _demo.reset();
  }
  if (_view) _view->GetDemoLeague().HideCharaComment();
  if (AudioManager* audio = AudioManager::InstanceIfAny()) audio->StopSoundSeGroup(std::nullopt);
}

void DemoPlayerScreen::ReadKeys(DemoToolKeys& keys) {
  if (engine::Engine* engine = engine::Engine::Current()) ReadDemoToolKeys(engine->input(), keys);
}

}  // namespace LeagueGame2
