// The stand-in's scout draws: the price taken, the heroines drawn and given, the answers.

#include "tools/devserver/routes/ScoutRoutes.h"

#include <httplib.h>

#include <algorithm>

#include "engine/web/BuiltinPages.h"
#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/MasterTime.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/CharaRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"
#include "tools/devserver/routes/LoginBonusRoutes.h"

namespace devserver {
namespace {

// "type" of the result record by scout kind.
constexpr int32_t kFirstType = 0;
constexpr int32_t kNormalType = 1;
constexpr int32_t kHostedType = 2;
constexpr int32_t kBoxType = 3;
// The hosted scout's "result": a new card, rank points, a rarity reached.
constexpr int32_t kHostedNew = 0;
constexpr int32_t kHostedRankUp = 1;
constexpr int32_t kHostedRarityUp = 2;
// Heroines a draw steps over in the master's order between two draws.
constexpr int64_t kDrawStride = 7;

// A missing count or one below 1 counts as a single try, so prices and draws are multiplied by at
// least 1.
int64_t Tries(const Dict& fields) {
  return std::max<int64_t>(1, NumberOf(fields, "try_num").value_or(1));
}

// A flag that is absent or zero counts as not set.
bool IsSet(const Dict& fields, std::string_view key) {
  return NumberOf(fields, key).value_or(0) != 0;
}

// One JSON member with its number written as text: man_id and 15 give "man_id":"15".
std::string Entry(std::string_view key, int64_t value) {
  return "\"" + std::string(key) + "\":\"" + std::to_string(value) + "\"";
}

}  // namespace

// Builds the box states from two canned lists. The newer list is read first, and the older one
// adds only sets that are not known yet. Each list may also supply a page token that RemainPage
// accepts.
ScoutDraws::ScoutDraws(Masters masters, const Dict& list, const Dict& older_list,
                       std::shared_ptr<AccountStore> account, std::shared_ptr<CharaStore> cards)
    : _masters(std::move(masters)), _account(std::move(account)), _cards(std::move(cards)) {
  // The scout screen's state: line 1's third block the boxes, line 4 the pages' token.
  const std::vector<std::string> lines = Split(TextOf(list, "response_str"), '\n');
  const std::vector<std::string> blocks =
      lines.size() > 1 ? Split(lines[1], '\t') : std::vector<std::string>{};
  for (const std::string& record : Split(blocks.size() > 2 ? blocks[2] : "", '\r')) {
    std::vector<int32_t> field;
    for (const std::string& text : Split(record, '$'))
      field.push_back(NumberText::ParseInt32(text).value_or(0));
    // Text that is not a number has become 0, so this drops blank records as well as those with
    // too few fields.
    if (field.size() < 9 || field[0] == 0) continue;
    // The order of the fields is the one BoxRecords writes back: set, total, left, resettable,
    // resets, step, next set, open, last step. Change both together.
    _boxes.push_back(Box{field[0], field[1], field[2], field[3] > 0, field[4], field[5], field[6],
                         field[7] == 1, field[8] == 1, ""});
  }
  if (lines.size() > 4 && !lines[4].empty()) _page_tokens.push_back(lines[4]);
  // The older scene's: its boxes as records, its token.
  const Dict& state = DictOf(older_list.Find("gacha_response_data"));
  for (const auto& [key, value] : DictOf(state.Find("box_scout_ary"))) {
    const Dict& record = DictOf(&value);
    const auto number = [&record](const char* name) {
      return static_cast<int32_t>(NumberOf(record, name).value_or(0));
    };
    // A set taken from the newer list keeps that state.
    if (number("set_id") == 0 || FindBox(number("set_id"))) continue;
    _boxes.push_back(Box{number("set_id"), number("total_num"), number("left_num"),
                         number("reset_flag") > 0, number("reset_num"), number("step"),
                         number("next_set_id"), number("is_open") == 1, number("is_last_step") == 1,
                         TextOf(record, "box_token")});
  }
  if (const std::string token = TextOf(older_list, "gacha_token"); !token.empty())
    _page_tokens.push_back(token);
}

// The callers hold the mutex. The pointer stays good while they work because the methods here edit
// boxes in place and do not add or remove any.
ScoutDraws::Box* ScoutDraws::FindBox(int32_t set_id) {
  for (Box& box : _boxes)
    if (box.set_id == set_id) return &box;
  return nullptr;
}

const ScoutDraws::Box* ScoutDraws::FindBox(int32_t set_id) const {
  // The cast only reuses the search above; the result is const again for the caller.
  return const_cast<ScoutDraws*>(this)->FindBox(set_id);
}

// Hands out a copy, so the caller can read it after the lock is released.
std::optional<ScoutDraws::Box> ScoutDraws::BoxOf(int32_t set_id) const {
  std::lock_guard lock(_mutex);
  const Box* box = FindBox(set_id);
  return box ? std::optional<Box>(*box) : std::nullopt;
}

// Gives the heroine of prize number n, counted from a full box. The result depends only on the set
// and n, so BoxScout and RemainPage agree on what is still inside without storing a list. With set
// 3 and ten heroines, prizes 0, 1 and 2 are at positions 3, 0 and 7. Unless the pool size is a
// multiple of 7, every heroine comes up before one repeats.
int32_t ScoutDraws::Prize(const Box& box, int32_t n) const {
  const size_t pool = _masters.heroines.size();
  return _masters.heroines[static_cast<size_t>(box.set_id + int64_t{n} * kDrawStride) % pool];
}

void ScoutDraws::SetClock(Clock clock) {
  std::lock_guard lock(_mutex);
  _clock = std::move(clock);
}

// None when the set has no discount row, or when a use is recorded for the same day start. It
// takes no lock itself, since DrawFor calls it with the mutex already held.
std::optional<ScoutDraws::Price> ScoutDraws::DiscountPrice(int64_t set_id) const {
  const Dict* row = FindRow(_masters.discounts, "set_id", std::to_string(set_id));
  if (!row) return std::nullopt;
  const int64_t day = LoginBonusDay::DayStart(_clock());
  for (const auto& [used_set, used_day] : _discount_days) {
    if (used_set == set_id && used_day == day) return std::nullopt;
  }
  return Price{NumberOf(*row, "item_id").value_or(0), NumberOf(*row, "item_num").value_or(0)};
}

namespace {

// A price of `count` × item `item_id` for each try.
ScoutDraws::Price Each(const Dict& row, std::string_view item_id, std::string_view count,
                       int64_t tries) {
  // An amount of 300 with 3 tries costs 900. An absent amount gives 0, and Draw then takes no
  // payment.
  return {NumberOf(row, item_id).value_or(0), NumberOf(row, count).value_or(0) * tries};
}

}  // namespace

Dict ScoutDraws::Scout(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const Dict* row = FindRow(_masters.scouts, "scout_id", TextOf(fields, "scout_id"));
  if (!row) return Refused(NO_SCOUT_CODE, "That scout is not offered.");
  const int64_t tries = Tries(fields);
  // The client chooses the first-run price by naming its item in "use_item_id". The Contains test
  // is needed because two absent numbers compare equal: without it, a request without an item
  // would match a row without a first-run price.
  const bool first_run = row->Contains("first_need_item_id") &&
                         NumberOf(fields, "use_item_id") == NumberOf(*row, "first_need_item_id");
  // The empty list of chosen heroines makes Draw take them from its own running order.
  return DrawFor(fields, *row, NumberOf(*row, "scout_id").value_or(0),
                 first_run ? Each(*row, "first_need_item_id", "first_need_num", tries)
                           : Each(*row, "need_item_id", "need_num", tries),
                 kNormalType, {});
}

// Draws the next prizes of a box in their fixed order. Everything that can refuse the request is
// checked before the box count changes, and the payment itself happens in DrawFor.
Dict ScoutDraws::BoxScout(const Dict& fields) {
  std::lock_guard lock(_mutex);
  // For a box the request's "scout_id" holds the set id.
  const Dict* row = FindRow(_masters.boxes, "set_id", TextOf(fields, "scout_id"));
  if (!row) return Refused(NO_SCOUT_CODE, "That box is not offered.");
  const int64_t tries = Tries(fields);
  Box* box = FindBox(static_cast<int32_t>(NumberOf(*row, "set_id").value_or(0)));
  if (!box || !box->is_open) return Refused(NO_SCOUT_CODE, "That box is not open.");
  // A row of 10 prizes with 2 tries needs 20. DrawFor computes the same product, so the prize list
  // below has one heroine for each draw.
  const int64_t draws = NumberOf(*row, "num").value_or(1) * tries;
  if (draws > box->left) return Refused(NO_SCOUT_CODE, "The box holds fewer prizes than that.");
  // The box's next prizes come out.
  std::vector<int32_t> prizes;
  // The number already drawn is total minus left: with 100 in total and 30 left, the next prize is
  // number 70.
  for (int64_t i = 0; i < draws; ++i)
    prizes.push_back(Prize(*box, box->total - box->left + static_cast<int32_t>(i)));
  // The second price applies when the request names its item. An item id of -1 in the row rules
  // this price out, even if the request also sends -1.
  const bool second = NumberOf(fields, "item_id") == NumberOf(*row, "need_item2_id") &&
                      NumberOf(*row, "need_item2_id") != -1;
  Dict answer = DrawFor(fields, *row, box->set_id,
                        second ? Each(*row, "need_item2_id", "need_num2", tries)
                               : Each(*row, "need_item_id", "need_num", tries),
                        kBoxType, prizes);
  // A refused draw, such as one that could not be paid, leaves the count as it was, so the same
  // prizes come next time.
  if (TextOf(answer, "res_code") != "0") return answer;
  box->left -= static_cast<int32_t>(draws);
  // After a draw the box can be reset if it has resets left or leads to a further step.
  box->is_resettable = box->resets_left > 0 || (box->next_set_id > 0 && !box->is_last_step);
  if (Value* result = answer.Find("scout_result_data"); result && result->IsDict())
    result->TryGetDict()->Set("remain_num", box->left);
  return answer;
}

// Refills a box in one of two ways. A box with a next step closes and opens that step; another box
// uses up one of its resets. Either way the open box ends full, and it cannot be reset again until
// something has been drawn from it.
Dict ScoutDraws::ResetBox(const Dict& fields) {
  std::lock_guard lock(_mutex);
  Box* box = FindBox(static_cast<int32_t>(NumberOf(fields, "set_id").value_or(0)));
  if (!box || !box->is_open) return Refused(NO_SCOUT_CODE, "That box is not open.");
  if (!box->is_resettable) return Refused(NO_SCOUT_CODE, "The box cannot be reset now.");
  Box* now = box;
  if (box->next_set_id > 0 && !box->is_last_step) {
    // A fountain's next step: this box closes, the next one opens full.
    Box* next = FindBox(box->next_set_id);
    // Looked up before this box is closed, so a missing next step leaves the present one open and
    // usable.
    if (!next) return Refused(NO_SCOUT_CODE, "The next step is not offered.");
    box->is_open = false;
    box->is_resettable = false;
    next->is_open = true;
    // The step number follows the box just left, whatever the next box held before.
    next->step = box->step + 1;
    now = next;
  } else if (box->resets_left < 1) {
    return Refused(NO_SCOUT_CODE, "No resets are left for this box.");
  } else {
    --box->resets_left;
  }
  // With left equal to total, the prize order begins again at prize 0.
  now->left = now->total;
  now->is_resettable = false;
  return Dict{{"res_code", 0},
              {"set_id", now->set_id},
              {"now_step", now->step},
              {"single_limit_count", now->total},
              {"reset_num", now->resets_left}};
}

// Writes the boxes in the form the constructor reads, without the token, which has no field there.
// Takes no lock, as ScoutList already holds it.
std::string ScoutDraws::BoxRecords() const {
  std::vector<std::string> records;
  for (const Box& box : _boxes)
    records.push_back(Join(
        {std::to_string(box.set_id), std::to_string(box.total), std::to_string(box.left),
         box.is_resettable ? "1" : "0", std::to_string(box.resets_left), std::to_string(box.step),
         std::to_string(box.next_set_id), box.is_open ? "1" : "0", box.is_last_step ? "1" : "0"},
        '$'));
  return Join(records, '\r');
}

// The same states for the older list, keyed by set id and including the token. OlderList calls it
// with the lock held.
Dict ScoutDraws::BoxDicts() const {
  Dict boxes;
  for (const Box& box : _boxes)
    boxes.Set(std::to_string(box.set_id), Dict{{"set_id", box.set_id},
                                               {"total_num", box.total},
                                               {"left_num", box.left},
                                               {"box_token", box.token},
                                               {"reset_flag", box.is_resettable ? 1 : 0},
                                               {"reset_num", box.resets_left},
                                               {"step", box.step},
                                               {"next_set_id", box.next_set_id},
                                               {"is_open", box.is_open ? 1 : 0},
                                               {"is_last_step", box.is_last_step ? 1 : 0}});
  return boxes;
}

Dict ScoutDraws::OlderList(const Dict& canned) const {
  std::lock_guard lock(_mutex);
  Dict answer = canned;
  // The state is copied first and only its boxes replaced, so its other keys stay as canned.
  Dict state = DictOf(canned.Find("gacha_response_data"));
  state.Set("box_scout_ary", BoxDicts());
  answer.Set("gacha_response_data", std::move(state));
  // Before the first draw the canned value stays in place.
  if (_last_scout_id) answer.Set("back_scout_id", *_last_scout_id);
  return answer;
}

// Builds the page listing what a box still holds, or nothing when the request does not qualify:
// the box must be known, "u_id" must be the account's user, and "butk" must be the box's own token
// or one of the page tokens.
std::optional<std::string> ScoutDraws::RemainPage(
    const std::map<std::string, std::string>& params) const {
  const auto param = [&params](const char* name) {
    const auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
  };
  std::lock_guard lock(_mutex);
  const auto set_id = NumberText::ParseInt32(param("set_id"));
  const Box* box = set_id ? FindBox(*set_id) : nullptr;
  const std::string token = param("butk");
  const bool is_token = !token.empty() && (token == (box ? box->token : "") ||
                                           std::find(_page_tokens.begin(), _page_tokens.end(),
                                                     token) != _page_tokens.end());
  // A "u_id" that is missing or not a number has no value and so differs from every user id.
  if (!box || !_account || NumberText::ParseInt32(param("u_id")) != _account->UserId() || !is_token)
    return std::nullopt;
  const Dict* row = FindRow(_masters.boxes, "set_id", std::to_string(box->set_id));
  // What is left, by heroine in the order the prizes come out.
  std::vector<std::pair<int32_t, int32_t>> left;
  // Walks the numbers not yet drawn: with 5 in total and 2 left, these are 3 and 4.
  for (int32_t n = box->total - box->left; n < box->total; ++n) {
    const int32_t heroine = Prize(*box, n);
    // Prizes are grouped by heroine, and a heroine keeps the place of her first remaining prize.
    const auto held = std::find_if(left.begin(), left.end(),
                                   [heroine](const auto& entry) { return entry.first == heroine; });
    if (held != left.end())
      ++held->second;
    else
      left.emplace_back(heroine, 1);
  }
  std::string rows;
  // Names are escaped before they go into the markup. A heroine without a name entry is shown by
  // her id.
  for (const auto& [heroine, count] : left) {
    const auto name = _masters.names.find(heroine);
    rows += "<tr><td>" +
            engine::EscapePageText(name != _masters.names.end() ? name->second
                                                                : std::to_string(heroine)) +
            "</td><td>" + std::to_string(count) + "</td></tr>\n";
  }
  const std::string title = engine::EscapePageText(row ? TextOf(*row, "name") : "Box");
  // The counts come from the same locked state as the rows. An empty box gets a sentence saying so
  // and no table.
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>" + title +
         ": what is left</title><link rel=\"stylesheet\" href=\"../help/help.css\"></head>\n"
         "<body id=\"top\">\n<h2>" +
         title + "</h2>\n<p>" + std::to_string(box->left) + " of " + std::to_string(box->total) +
         " prizes are left in the box." + (box->left == 0 ? " It is empty." : "") + "</p>\n" +
         (rows.empty()
              ? std::string()
              : "<table class=\"menu\"><tr><td><b>Heroine</b></td><td><b>Left</b></td></tr>\n" +
                    rows + "</table>\n") +
         "<p class=\"back\"><a href=\"box_help.php\">How boxes work</a></p>\n</body>\n</html>\n";
}

// Shared by the normal and box scouts, which hold the lock while it runs. It settles which price
// applies, lets Draw do the work, and then records the use.
Dict ScoutDraws::DrawFor(const Dict& fields, const Dict& row, int64_t scout_id, Price paid,
                         int32_t type, const std::vector<int32_t>& chosen) {
  const int64_t set_id = NumberOf(row, "set_id").value_or(0);
  const bool is_discount = IsSet(fields, "is_discount");
  Price price;
  // The discount is looked at before the free flag, so a request that sets both pays the discount
  // price.
  if (is_discount) {
    const auto discount = DiscountPrice(set_id);
    if (!discount) return Refused(NO_SCOUT_CODE, "Today's discount has been used.");
    price = *discount;
  } else if (!IsSet(fields, "is_free")) {
    price = paid;
  }
  const int32_t draws = static_cast<int32_t>(NumberOf(row, "num").value_or(1) * Tries(fields));
  Dict answer = Draw(price, draws, chosen, static_cast<int32_t>(scout_id), type,
                     TextOf(row, "name"), nullptr);
  // The records below are made only after a successful draw, so a refusal for lack of items does
  // not use up the day's discount.
  if (TextOf(answer, "res_code") != "0") return answer;
  // Counts tries and not heroines: one try of a ten-heroine scout adds 1.
  _set_draws[set_id] += Tries(fields);
  // Storing the start of the day lets DiscountPrice compare for equality, and the discount becomes
  // available again once the clock enters another day.
  if (is_discount) _discount_days.emplace_back(set_id, LoginBonusDay::DayStart(_clock()));
  return answer;
}

// Lays the session's draws, boxes, last scout and discounts over the canned text. The canned
// answer itself is not changed, so the recorded counts are added afresh on each request and do not
// pile up.
Dict ScoutDraws::ScoutList(const Dict& canned) const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> lines = Split(TextOf(canned, "response_str"), '\n');
  // Line 0 the format, 1 the sets' states (blocks of records of "$" fields, the normal sets'
  // first: set, draws, open), 6 the discounts used.
  constexpr size_t kStates = 1, kDiscounts = 6;
  // The positions used below hold only for format "2"; another format is returned as it is.
  if (lines.empty() || lines[0] != "2") return canned;
  lines.resize(std::max(lines.size(), kDiscounts + 1));
  std::vector<std::string> blocks = Split(lines[kStates], '\t');
  std::vector<std::string> normal = Split(blocks[0], '\r');
  // A working copy: sets found among the canned records are struck off, and what remains has no
  // record yet.
  std::map<int64_t, int64_t> unlisted = _set_draws;
  for (std::string& record : normal) {
    std::vector<std::string> fields = Split(record, '$');
    const auto set = fields.size() > 1 ? NumberText::ParseInt64(fields[0]) : std::nullopt;
    const auto it = set ? unlisted.find(*set) : unlisted.end();
    if (it == unlisted.end()) continue;
    // The session's draws are added to the canned count: "12$5$1" with 2 new tries becomes
    // "12$7$1".
    fields[1] = std::to_string(NumberText::ParseInt64(fields[1]).value_or(0) + it->second);
    record = Join(fields, '$');
    unlisted.erase(it);
  }
  for (const auto& [set, draws] : unlisted) {
    // A box's draws are its own records' (remaining items), not counted here.
    if (FindRow(_masters.scouts, "set_id", std::to_string(set)))
      normal.push_back(std::to_string(set) + "$" + std::to_string(draws) + "$1");
  }
  blocks[0] = Join(normal, '\r');
  // Ensures that the third block exists before the box records are written to it.
  blocks.resize(std::max<size_t>(blocks.size(), 3));
  blocks[2] = BoxRecords();
  lines[kStates] = Join(blocks, '\t');
  // The screen opens on the last draw's scout.
  constexpr size_t kBackScout = 3;
  if (_last_scout_id) lines[kBackScout] = std::to_string(*_last_scout_id);
  std::vector<std::string> uses;
  const int64_t today = LoginBonusDay::DayStart(_clock());
  // Uses from earlier days are left out, as are sets that have no discount row.
  for (const auto& [set, day] : _discount_days) {
    const Dict* row = FindRow(_masters.discounts, "set_id", std::to_string(set));
    if (!row || day != today) continue;
    uses.push_back(TextOf(*row, "discount_id") + "\r1\r" + TimeText(_clock()));
  }
  lines[kDiscounts] = Join(uses, '\t');
  Dict answer = canned;
  answer.Set("response_str", Join(lines, '\n'));
  return answer;
}

