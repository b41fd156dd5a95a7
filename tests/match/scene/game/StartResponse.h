#pragma once

// A match start response for the scene manager tests: two decks of card records whose values
// follow from a seed, 4-4-2 formations and the started-match record; and a manager driven by
// recording hooks.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/common/KstRandom.h"
#include "foundation/record/Value.h"
#include "match/scene/LeagueEventLog.h"
#include "match/scene/game/LeagueGame2.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/match/scene/HeadlessHalf.h"

namespace LeagueGame2::testing {

// Card records of another user's cards: card ids from first_man_id, parameters from `values`.
inline Dict DeckRecords(int n, int first_man_id, KstRandom& values) {
  Dict deck;
  for (int i = 0; i < n; ++i) {
    std::vector<std::string> items = charatest::OtherItems();
    items[1] = std::to_string(first_man_id + i);
    for (int k = 10; k < 14; ++k)
      items[static_cast<size_t>(k)] = std::to_string(40 + values.GetRandVal(0, 100));
    items[14] = std::to_string(150 + values.GetRandVal(0, 100));
    deck.Set(std::to_string(i), Value(Dict{{"n", charatest::Record(items)}}));
  }
  return deck;
}

// The 4-4-2 of the headless half as a formation block of the start response.
inline Dict Formation442() {
  Dict block;
  block.Set("formation_id", 1);
  for (int k = 1; k <= 11; ++k) {
    const SlotSpec& s = SPECS_442[static_cast<size_t>(k - 1)];
    block.Set("lpos" + std::to_string(k),
              Value(Dict{{"postion", s.position}, {"x", s.x}, {"y", s.y}}));
  }
  return block;
}

// A semi-automatic league match of 14 user cards against 11, first half.
inline Dict StartResponse(int32_t seed, int user_cards = 14) {
  KstRandom values(seed ^ 0x5a5a);
  Dict r;
  r.Set("league_game_data", Value(Dict{{"state", 1},
                                       {"play_mode", 1},
                                       {"league_man_id", "0100010101"},
                                       {"target_uniform_color_type", 2},
                                       {"play_data_str", ""}}));
  r.Set("my_deck_chara_data_ex_meta_ary", Value(DeckRecords(user_cards, 100, values)));
  r.Set("tgt_deck_chara_data_ex_meta_ary", Value(DeckRecords(11, 200, values)));
  r.Set("league_man_id", "0100010101");
  r.Set("game_play_mode", 1);
  r.Set("league_ai_lv", 1);
  r.Set("stamina_rate_1p", 100);
  r.Set("stamina_rate_2p", 100);
  r.Set("league_key_id", 4321);
  r.Set("league_rand_seed", seed);
  r.Set("my_formation_data", Value(Formation442()));
  r.Set("target_formation_data", Value(Formation442()));
  return r;
}

inline Dict& GameData(Dict& response) {
  return *response["league_game_data"].TryGetDict();
}

struct Posted {
  std::string path;
  std::string key;
  Dict fields;
  bool is_save = false;
};

// A manager whose requests, scene changes and error panels are recorded; OnResponse is the
// test's to call.
struct RecordedGame {
  std::vector<Posted> posted;
  std::vector<std::string> scenes;
  std::vector<int32_t> error_ids;
  std::vector<int32_t> league_states;
  // The result answers handed over, with the scenes loaded before each.
  std::vector<std::pair<Dict, std::size_t>> results;
  std::unique_ptr<LeagueEventLog> log;
  // Called after each request is recorded.
  std::function<void(const Posted&)> on_post;
  LeagueGame2 game;

  explicit RecordedGame(int32_t platform_seed)
      : game({.post =
                  [this](const std::string& path, const std::string& key, Dict fields,
                         bool is_save) {
                    posted.push_back({path, key, std::move(fields), is_save});
                    if (on_post) on_post(posted.back());
                  },
              .load_level = [this](const std::string& scene) { scenes.push_back(scene); },
              .error_panel_goto_top = [this](int32_t id,
                                             const std::string&) { error_ids.push_back(id); },
              .set_league_state = [this](int32_t state) { league_states.push_back(state); },
              .result_answer =
                  [this](const Dict& answer) { results.emplace_back(answer, scenes.size()); }},
             platform_seed, 77) {
    game.SetEventListener([this](const EventNode& e) {
      if (log) log->Add(e);
    });
  }
  bool Start(const Dict& response) {
    if (!game.Startup(response, false)) return false;
    log = std::make_unique<LeagueEventLog>(game.GetPitch());
    return true;
  }
  // Steps until the half is over (the cap only guards against a loop gone wrong); a goal
  // request is answered with the score the client sent.
  void PlayHalf() {
    for (int i = 0; i < 1000 && game.IsSetup(); ++i) {
      game.Step();
      for (; answered < posted.size(); ++answered) {
        const Posted& p = posted[answered];
        if (p.key != "exe_goal_score") continue;
        const Dict score{{"score_1p", p.fields["score_1p"]}, {"score_2p", p.fields["score_2p"]}};
        game.OnResponse(p.key, &score);
      }
    }
  }
  size_t answered = 0;
  const Posted* Last(const std::string& path) const {
    for (auto it = posted.rbegin(); it != posted.rend(); ++it) {
      if (it->path == path) return &*it;
    }
    return nullptr;
  }
};

}  // namespace LeagueGame2::testing
