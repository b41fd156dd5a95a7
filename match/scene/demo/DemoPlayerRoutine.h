#pragma once

// The developer demo player: every demo record of the match in turn, played with the user's and
// the opponent's player at index 10 once every cut-in sound is held, restarted on each key (or tool
// button) and at its end, moving to the requested record (and one more with auto-next). The screen
// plays the demos through `DemoPlayerStage`. Reached only in developer builds (see
// DemoPlayerMode.h). Stepped once per frame until the scene ends.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/scene/demo/DemoToolKeys.h"
#include "match/scene/sound/LoadDemoSe.h"
#include "match/scene/sound/LoadDemoSeTool.h"

namespace LeagueGame2 {

class Chara;
class LeagueGameSpeed;
class LeaguePitch;
class LeagueSeRecords;

// What the demo player asks of the screen.
class DemoPlayerStage {
 public:
  virtual ~DemoPlayerStage() = default;
  // Binds the tool panel "DemoToolObj" (none: the keyboard alone): its buttons record keys.
  virtual void SetupToolPanel(DemoToolKeys& keys) = 0;
  // The sound steps of every cut-in command set, in the store's order.
  virtual std::vector<DemoSeNode> GetDemoSeNodes() const = 0;
  // The match's sprite textures, the shoot-out animations and controller and both demo
  // players' cut-in resources; called each frame until true.
  virtual bool StepLoad(Chara& home, Chara& away) = 0;
  virtual int32_t GetDemoRecordCount() const = 0;
  virtual DemoRecordIds GetDemoRecord(int32_t index) const = 0;
  // The tool panel's "Obj/info" text.
  virtual void SetInfoText(const std::string& text) = 0;
  // A skill cut-in's animations ("sp_<type>_<effect id>...") loaded under the demo id.
  virtual void LoadSkillAnim(const std::string& demo_id) = 0;
  virtual bool IsSkillAnimLoaded(const std::string& demo_id) const = 0;
  virtual void ReleaseSkillAnim(const std::string& demo_id) = 0;
  // Sets the demo up by id, mirrored or not, both battle gauges at 100 damage; returns its home
  // and away performer slot counts.
  virtual std::pair<int32_t, int32_t> SetupDemo(const std::string& demo_id, bool is_rev) = 0;
  // Debug text, performers and fate players of the demo set up last; it plays once.
  virtual void PlayDemo(const std::string& debug_text, const std::vector<Chara*>& home,
                        const std::vector<Chara*>& away, Chara& fate_1p, Chara& fate_2p) = 0;
  virtual bool IsDemoEnd() const = 0;
  // Clears the demo, hides the comment bubble and stops every sound effect.
  virtual void ClearDemo() = 0;
  // Records this frame's keys: Control and Shift while held, the others when released.
  virtual void ReadKeys(DemoToolKeys& keys) = 0;
};

class DemoPlayerRoutine {
 public:
  // The stamina each demo takes from both demo players after refilling them.
  static constexpr int32_t DEMO_STAMINA_USE = 100;

  DemoPlayerRoutine(LeaguePitch& pitch, LeagueGameSpeed& speed, LeagueSeRecords& se_records,
                    DemoPlayerStage& stage);
  void Step();
  const DemoToolState& GetState() const { return _state; }

 private:
  enum class Phase { START, LOAD_SE, LOAD, SETUP, SKILL_LOAD, PLAYING, RELEASE };
  void Setup();
  void Play();
  // The first `count` of the side from index 10 downwards; none below 1.
  static std::vector<Chara*> Performers(const std::vector<Chara*>& side, int32_t count);

  LeaguePitch& _pitch;
  LeagueGameSpeed& _speed;
  LeagueSeRecords& _se_records;
  DemoPlayerStage& _stage;
  DemoToolKeys _keys;
  DemoToolState _state;
  Phase _phase = Phase::START;
  std::unique_ptr<LoadDemoSeTool> _load_se;
  Chara* _home = nullptr;
  Chara* _away = nullptr;
  DemoRecordIds _record;
  // The skill cut-in loaded for the current demo, if any.
  std::string _skill_key;
};

}  // namespace LeagueGame2
