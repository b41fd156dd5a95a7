// An event's cut-in played from its demo record.

#include "match/presentation/view/cutin/MatchDemoCutIn.h"

#include <utility>

#include "match/presentation/demo/DemoPlayerLeague.h"
#include "match/sim/event/EventDemo.h"

namespace LeagueGame2 {
namespace {

// Plays one event's cut-in by filling a demo player from the event and wrapping it for the cut-in
// stage. BuildDemo does all the set-up before the wrapper exists, because the wrapper decides in
// its constructor between animations and banner. With a null record the player is returned started
// but otherwise empty.
std::unique_ptr<LeagueDemoPlayer> BuildDemo(DemoPlayerLeague& league, LeagueDemoPlayer_DATA* record,
                                            const EventDemo& demo, bool is_loop,
                                            const std::string& layer) {
  auto player = std::make_unique<LeagueDemoPlayer>();
  player->Startup(&league);
  if (record == nullptr) return player;
  player->Setup_from_DemoData(record, demo.is_rev, layer);
  // A prompt loops until the next cut-in replaces it.
  if (is_loop) player->SetMainLoop(true);
  player->SetDemo_1P(&demo.chara_1p);
  player->SetDemo_2P(&demo.chara_2p);
  player->SetFateChara(demo.fate_chara_ary);
  // The same steps serve both gauges; a side whose gauge has no character is skipped, so its gauge
  // call is not made.
  for (const auto& [gauge, is_1p] : {std::pair{&demo.gauge_1p, true}, {&demo.gauge_2p, false}}) {
    if (!gauge->chara) continue;
    const auto mark = static_cast<int32_t>(gauge->mark);
    const auto sub_mark = static_cast<int32_t>(gauge->sub_mark);
    if (is_1p)
      player->SetGaugeChara_1P(gauge->chara, mark, sub_mark);
    else
      player->SetGaugeChara_2P(gauge->chara, mark, sub_mark);
  }
  player->SetDemoTitle(demo.title);
  if (demo.skill) player->SetSkill(demo.skill_chara, demo.skill, demo.skill_start_sp_point);
  return player;
}

}  // namespace

MatchDemoCutIn::MatchDemoCutIn(DemoPlayerLeague& league, LeagueDemoPlayer_DATA* record,
                               const EventDemo& demo, bool is_loop, const std::string& layer,
                               std::shared_ptr<BannerSlot> banner, std::string text)
    : _player(BuildDemo(league, record, demo, is_loop, layer)),
      _cut(*_player, std::move(banner), std::move(text), is_loop) {}

// The player is cleared while both members still exist; `_cut`, which refers to the player, is
// then destroyed before it.
MatchDemoCutIn::~MatchDemoCutIn() {
  _player->Clear();
}

}  // namespace LeagueGame2