// A single draw whose answer also says what became of the heroine. It passes Draw a list to fill,
// since the outcome is not otherwise available as plain values.
Dict ScoutDraws::HostedScout(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const Dict* row = FindRow(_masters.hosted, "set_id", TextOf(fields, "set_id"));
  if (!row) return Refused(NO_SCOUT_CODE, "That scout is not offered.");
  const int64_t limit = NumberOf(*row, "limit_count").value_or(0);
  // A limit of 0 means no limit. A used-up limit is reported with "res_code" 0 and its own "error"
  // field, unlike the refusals above.
  if (limit > 0 && _hosted_count >= limit) {
    return Dict{
        {"res_code", 0}, {"error", 1}, {"error_message", "No draws are left in this scout."}};
  }
  const Price price{NumberOf(*row, "need_item_id").value_or(0),
                    NumberOf(*row, "price").value_or(0)};
  std::vector<Drawn> drawn;
  Dict answer = Draw(price, 1, {}, static_cast<int32_t>(*NumberOf(*row, "set_id")), kHostedType,
                     "Heroine scout", &drawn);
  // Without a heroine the answer goes back as it is and the draw is not counted towards the limit.
  if (TextOf(answer, "res_code") != "0" || drawn.empty()) return answer;
  ++_hosted_count;
  const Drawn& heroine = drawn.front();
  answer.Set("error", 0);
  answer.Set("count", _hosted_count);
  // A new card is tested first. For a held one, going from rarity 3 to 4 is a rarity reached,
  // while staying at 3 is rank points.
  answer.Set("result", heroine.is_new                                 ? kHostedNew
                       : heroine.rarity_after > heroine.rarity_before ? kHostedRarityUp
                                                                      : kHostedRankUp);
  answer.Set("serif", heroine.is_new ? "Nice to meet you, coach!"
                                     : "You came for me again? Let's train hard!");
  // A packed look with pose 0 and costume 0: heroine 12 gives "120000". The product is computed in
  // 64 bits so that a large id does not overflow.
  answer.Set("get_chara_list", std::to_string(int64_t{heroine.chara_id} * 10000));
  return answer;
}

