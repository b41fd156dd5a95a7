/*
 * Sends the vote scene's three requests and turns their answers into records. Each Read either
 * yields a complete answer or, when its status has failed, nothing; the matching Apply then writes
 * the answer into the scene's data, so a malformed response changes nothing there. The get and
 * vote answers also pass today's count to the shared vote block. The functions at the end
 * calculate from those applied records what can be spent, bought and cast, so their results are
 * current only after Apply has run.
 */
#include "social_data/vote/VoteRequests.h"

#include <algorithm>

#include "core/game/GameMgr.h"
#include "data/master/MasterRowRead.h"
#include "net/codec/CastMethod.h"
#include "social_data/GameRequest.h"
#include "social_data/ResponseRead.h"
#include "social_data/vote/VoteData.h"

namespace RankingVote {

namespace {

namespace Read = GameLib::MasterRowRead;

// A request about the running round: what the player sends, under `field`, beside the
// round's ids.
void StartRoundRequest(HttpLoader& loader, const char* key, const char* path, const char* field,
                       const std::string& sent, const VoteMasterData::RankingData& ranking) {
  Dict fields;
  fields.Set(field, sent);
  // Both ids come from the ranking record the caller passes; a record that was never filled would
  // send 0 for each.
  fields.Set("ranking_id", Value(ranking.ranking_id));
  fields.Set("round_id", Value(ranking.round_id));
  SocialRequest::Start(loader, key, path, &fields);
}

std::vector<CharaVoteNum> ReadCharaVotes(const Dict& parent, std::string_view key,
                                         ReadStatus& status) {
  std::vector<CharaVoteNum> list;
  SocialRead::ForEachRecord(
      parent, key,
      [&list](const Dict& record, ReadStatus& s) {
        // No default is given, so a missing key fails the status rather than passing as 0. The
        // record is appended even then, because the calling Read discards the whole answer on a
        // failed status.
        const int32_t chara_id = Read::ParsedInt(record, "chara_id", std::nullopt, s);
        const int32_t vote_num = Read::ParsedInt(record, "vote_num", std::nullopt, s);
        list.push_back({chara_id, vote_num});
      },
      status);
  return list;
}

// Records "0" (ticket id) and "1" (count held).
TicketCounts ReadTicketCounts(const Dict& parent, std::string_view key, ReadStatus& status) {
  TicketCounts counts;
  SocialRead::ForEachRecord(
      parent, key,
      [&counts](const Dict& record, ReadStatus& s) {
        const int32_t id = Read::ParsedInt(record, "0", std::nullopt, s);
        const int32_t num = Read::ParsedInt(record, "1", std::nullopt, s);
        counts.emplace_back(id, num);
      },
      status);
  return counts;
}

// Overwrites only the tickets named in the list: an id the answer leaves out keeps its old count,
// and an id named twice ends with the last count.
void SetTickets(VoteUserData& user, const TicketCounts& counts) {
  for (const auto& [id, num] : counts) user.SetTicket(id, num);
}

}  // namespace

void VoteRequests::StartGet(HttpLoader& loader) {
  // Has to precede Start, since the data sets asked for here travel with the request that Start
  // begins.
  GameLib::GameMgr::GetInstance()->RequestMenuResponse();
  SocialRequest::Start(loader, GET_KEY, GET_PATH);
}

void VoteRequests::StartVote(HttpLoader& loader, const MultiVoteCharaData& votes,
                             const VoteMasterData::RankingData& ranking) {
  StartRoundRequest(loader, VOTE_KEY, VOTE_PATH, "vote_chara_data_list", votes.GetWebData(),
                    ranking);
}

void VoteRequests::StartBuy(HttpLoader& loader, const MultiBuyTicketData& tickets,
                            const VoteMasterData::RankingData& ranking) {
  StartRoundRequest(loader, BUY_KEY, BUY_PATH, "ticket_data", tickets.GetWebData(), ranking);
}

std::optional<GetVoteAnswer> GetVoteAnswer::Read(const Dict& response, ReadStatus& status) {
  GetVoteAnswer a;
  a.ranking_id = Read::ParsedInt(response, "ranking_id", std::nullopt, status);
  a.round_id = Read::ParsedInt(response, "round_id", std::nullopt, status);
  // Read before the running test, so the key is required even when no vote runs; the text is kept
  // only for a running vote.
  const std::string end_time = Read::Text(response, "end_time", std::nullopt, status);
  // IsRunning tests the ranking_id read above, so that read must come first. With ranking_id 0,
  // "date_vote_max" and "disp_chara_data" are not looked at, and their absence is no failure.
  if (a.IsRunning()) {
    a.end_time = end_time;
    a.date_vote_max = Read::ParsedInt(response, "date_vote_max", std::nullopt, status);
    // The dictionary must be present but may be empty, which leaves both lists empty; once it
    // holds anything, both lists are read from it.
    if (const Dict* disp = SocialRead::RequiredDict(response, "disp_chara_data", status);
        disp && !disp->empty()) {
      a.user_vote_chara = ReadCharaVotes(*disp, "user_vote_chara", status);
      a.other_chara = ReadCharaVotes(*disp, "other_chara", status);
    }
  }
  if (const Dict* user = SocialRead::RequiredDict(response, "user_vote_data", status)) {
    a.fan_point = Read::ParsedInt(*user, "fan_point", std::nullopt, status);
    a.today_vote_num = Read::ParsedInt(*user, "today_vote_num", std::nullopt, status);
    a.last_vote_time = Read::Text(*user, "last_vote_time", std::nullopt, status);
    a.user_tickets = ReadTicketCounts(*user, "ticket_data", status);
  }
  SocialRead::ForEachRecord(
      response, "ticket_data",
      [&a](const Dict& record, ReadStatus& s) {
        const int32_t id = Read::ParsedInt(record, "ticket_id", std::nullopt, s);
        const int32_t use_fan = Read::ParsedInt(record, "use_fan", std::nullopt, s);
        const int32_t vote_num = Read::ParsedInt(record, "vote_num", std::nullopt, s);
        // Order matters here: Apply adds the rows one by one and the first for an id wins, unlike
        // the user's ticket counts, where the last wins.
        a.tickets.emplace_back(id, VoteMasterData::TicketData{use_fan, vote_num});
      },
      status);
  SocialRead::ForEachRecord(
      response, "top_chara_data",
      [&a](const Dict& record, ReadStatus& s) {
        VoteMasterData::TopRankCharaData top;
        top.ranking_id = Read::ParsedInt(record, "ranking_id", std::nullopt, s);
        top.chara_id = Read::ParsedInt(record, "chara_id", std::nullopt, s);
        top.rank = Read::ParsedInt(record, "rank", std::nullopt, s);
        a.top_chara.push_back(top);
      },
      status);
  a.is_main = Read::ParsedInt(response, "is_main", std::nullopt, status) == 1;
  // An empty dictionary means there is no notice to show and leaves announce unset.
  if (const Dict* announce = SocialRead::RequiredDict(response, "announce_data", status);
      announce && !announce->empty()) {
    const int32_t ranking_id = Read::ParsedInt(*announce, "ranking_id", std::nullopt, status);
    const int32_t is_main = Read::ParsedInt(*announce, "is_main", std::nullopt, status);
    a.announce.emplace(ranking_id, is_main);
  }
  // One check at the end covers all the reads above, which carry on after a failure; a partly
  // filled answer does not get out.
  if (!status) return std::nullopt;
  return a;
}

void GetVoteAnswer::Apply(VoteMasterData& master, VoteUserData& user) const {
  // Without a running vote this stores a daily maximum of 0 and an empty end date, so
  // SpendableTickets then yields 0.
  master.SetRankingData(ranking_id, round_id, date_vote_max, end_time);
  for (const auto& [id, ticket] : tickets)
    master.SetTicketData(id, ticket.use_fan, ticket.vote_num);
  for (const auto& top : top_chara)
    master.SetTopRankCharaData(top.ranking_id, top.chara_id, top.rank);
  user.fan_point = fan_point;
  user.today_vote_num = today_vote_num;
  user.last_vote_time = last_vote_time;
  SetTickets(user, user_tickets);
  VoteData::Held(true)->_today_vote_num = today_vote_num;
}

std::optional<VoteAnswer> VoteAnswer::Read(const Dict& response, ReadStatus& status) {
  VoteAnswer a;
  // GetBoolean below is given false as its fallback, so a missing key would look like a refused
  // vote; this check turns it into a failed read.
  if (!response.Find("is_success")) status.Fail("\"is_success\" is missing");
  a.is_success = CastMethod::GetBoolean(response, "is_success", false, status);
  // A refusal is a valid answer too: it is returned with is_success false and needs
  // "error_message", while a success needs the user's data and the new votes.
  if (a.is_success) {
    if (const Dict* base = SocialRead::RequiredDict(response, "user_base_data", status)) {
      a.today_vote_num = Read::ParsedInt(*base, "today_vote_num", std::nullopt, status);
      a.last_vote_time = Read::Text(*base, "last_vote_time", std::nullopt, status);
      a.user_tickets = ReadTicketCounts(*base, "ticket_data", status);
    }
    a.vote_chara = ReadCharaVotes(response, "vote_chara_data", status);
  } else if (const Dict* error = SocialRead::RequiredDict(response, "error_message", status)) {
    a.error_title = Read::Text(*error, "title", std::nullopt, status);
    a.error_message = Read::Text(*error, "message", std::nullopt, status);
  }
  if (!status) return std::nullopt;
  return a;
}

void VoteAnswer::Apply(VoteUserData& user) const {
  // A refused answer still has its counts at 0, as Read did not fill them; copying them would wipe
  // today's count.
  if (!is_success) return;
  user.today_vote_num = today_vote_num;
  user.last_vote_time = last_vote_time;
  SetTickets(user, user_tickets);
  if (const auto block = VoteData::Held(false)) block->_today_vote_num = today_vote_num;
}

std::optional<BuyTicketAnswer> BuyTicketAnswer::Read(const Dict& response, ReadStatus& status) {
  BuyTicketAnswer a;
  a.fan_point = Read::ParsedInt(response, "fan_point", std::nullopt, status);
  a.user_tickets = ReadTicketCounts(response, "user_ticket_data", status);
  if (!status) return std::nullopt;
  return a;
}

void BuyTicketAnswer::Apply(VoteUserData& user) const {
  // The answer carries the balance after the purchase, so it replaces the held one and no price is
  // subtracted here.
  user.fan_point = fan_point;
  SetTickets(user, user_tickets);
}

int32_t SpendableTickets(const VoteUserData& user, const VoteMasterData& master) {
  const int32_t left_today = master.GetRankingData().date_vote_max - user.today_vote_num;
  // With a maximum of 10, 7 spent today and 5 held, left_today is 3 and the result 3. If more were
  // spent than the maximum allows, left_today would be negative and the outer max gives 0.
  return std::max(0, std::min(user.GetTicketNum(USE_TICKET_ID), left_today));
}

int32_t BuyableTickets(const VoteUserData& user, const VoteMasterData& master) {
  const VoteMasterData::TicketData* ticket = master.GetTicketData(USE_TICKET_ID);
  // Keeps the division below from a zero or negative price as well as from a missing row.
  if (!ticket || ticket->use_fan <= 0) return 0;
  // Integer division drops the remainder: 250 points at 100 each buy 2 tickets.
  return user.fan_point / ticket->use_fan;
}

int32_t VotesCast(const VoteMasterData& master, int32_t ticket_id, int32_t tickets) {
  const VoteMasterData::TicketData* ticket = master.GetTicketData(ticket_id);
  // Three tickets of 5 votes each cast 15; a ticket without a row casts 0.
  return ticket ? ticket->vote_num * tickets : 0;
}

}  // namespace RankingVote
