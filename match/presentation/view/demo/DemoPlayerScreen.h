#pragma once

// The developer demo player on the shown match: what `DemoPlayerRoutine` asks of the screen,
// answered with the match screen's own parts. The tool panel records keys, the keyboard is
// the engine's, the records are the screen's demo data and the sound steps the match's reading
// of the same command files; the demos play on the screen's demo player through the match's
// cut-in stage (without the battle and skill displays, as in a shoot-out); the shoot-out's
// animations are the screen's shoot-out group and a skill cut-in's load
// (`DemoPlayerLoads`). The match takes the stage before its start-up, while the screen
// attaches after it: until `Bind` the stage loads nothing and waits.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFwd.h"
#include "match/presentation/view/demo/DemoPlayerLoads.h"
#include "match/presentation/view/demo/DemoPlayerToolPanel.h"
#include "match/scene/demo/DemoPlayerRoutine.h"

namespace engine {
class Input;
}  // namespace engine

namespace LeagueGame2 {

struct BannerSlot;
class DemoDataMgr;
class DemoPlayerCutIn;
class LeagueGame2;
class LeagueMatchView;

class DemoPlayerScreen final : public DemoPlayerStage {
 public:
  // The panel and the loads go under the parent; the banner is the bound screen's
  // "DemoPlayerBanner".
  DemoPlayerScreen(LeagueGame2& game, engine::SceneObject* parent);
  ~DemoPlayerScreen() override;
  DemoPlayerScreen(const DemoPlayerScreen&) = delete;
  DemoPlayerScreen& operator=(const DemoPlayerScreen&) = delete;

  // The attached match screen; null before it goes (its demo is cleared first).
  void Bind(LeagueMatchView* view);
  // Once a frame of `seconds`, after the screen's own frame.
  void UpdateFrame(float seconds);

  const DemoPlayerToolPanel& GetToolPanel() const { return _panel; }
  // The demo shown now; null between demos.
  const DemoPlayerCutIn* GetShownDemo() const { return _demo.get(); }

  // DemoPlayerStage.
  void SetupToolPanel(DemoToolKeys& keys) override;
  std::vector<DemoSeNode> GetDemoSeNodes() const override;
  bool StepLoad(Chara& home, Chara& away) override;
  int32_t GetDemoRecordCount() const override;
  DemoRecordIds GetDemoRecord(int32_t index) const override;
  void SetInfoText(const std::string& text) override { _panel.SetInfoText(text); }
  void LoadSkillAnim(const std::string& demo_id) override { _loads.StartSkill(demo_id); }
  bool IsSkillAnimLoaded(const std::string& demo_id) const override {
    return _loads.IsEnd(demo_id);
  }
  void ReleaseSkillAnim(const std::string& demo_id) override { _loads.Release(demo_id); }
  std::pair<int32_t, int32_t> SetupDemo(const std::string& demo_id, bool is_rev) override;
  void PlayDemo(const std::string& debug_text, const std::vector<Chara*>& home,
                const std::vector<Chara*>& away, Chara& fate_1p, Chara& fate_2p) override;
  bool IsDemoEnd() const override;
  void ClearDemo() override;
  void ReadKeys(DemoToolKeys& keys) override;

 private:
  const DemoDataMgr* GetDemoData() const;

  LeagueGame2& _game;
  engine::SceneObject* _parent;
  LeagueMatchView* _view = nullptr;
  DemoPlayerToolPanel _panel;
  DemoPlayerLoads _loads;
  std::shared_ptr<BannerSlot> _banner;
  bool _is_load_started = false;
  // The demo set up last found its record, and is mirrored.
  bool _is_setup = false;
  bool _is_rev = false;
  std::shared_ptr<DemoPlayerCutIn> _demo;
};

// Records the keyboard's keys of this frame: Control and Shift while held, the arrows, Space,
// Z and A when released.
void ReadDemoToolKeys(const engine::Input& input, DemoToolKeys& keys);

}  // namespace LeagueGame2