// The player picks the heroine here, so the id must be one from the heroine master before it is
// passed on as the only choice.
Dict ScoutDraws::FirstScout(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const auto chara_id = NumberOf(fields, "chara_id");
  if (!chara_id || std::find(_masters.heroines.begin(), _masters.heroines.end(), *chara_id) ==
                       _masters.heroines.end())
    return Refused(NO_SCOUT_CODE, "That heroine is not offered.");
  return Draw(Price{}, 1, {static_cast<int32_t>(*chara_id)},
              static_cast<int32_t>(NumberOf(fields, "scout_id").value_or(0)), kFirstType,
              "First scout", nullptr);
}

// The common end of the scouts: takes the price, gives the heroines, writes the log and builds the
// answer. The callers hold the mutex, which also guards the running draw count. An empty choice
// means that heroines come from that running order.
Dict ScoutDraws::Draw(const Price& price, int32_t draws, const std::vector<int32_t>& chosen,
                      int32_t scout_id, int32_t type, const std::string& name,
                      std::vector<Drawn>* drawn_out) {
  // Tested before the payment, so nothing is taken for a draw that cannot happen.
  if (_masters.heroines.empty() || !_cards || draws < 1)
    return Refused(NO_SCOUT_CODE, "The scout has no heroines to draw.");
  // Starts as an empty dict, which counts as paid. This lets a draw without a price or without an
  // account go on; only a failed TakePrice leaves it without a value.
  std::optional<Dict> keys = Dict{};
  if (_account && price.count > 0) keys = _account->TakePrice(price.item_id, price.count);
  if (!keys) return Refused(SHORT_CODE, "You do not hold enough to pay for the scout.");
  const int64_t now = _clock();
  const size_t pool = _masters.heroines.size();
  std::vector<Drawn> drawn;
  Dict cards;
  std::string list;
  for (int32_t i = 0; i < draws; ++i) {
    // The count carries on between requests and between kinds of scout, so a new request does not
    // start the order again.
    const int64_t n = _draw_count++;
    Drawn heroine;
    // If fewer heroines are chosen than drawn, the last one repeats. Otherwise the stride decides:
    // with ten heroines, draws 0, 1 and 2 take positions 0, 7 and 4.
    heroine.chara_id = !chosen.empty()
                           ? chosen[std::min(static_cast<size_t>(i), chosen.size() - 1)]
                           : _masters.heroines[static_cast<size_t>((n * kDrawStride) % pool)];
    // Adding 1 makes the draw numbered LUCKY_EVERY - 1 the first lucky one, and not the very first
    // draw.
    heroine.is_lucky = (n + 1) % LUCKY_EVERY == 0;
    const auto gain =
        _cards->GiveHeroine(heroine.chara_id, 0, 0, heroine.is_lucky ? LUCKY_RARITY : NEW_RARITY,
                            heroine.is_lucky ? 2 * RANK_POINTS : RANK_POINTS, now);
    // A heroine the store did not give appears neither in the result nor in the log, though her
    // draw number is used.
    if (!gain) continue;
    heroine.man_id = gain->man_id;
    heroine.is_new = gain->is_new;
    heroine.rarity_before = gain->rarity_before;
    heroine.rarity_after = gain->rarity_after;
    // Entries are merged by key, so a card changed twice in one request is sent once, in its
    // latest state.
    for (const auto& [key, entry] : gain->entry) cards.Set(key, entry);
    if (!list.empty()) list += ",";
    // The result list is JSON text inside a field of the answer, so it is put together by hand,
    // with all numbers as strings.
    list += "{\"type\":\"1\"," + Entry("id", heroine.chara_id) +
            ",\"pose\":\"0\",\"costume\":\"0\"," + "\"num\":\"1\"," +
            Entry("man_id", heroine.man_id) + "," + Entry("new", heroine.is_new) + "," +
            Entry("atari", heroine.is_lucky) + ",\"drop\":\"0\"}";
    drawn.push_back(heroine);
  }
  // A request that gave no heroine leaves the log and the screen's last scout alone.
  if (!drawn.empty()) {
    // The log names each heroine drawn with the rarity she was drawn at.
    std::string objects;
    for (const Drawn& heroine : drawn) {
      if (!objects.empty()) objects += "|";
      objects += "1," + std::to_string(heroine.chara_id) + "," +
                 std::to_string(heroine.is_lucky ? LUCKY_RARITY : NEW_RARITY);
    }
    // The newest action goes to the front; its fields are separated by carriage returns, and its
    // objects by "|".
    _log.insert(_log.begin(),
                std::to_string(scout_id) + "\r" + name + "\r" + objects + "\r" + TimeText(now));
    _last_scout_id = scout_id;
  }
  Dict production;
  // Always produces PRODUCTION_ENTRIES entries: the drawn heroines first, then others from the
  // pool without "is_get". With ten heroines and a draw count of 21, entry 4 is filled from
  // position (12 + 21) % 10 = 3. Heroines drawn beyond that number are left out of this list only.
  for (size_t i = 0; i < PRODUCTION_ENTRIES; ++i) {
    Dict entry{{"chara_id",
                std::to_string(i < drawn.size() ? drawn[i].chara_id
                                                : _masters.heroines[(i * 3 + _draw_count) % pool])},
               {"atari_flg", i < drawn.size() && drawn[i].is_lucky ? "1" : "0"},
               {"pose", "0"},
               {"costume", "0"}};
    if (i < drawn.size()) entry.Set("is_get", "1");
    production.Set(std::to_string(i), std::move(entry));
  }
  // The keys that came back from the payment form the base of the answer, so the client gets them
  // together with the result.
  Dict answer = std::move(*keys);
  answer.Set("res_code", 0);
  answer.Set("scout_result_data", Dict{{"scout_id", scout_id},
                                       {"type", type},
                                       {"num", static_cast<int32_t>(drawn.size())},
                                       {"name", name},
                                       {"text", ""},
                                       {"get_data_str", "[" + list + "]"},
                                       {"omake_data_str", "[]"}});
  answer.Set("chara_data", std::move(cards));
  answer.Set("draw_chara_data", std::move(production));
  // Moved out last, because the count and the entries above still read the list.
  if (drawn_out) *drawn_out = std::move(drawn);
  return answer;
}

