// The stand-in's stateful routes over one account.

#include "tools/devserver/StandIn.h"

#include <httplib.h>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FateData.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/board/Board.h"
#include "tools/devserver/club/Expedition.h"
#include "tools/devserver/growth/ExStatus.h"
#include "tools/devserver/growth/SkillMixer.h"
#include "tools/devserver/league/EventPoints.h"
#include "tools/devserver/league/FriendMatch.h"
#include "tools/devserver/league/LeagueMatch.h"
#include "tools/devserver/league/LeagueSettings.h"
#include "tools/devserver/missions/StarMemories.h"
#include "tools/devserver/rewards/Codes.h"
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
#include "tools/devserver/routes/WinPointRoutes.h"
#include "tools/devserver/social/TakeOver.h"

namespace devserver {
namespace {

// The opening step from which the opening is over, and the one its skip leaves.
constexpr int32_t kOpeningEnd = 10;
// Lies above kOpeningEnd, so a skip also ends the hold on the login bonus: keep_opening_step(100)
// calls Hold(100 < 10), which is Hold(false).
constexpr int32_t kOpeningSkipped = 100;
constexpr const char* kTutorialSkipPath = "/web/tutorial/exe_tutorial_skip.php";

// Keeps the pending fields of every request the stand-in's own routes do not open (the canned
// answers), once it has been answered.
void KeepPendingFields(httplib::Server& server, const RouteKit& kit) {
  // httplib runs this handler after a route has filled its response, and a server holds just one,
  // so setting another later would replace this one. The lambda owns a copy of the kit and leaves
  // the response alone.
  server.set_post_routing_handler([kit](const httplib::Request& req, httplib::Response&) {
    if (req.method != "POST" || req.body.find("req_data=") == std::string::npos) return;
    // An envelope that does not open is passed over silently: by now the answer is made, and there
    // is nothing to keep.
    if (const auto fields = OpenEnvelope(req, kit.request_password, nullptr))
      kit.pending->Keep(*fields);
  });
}

}  // namespace

// These are defaulted here and not in the header, because the header only declares the member
// classes. Destroying or moving the unique_ptr to LeagueMatch needs the complete type, which this
// file includes.
StandIn::StandIn() = default;
StandIn::~StandIn() = default;
StandIn::StandIn(StandIn&&) noexcept = default;
StandIn& StandIn::operator=(StandIn&&) noexcept = default;

std::optional<StandIn> InstallStandIn(httplib::Server& server, const StandInOptions& options,
                                      std::string* error) {
  StandIn stand_in;
  // One ServerClock is shared by the kit and the returned StandIn, so moving it through
  // StandIn::clock changes the time for the routes that are already installed.
  stand_in.clock = std::make_shared<ServerClock>(options.clock);
  RouteKit kit(&server, options.data_dir, options.request_password, options.response_password,
               stand_in.clock, error);
  stand_in.league =
      std::make_unique<LeagueMatch>(kit.data_dir, kit.request_password, kit.response_password);
  // Before the canned answers: the match paths are answered here.
  stand_in.league->Install(server);
  // The account and the cards come first, since the wiring below captures their pointers by value.
  // A pointer captured while still null would stay null in that lambda.
  stand_in.account = InstallAccountRoutes(kit);
  if (!stand_in.account) return std::nullopt;
  stand_in.cards = InstallCharaRoutes(kit);
  if (!stand_in.cards) return std::nullopt;
  stand_in.cards->SetItemSpender(
      [account = stand_in.account](std::string_view item_id, int64_t count) {
        return account->SpendItem(item_id, count);
      });
  // The install functions below take the stores from the kit, as Board's constructor does, so
  // these fields must be set before they are called.
  kit.account = stand_in.account;
  kit.cards = stand_in.cards;
  stand_in.league->SetAccount(stand_in.account);
  stand_in.league->SetCards(stand_in.cards);
  stand_in.league->SetClock(kit.clock);
  // The lambda copies the kit as it stands here. Sets provided later still reach the league's
  // answers, because the copy points to the same set registry. Stamping comes last, as it takes
  // the answer over by move.
  stand_in.league->SetStamp([kit](const Dict& fields, Dict answer) {
    kit.sets->Answer(fields, answer);
    kit.pending->Keep(fields, answer);
    return kit.Stamped(std::move(answer));
  });
  stand_in.event_points = ReadEventPoints(kit.data_dir, kit.response_password, error);
  if (!stand_in.event_points) return std::nullopt;
  // Made even without the program routes, because keep_opening_step below calls it in either case.
  stand_in.bonus = std::make_shared<LoginBonusDay>(kit.clock);
  // No login bonus is due while the opening lasts; the client reports its steps.
  const auto keep_opening_step = [account = stand_in.account,
                                  bonus = stand_in.bonus](int32_t step) {
    // Both stores change together: step 9 holds the bonus back, step 10 lets it go.
    account->SetOpeningStep(step);
    bonus->Hold(step < kOpeningEnd);
  };
  // Without a configured step nothing is called here, and the account and the bonus keep their
  // initial state until the client reports a step or skips.
  if (options.opening_step) keep_opening_step(*options.opening_step);
  kit.pending->SetOpeningStep(keep_opening_step);
  kit.Route(kTutorialSkipPath, [keep_opening_step](const Dict&) {
    keep_opening_step(kOpeningSkipped);
    return Dict{{"res_code", 0}};
  });
  const bool with_day = options.with_program_routes;
  // The logins carry what every store keeps; the stores made below register their data sets.
  const auto patch = [account = stand_in.account, cards = stand_in.cards,
                      events = stand_in.event_points, sets = kit.sets, pending = kit.pending,
                      bonus = with_day ? stand_in.bonus : nullptr](Dict& login) {
    // The loop below copies entries out of the login's "udres", so it has to follow the calls that
    // may fill them. A type that is missing there leaves its top-level key unset.
    account->PatchLogin(login);
    pending->PatchLogin(login);
    cards->PatchLogin(login);
    events->PatchAnswer(login, false);
    sets->AnswerAll(login);
    for (const auto& [key, type] :
         {std::pair{"expedition_data", "2"}, std::pair{"skill_mixer_data", "6"}}) {
      if (const Value* set = DictOf(login.Find("udres")).Find(type)) login.Set(key, *set);
    }
    if (bonus) bonus->PatchLogin(login);
  };
  // The deck routes receive the login patch, so every store it captures has to exist by now. Sets
  // provided after this point are still found through the shared registry.
  stand_in.decks = InstallDeckRoutes(kit, patch);
  if (!stand_in.decks) return std::nullopt;
  stand_in.league->SetDecks(stand_in.decks);
  // Each route changes the account and its cards; the exchange's goods go to the present box.
  if (!(stand_in.presents = InstallPresentRoutes(kit))) return std::nullopt;
  // Set before the remaining installs: Board, for one, copies this pointer in its constructor and
  // gives no present box rewards when it is null.
  kit.presents = stand_in.presents;
  // The chain installs from left to right and stops at the first null. The win point callback
  // holds a plain pointer to the league; moving the StandIn keeps it valid, as only the unique_ptr
  // moves, but the StandIn must outlive the calls.
  if (!(stand_in.scouts = InstallScoutRoutes(kit)) ||
      !(stand_in.exchange = InstallExchangeRoutes(kit)) ||
      !(stand_in.treatment = InstallTreatmentRoutes(kit)) ||
      !(stand_in.challenges = InstallChallengeRoutes(kit)) ||
      !(stand_in.club = InstallClubRoutes(kit)) || !(stand_in.bingo = InstallBingoRoutes(kit)) ||
      !(stand_in.training = InstallTrainingRoutes(kit)) ||
      !(stand_in.record = InstallGameRecordRoutes(kit)) ||
      !(stand_in.friends = InstallFriendRoutes(kit)) ||
      !(stand_in.friend_match = InstallFriendMatchRoutes(kit)) ||
      !(stand_in.take_over = InstallTakeOverRoutes(kit)) ||
      !(stand_in.expedition = InstallExpeditionRoutes(kit)) ||
      !(stand_in.board = InstallBoardRoutes(kit)) ||
      !(stand_in.mixer = InstallSkillMixerRoutes(kit)) ||
      !(stand_in.ex_status = InstallExStatusRoutes(kit)) ||
      !(stand_in.league_settings = InstallLeagueSettingRoutes(kit)) ||
      !(stand_in.codes = InstallCodeRoutes(kit)) ||
      !(stand_in.star_memories = InstallStarMemoryRoutes(kit)) ||
      !(stand_in.win_points = InstallWinPointRoutes(
            kit, [league = stand_in.league.get()] { return league->WinPointsEarned(); })) ||
      !(stand_in.condition = InstallConditionRoutes(kit)) ||
      !(stand_in.vote = InstallVoteRoutes(kit)) ||
      !(stand_in.event_ranking = InstallEventRankingRoutes(kit, stand_in.event_points)))
    return std::nullopt;
  // A result's heroines and the event rewards its points reach go to the present box.
  stand_in.league->SetEventPoints(stand_in.event_points);
  stand_in.league->SetPresentSender(
      [presents = stand_in.presents](std::string_view contents, const std::string& message) {
        return presents->AddObjects(contents, message);
      });
  // Wired afterwards because the game record is installed before the friends it counts.
  stand_in.record->SetFriendCounter(
      [friends = stand_in.friends] { return friends->FriendCount(); });
  // The list text is made anew at each request for the set, so it follows changes to the event
  // points.
  kit.sets->Provide(EventPoints::EVENT_LIST_SET,
                    [events = stand_in.event_points] { return Value(events->ListText()); });
  stand_in.league->SetResultCounter([record = stand_in.record](bool is_exhibition,
                                                               MatchVerdict verdict, int32_t own,
                                                               int32_t opponent) {
    record->Count(is_exhibition, verdict, own, opponent);
  });
  if (with_day) {
    // Stays null in a StandIn made without the program routes.
    stand_in.scenarios = std::make_shared<ScenarioReads>();
    if (!InstallHomeRoutes(kit) || !InstallLoginBonusRoutes(kit, stand_in.bonus) ||
        !InstallFateDataRoute(kit) || !InstallScenarioRoutes(kit, stand_in.scenarios))
      return std::nullopt;
    InstallTestRoutes(kit, stand_in.clock);
  }
  KeepPendingFields(server, kit);
  return stand_in;
}

}  // namespace devserver
