// The stand-in's stateful routes over one account.

#include "tools/devserver/StandIn.h"

#include <httplib.h>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FateData.h"
#include "tools/devserver/league/EventPoints.h"
#include "tools/devserver/league/LeagueMatch.h"
#include "tools/devserver/routes/AccountRoutes.h"
#include "tools/devserver/routes/BingoRoutes.h"
#include "tools/devserver/routes/ChallengeRoutes.h"
#include "tools/devserver/routes/CharaRoutes.h"
#include "tools/devserver/routes/ClubRoutes.h"
#include "tools/devserver/routes/ConditionRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"
#include "tools/devserver/routes/EventRankingRoutes.h"
#include "tools/devserver/routes/ExchangeRoutes.h"
#include "tools/devserver/routes/FriendRoutes.h"
#include "tools/devserver/routes/GameRecordRoutes.h"
#include "tools/devserver/routes/HomeRoutes.h"
#include "tools/devserver/routes/LoginBonusRoutes.h"
#include "tools/devserver/routes/PresentRoutes.h"
#include "tools/devserver/routes/ScenarioRoutes.h"
#include "tools/devserver/routes/ScoutRoutes.h"
#include "tools/devserver/routes/TestRoutes.h"
#include "tools/devserver/routes/TrainingRoutes.h"
#include "tools/devserver/routes/TreatmentRoutes.h"
#include "tools/devserver/routes/VoteRoutes.h"

namespace devserver {
namespace {

// The opening step from which the opening is over.
constexpr int32_t kOpeningEnd = 10;

}  // namespace

StandIn::StandIn() = default;
StandIn::~StandIn() = default;
StandIn::StandIn(StandIn&&) noexcept = default;
StandIn& StandIn::operator=(StandIn&&) noexcept = default;

std::optional<StandIn> InstallStandIn(httplib::Server& server, const StandInOptions& options,
                                      std::string* error) {
  const std::string& dir = options.data_dir;
  const std::string& request = options.request_password;
  const std::string& response = options.response_password;
  StandIn stand_in;
  stand_in.league = std::make_unique<LeagueMatch>(dir, request, response);
  // Before the canned answers: the match paths are answered here.
  stand_in.league->Install(server);
  stand_in.account = InstallAccountRoutes(server, dir, request, response, error);
  if (!stand_in.account) return std::nullopt;
  stand_in.account->SetClock(options.clock);
  stand_in.cards = InstallCharaRoutes(server, dir, request, response, error);
  if (!stand_in.cards) return std::nullopt;
  stand_in.cards->SetItemSpender(
      [account = stand_in.account](std::string_view item_id, int64_t count) {
        return account->SpendItem(item_id, count);
      });
  stand_in.league->SetAccount(stand_in.account);
  stand_in.league->SetCards(stand_in.cards);
  stand_in.league->SetClock(options.clock);
  stand_in.event_points = ReadEventPoints(dir, response, error);
  if (!stand_in.event_points) return std::nullopt;
  stand_in.bonus = std::make_shared<LoginBonusDay>(
      [clock = options.clock] { return static_cast<std::time_t>(clock()); });
  if (options.opening_step) {
    stand_in.account->SetOpeningStep(*options.opening_step);
    // No login bonus is due while the opening lasts.
    if (*options.opening_step < kOpeningEnd) stand_in.bonus->Hold();
  }
  const bool with_day = options.with_program_routes;
  const auto patch = [account = stand_in.account, cards = stand_in.cards,
                      events = stand_in.event_points,
                      bonus = with_day ? stand_in.bonus : nullptr](Dict& login) {
    account->PatchLogin(login);
    cards->PatchLogin(login);
    events->PatchAnswer(login, false);
    if (bonus) bonus->PatchLogin(login);
  };
  stand_in.decks = InstallDeckRoutes(server, dir, request, response, error, patch);
  if (!stand_in.decks) return std::nullopt;
  // Each route changes the account and its cards; the exchange's goods go to the present box.
  const auto& account = stand_in.account;
  const auto& cards = stand_in.cards;
  if (!(stand_in.presents =
            InstallPresentRoutes(server, dir, request, response, account, cards, error)) ||
      !(stand_in.scouts =
            InstallScoutRoutes(server, dir, request, response, account, cards, error)) ||
      !(stand_in.exchange = InstallExchangeRoutes(server, dir, request, response, account,
                                                  stand_in.presents, error)) ||
      !(stand_in.treatment =
            InstallTreatmentRoutes(server, dir, request, response, account, cards, error)) ||
      !(stand_in.challenges =
            InstallChallengeRoutes(server, dir, request, response, account, cards, error)) ||
      !(stand_in.club = InstallClubRoutes(server, dir, request, response, account, error)) ||
      !(stand_in.bingo = InstallBingoRoutes(server, dir, request, response, account, error)) ||
      !(stand_in.training =
            InstallTrainingRoutes(server, dir, request, response, account, cards, error)) ||
      !(stand_in.record =
            InstallGameRecordRoutes(server, dir, request, response, account, cards, error)) ||
      !InstallFriendRoutes(server, dir, request, response, account, error) ||
      !(stand_in.condition =
            InstallConditionRoutes(server, dir, request, response, account, cards, error)) ||
      !(stand_in.vote = InstallVoteRoutes(server, dir, request, response, account, error)) ||
      !(stand_in.event_ranking = InstallEventRankingRoutes(server, dir, request, response,
                                                           stand_in.event_points, error)))
    return std::nullopt;
  // A result's heroines and the event rewards its points reach go to the present box.
  stand_in.league->SetEventPoints(stand_in.event_points);
  stand_in.league->SetPresentSender(
      [presents = stand_in.presents](std::string_view contents, const std::string& message) {
        return presents->AddObjects(contents, message);
      });
  stand_in.record->SetClock(options.clock);
  stand_in.condition->SetClock(options.clock);
  stand_in.vote->SetClock(options.clock);
  stand_in.league->SetResultCounter([record = stand_in.record](bool is_exhibition,
                                                               MatchVerdict verdict, int32_t own,
                                                               int32_t opponent) {
    record->Count(is_exhibition, verdict, own, opponent);
  });
  stand_in.presents->SetClock(options.clock);
  stand_in.scouts->SetClock(options.clock);
  stand_in.exchange->SetClock(options.clock);
  stand_in.treatment->SetClock(options.clock);
  stand_in.challenges->SetClock(options.clock);
  stand_in.club->SetClock(options.clock);
  if (with_day) {
    stand_in.scenarios = std::make_shared<ScenarioReads>();
    if (!InstallHomeRoutes(server, dir, response, error) ||
        !InstallLoginBonusRoutes(server, dir, response, stand_in.bonus, error) ||
        !InstallFateDataRoute(server, dir, request, response, error) ||
        !InstallScenarioRoutes(server, dir, request, response, stand_in.scenarios, error))
      return std::nullopt;
    InstallTestRoutes(server, request, response);
  }
  return stand_in;
}

}  // namespace devserver