// Puts this session's actions before the canned ones and cuts the whole to the length that the
// log's third line names.
Dict ScoutDraws::ScoutLog(const Dict& canned) const {
  std::lock_guard lock(_mutex);
  // Lines: not read, the actions (tab-separated), the number of actions the log keeps.
  std::vector<std::string> lines = Split(TextOf(canned, "response_data"), '\n');
  lines.resize(std::max<size_t>(lines.size(), 3));
  std::vector<std::string> actions = _log;
  for (std::string& action : Split(lines[1], '\t')) {
    if (!action.empty()) actions.push_back(std::move(action));
  }
  // Cutting from the end drops the oldest: 3 new and 19 canned actions with a limit of 20 lose the
  // last 2 canned ones. A limit that is missing, negative or not a number cuts nothing.
  if (const auto keeps = NumberText::ParseInt64(lines[2]);
      keeps && *keeps >= 0 && actions.size() > static_cast<size_t>(*keeps))
    actions.resize(static_cast<size_t>(*keeps));
  lines[1] = Join(actions, '\t');
  Dict answer = canned;
  answer.Set("response_data", Join(lines, '\n'));
  return answer;
}

// Loads the masters and canned lists, builds the shared ScoutDraws and ties the paths to it. The
// kit's account and card stores must be set before, because the object takes them at construction.
std::shared_ptr<ScoutDraws> InstallScoutRoutes(const RouteKit& kit) {
  ScoutDraws::Masters masters;
  for (auto [name, rows] :
       {std::pair{"scout_data_m", &masters.scouts}, std::pair{"box_data_m", &masters.boxes},
        std::pair{"aokawa_data_m", &masters.hosted},
        std::pair{"gacha_discount_data_m", &masters.discounts}}) {
    auto read = kit.Master(name);
    if (!read) return nullptr;
    *rows = std::move(*read);
  }
  const auto heroines = kit.Master("chara_data_m");
  if (!heroines) return nullptr;
  for (const auto& [key, row] : *heroines) {
    const auto id = row.IsDict() ? NumberOf(row.AsDict(), "chara_id") : std::nullopt;
    // A row without a "chara_id" is passed over. The order in which ids are added here is the
    // order that Prize and Draw step through.
    if (!id) continue;
    masters.heroines.push_back(static_cast<int32_t>(*id));
    masters.names[static_cast<int32_t>(*id)] = TextOf(row.AsDict(), "name");
  }
  const auto list = kit.Canned(ScoutDraws::LIST_ANSWER);
  // Skipped when the first list failed, so one check covers both.
  const auto older_list = list ? kit.Canned(ScoutDraws::OLDER_LIST_ANSWER) : std::nullopt;
  if (!older_list) return nullptr;
  auto draws =
      std::make_shared<ScoutDraws>(std::move(masters), *list, *older_list, kit.account, kit.cards);
  draws->SetClock(kit.clock);
  // Wraps a draw method as a route handler. The handler shares ownership of the object, so the
  // member pointer has something to act on for as long as the route exists.
  const auto route = [&](const char* path, Dict (ScoutDraws::*draw)(const Dict&)) {
    kit.Route(path, [draws, draw](const Dict& fields) { return ((*draws).*draw)(fields); });
  };
  // Each handler keeps its own canned answer, which is patched anew from the current state on each
  // request.
  kit.Route(ScoutDraws::LIST_PATH,
            [draws, canned = *list](const Dict&) { return draws->ScoutList(canned); });
  kit.Route(ScoutDraws::OLDER_LIST_PATH,
            [draws, canned = *older_list](const Dict&) { return draws->OlderList(canned); });
  // A web page and not a sealed answer, so it is served directly with its parameters taken from
  // the address.
  kit.server->Get(ScoutDraws::REMAIN_PAGE_PATH,
                  [draws](const httplib::Request& req, httplib::Response& res) {
                    // The parameters may hold a name more than once; the map keeps the first.
                    std::map<std::string, std::string> params(req.params.begin(), req.params.end());
                    if (const auto page = draws->RemainPage(params)) {
                      res.set_content(*page, "text/html; charset=utf-8");
                      return;
                    }
                    // The same reply for every failed check, so it does not tell which one failed.
                    res.status = 403;
                    res.set_content("This page is not yours to see.\n", "text/plain");
                  });
  const auto log = kit.Canned(ScoutDraws::LOG_ANSWER);
  if (!log) return nullptr;
  kit.Route(ScoutDraws::LOG_PATH,
            [draws, canned = *log](const Dict&) { return draws->ScoutLog(canned); });
  route(ScoutDraws::SCOUT_PATH, &ScoutDraws::Scout);
  route(ScoutDraws::BOX_PATH, &ScoutDraws::BoxScout);
  route(ScoutDraws::HOSTED_PATH, &ScoutDraws::HostedScout);
  route(ScoutDraws::FIRST_PATH, &ScoutDraws::FirstScout);
  route(ScoutDraws::BOX_RESET_PATH, &ScoutDraws::ResetBox);
  return draws;
}

}  // namespace devserver
