#pragma once

// The stand-in's stateful routes wired together, as pitch_devserver serves them with the key
// resource: the account store (names, hearts, gold, items, action points, owner level), its
// event points, the player cards, the decks, the league match and its results, the scout draws, the
// medal exchange, the treatment, the challenges, the present box and the game record, each
// answering from and changing the one account. The tests that run the whole client against the
// stand-in in-process wire it the same way.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tools/devserver/Clock.h"

namespace httplib {
class Server;
}

namespace devserver {

class AccountStore;
class Bingo;
class Board;
class Codes;
class ExStatus;
class Expedition;
class FriendMatch;
class Friends;
class LeagueSettings;
class SkillMixer;
class StarMemories;
class WinPointRanking;
class Challenges;
class Club;
class ConditionRecovery;
class CharaStore;
class DeckStore;
class EventPoints;
class EventRanking;
class GameRecord;
class LeagueMatch;
class LoginBonusDay;
class MedalExchange;
class PresentBox;
class RankingVote;
class ScenarioReads;
class ScoutDraws;
class TakeOver;
class Training;
class Treatment;

struct StandInOptions {
  std::string data_dir;
  std::string request_password;
  std::string response_password;
  // The account's opening step in its logins (see AccountStore::SetOpeningStep).
  std::optional<int32_t> opening_step;
  // The day's login bonus, the home's first response, the scenarios read, the fate demo tool's
  // and the debug panels' test paths (pitch_devserver serves them; the in-process tests answer
  // them canned).
  bool with_program_routes = true;
  // The base of the stand-in's clock (the system clock unless set); `StandIn::clock` moves it.
  Clock clock = SystemSeconds;
};

struct StandIn {
  StandIn();
  ~StandIn();
  StandIn(StandIn&&) noexcept;
  StandIn& operator=(StandIn&&) noexcept;

  // The time every route reads (action points, conditions, days, end dates).
  std::shared_ptr<ServerClock> clock;
  std::shared_ptr<AccountStore> account;
  std::shared_ptr<CharaStore> cards;
  std::shared_ptr<DeckStore> decks;
  std::unique_ptr<LeagueMatch> league;
  std::shared_ptr<ScoutDraws> scouts;
  std::shared_ptr<MedalExchange> exchange;
  std::shared_ptr<Treatment> treatment;
  std::shared_ptr<Challenges> challenges;
  std::shared_ptr<Club> club;
  std::shared_ptr<Bingo> bingo;
  std::shared_ptr<Training> training;
  std::shared_ptr<GameRecord> record;
  std::shared_ptr<ConditionRecovery> condition;
  std::shared_ptr<RankingVote> vote;
  std::shared_ptr<EventPoints> event_points;
  std::shared_ptr<EventRanking> event_ranking;
  std::shared_ptr<PresentBox> presents;
  std::shared_ptr<LoginBonusDay> bonus;
  std::shared_ptr<ScenarioReads> scenarios;
  std::shared_ptr<Expedition> expedition;
  std::shared_ptr<Board> board;
  std::shared_ptr<SkillMixer> mixer;
  std::shared_ptr<ExStatus> ex_status;
  std::shared_ptr<LeagueSettings> league_settings;
  std::shared_ptr<Friends> friends;
  std::shared_ptr<FriendMatch> friend_match;
  std::shared_ptr<TakeOver> take_over;
  std::shared_ptr<WinPointRanking> win_points;
  std::shared_ptr<Codes> codes;
  std::shared_ptr<StarMemories> star_memories;
};

// Routes them on `server`; install before InstallRoutes so they win over the canned answers.
// None (and `error`) when a canned answer or master they read does not.
std::optional<StandIn> InstallStandIn(httplib::Server& server, const StandInOptions& options,
                                      std::string* error);

}  // namespace devserver
