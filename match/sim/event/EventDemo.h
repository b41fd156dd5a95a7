#pragma once

// One cut-in an event asks for: its name, its mirroring and the demo-data entry its set-up
// drew, and what it shows — the performers of both sides, the two battle gauges with their
// status marks, the players whose comment lines may appear, the skill with its user and start
// SP points, the title and the success rate. Filling it takes no draw.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SkillDataActive;

namespace LeagueGame2 {

class Chara;

struct EventDemo {
  // The status a battle gauge marks.
  enum class STATUS_INDEX : int32_t { NONE = -1, SHOOT = 0, DRIBBLE = 1, PASS = 2, TEC = 3 };
  struct Gauge {
    Chara* chara = nullptr;
    STATUS_INDEX mark = STATUS_INDEX::NONE;
    STATUS_INDEX sub_mark = STATUS_INDEX::NONE;
  };

  std::string name;
  bool is_rev = false;
  // -1 when the name has no entries (no draw was taken).
  int32_t entry = -1;

  std::vector<Chara*> chara_1p;
  std::vector<Chara*> chara_2p;
  Gauge gauge_1p;
  Gauge gauge_2p;
  std::vector<Chara*> fate_chara_ary;
  // Null for a cut-in without a skill.
  const SkillDataActive* skill = nullptr;
  Chara* skill_chara = nullptr;
  int32_t skill_start_sp_point = 0;
  std::string title;
  // Per mille; none when the cut-in shows no rate.
  std::optional<int32_t> success_per;

  // A cut-in by name that shows nothing more yet.
  static EventDemo Named(std::string demo_name, bool demo_is_rev, int32_t demo_entry) {
    EventDemo demo;
    demo.name = std::move(demo_name);
    demo.is_rev = demo_is_rev;
    demo.entry = demo_entry;
    return demo;
  }

  // A missing player (null) is left out of the side.
  EventDemo& SetDemo_1P(std::vector<Chara*> charas) {
    chara_1p = std::move(charas);
    std::erase(chara_1p, nullptr);
    return *this;
  }
  EventDemo& SetDemo_2P(std::vector<Chara*> charas) {
    chara_2p = std::move(charas);
    std::erase(chara_2p, nullptr);
    return *this;
  }
  EventDemo& SetGaugeChara_1P(Chara* chara, STATUS_INDEX mark = STATUS_INDEX::NONE,
                              STATUS_INDEX sub_mark = STATUS_INDEX::NONE) {
    gauge_1p = {chara, mark, sub_mark};
    return *this;
  }
  EventDemo& SetGaugeChara_2P(Chara* chara, STATUS_INDEX mark = STATUS_INDEX::NONE,
                              STATUS_INDEX sub_mark = STATUS_INDEX::NONE) {
    gauge_2p = {chara, mark, sub_mark};
    return *this;
  }
  EventDemo& SetFateChara(std::vector<Chara*> charas) {
    fate_chara_ary = std::move(charas);
    return *this;
  }
  // A null skill leaves the cut-in without one.
  EventDemo& SetSkill(Chara* chara, const SkillDataActive* active_skill, int32_t start_sp_point) {
    if (!active_skill) return *this;
    skill = active_skill;
    skill_chara = chara;
    skill_start_sp_point = start_sp_point;
    return *this;
  }
  EventDemo& SetDemoTitle(std::string text) {
    title = std::move(text);
    return *this;
  }
  EventDemo& SetSuccessPer(int32_t per) {
    success_per = per;
    return *this;
  }
};

}  // namespace LeagueGame2
