// The stand-in's character boards over the account, its cards and its present box.

#include "tools/devserver/board/Board.h"

#include <algorithm>
#include <cstdio>

#include "engine/io/Files.h"
#include "foundation/record/NumberText.h"
#include "net/cipher/TextUtil.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/MasterTime.h"
#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/CardGrowth.h"
#include "tools/devserver/routes/CardRecord.h"
#include "tools/devserver/routes/CharaRoutes.h"
#include "tools/devserver/routes/PresentRoutes.h"

namespace devserver {
namespace {

// Reward kinds a board node gives: a scenario, a heroine item, a board parameter (stamina).
constexpr int64_t kScenarioReward = 6;
constexpr int64_t kHeroineItemReward = 7;
constexpr int64_t kBoardParamReward = 8;
// An index into the list of texts that make up a card, as Release uses it.
constexpr size_t kBoardStamina = 23;
// The item category whose items AddPoints turns into board points.
constexpr int64_t kFavorItemCategory = 8;
// The flags of a flag block, and its hexadecimal digits.
constexpr int32_t kBlockFlags = 128;
// Each digit holds four flags, so 32 digits make up the 128 of a block.
constexpr size_t kBlockDigits = 32;

std::string Without(std::string text, char drop) {
  text.erase(std::remove(text.begin(), text.end(), drop), text.end());
  return text;
}

// A reward list's entries without the empty pieces its marks leave ("|2,1,0||3,0,5|").
std::string Rewards(std::string_view text) {
  std::vector<std::string> entries;
  for (const std::string& entry : Split(text, '|'))
    if (!entry.empty()) entries.push_back(entry);
  return Join(entries, '|');
}

// Nothing when the text does not parse, so each caller decides between a default, a skip and a
// refusal.
std::optional<int64_t> Number(std::string_view text) {
  return NumberText::ParseInt64(text);
}

// The released flags as the board record writes them: one block of 32 hexadecimal digits per
// 128 flags, flag n at bit n mod 4 of digit 31 - n / 4, the blocks joined by ",".
std::string FlagBlocks(const std::set<int32_t>& flags) {
  // Flag 5 sets bit 1 of digit 30, so the block ends in "20"; flag 130 is flag 2 of block 1 and
  // sets its last digit to "4". An empty set leaves no block at all.
  std::vector<std::string> blocks;
  for (int32_t flag : flags) {
    // A negative flag would turn into a huge block index in the cast below.
    if (flag < 0) continue;
    const size_t block = static_cast<size_t>(flag / kBlockFlags);
    // Blocks skipped over are filled with zeros, so a block's place in the text still tells its
    // number.
    if (blocks.size() <= block) blocks.resize(block + 1, std::string(kBlockDigits, '0'));
    const int32_t in_block = flag % kBlockFlags;
    char& digit = blocks[block][kBlockDigits - 1 - static_cast<size_t>(in_block / 4)];
    // Reads the digit back, adds the bit and writes it in lower case, the only case ReadFlagBlocks
    // knows for letters.
    const int value = (digit <= '9' ? digit - '0' : digit - 'a' + 10) | (1 << (in_block % 4));
    digit = static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10);
  }
  return Join(blocks, ',');
}

// The reverse of FlagBlocks. Digits are counted from the end of each block, so a short block reads
// as if it had leading zeros: "3" gives flags 0 and 1.
std::set<int32_t> ReadFlagBlocks(std::string_view text) {
  std::set<int32_t> flags;
  const auto blocks = Split(text, ',');
  for (size_t block = 0; block < blocks.size(); ++block) {
    const std::string& digits = blocks[block];
    // Digits beyond the 32nd are ignored, since their flags would run into the numbers of the next
    // block.
    for (size_t at = 0; at < digits.size() && at < kBlockDigits; ++at) {
      const char c = digits[digits.size() - 1 - at];
      // Any other character, a capital letter included, counts as 0 and sets no flag.
      const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 0;
      for (int bit = 0; bit < 4; ++bit)
        if (value >> bit & 1)
          flags.insert(static_cast<int32_t>(block) * kBlockFlags + static_cast<int32_t>(at) * 4 +
                       bit);
    }
  }
  return flags;
}

// The condition flags of the unlock record (field 1: "block,digits|...").
bool HasConditionFlag(std::string_view record, int32_t flag) {
  const auto fields = Split(record, '\t');
  if (fields.size() < 2) return false;
  for (const std::string& piece : Split(fields[1], '|')) {
    const auto parts = Split(piece, ',');
    // Unlike in FlagBlocks, the block's number is written out, so blocks may be left out or stand
    // in any order. Flag 300 is looked up in block 2 as 300 - 256 = 44; in another block the
    // difference falls outside 0 to 127 and matches nothing.
    const auto block = parts.size() == 2 ? Number(parts[0]) : std::nullopt;
    if (block && ReadFlagBlocks(parts[1]).count(flag - static_cast<int32_t>(*block) * kBlockFlags))
      return true;
  }
  return false;
}

}  // namespace

// Each line is a node of six fields parted by ":": id, root mark, need, rewards, children,
// conditions. One line with too few fields or no id makes the whole graph unreadable. Empty lines
// are skipped and do not count in the line numbers by which children are named.
std::optional<Board::Graph> Board::ReadGraph(std::string_view text) {
  Graph graph;
  std::vector<std::pair<int32_t, std::vector<int32_t>>> children;
  std::vector<int32_t> order;
  for (const std::string& line : Split(text, '\n')) {
    if (line.empty()) continue;
    const auto fields = Split(line, ':');
    const auto id = Number(fields[0]);
    if (fields.size() < 6 || !id) return std::nullopt;
    Node node;
    node.id = static_cast<int32_t>(*id);
    // Only the first number counts as the points needed: "|120,0|" gives 120.
    const std::string need = Without(fields[2], '|');
    if (!need.empty()) node.need = Number(Split(need, ',')[0]).value_or(0);
    node.rewards = Rewards(fields[3]);
    for (const std::string& condition : Split(Without(fields[5], '|'), ','))
      if (const auto flag = Number(condition))
        node.conditions.push_back(static_cast<int32_t>(*flag));
    const bool is_root = Number(fields[1]).value_or(0) != 0;
    // A root with nothing to give and nothing to wait for is open from the start. Release refuses
    // to release it, but accepts it as the parent of other nodes.
    node.is_open = is_root && node.rewards.empty() && node.conditions.empty();
    std::vector<int32_t> child_lines;
    std::string list = fields[4];
    for (size_t at; (at = list.find("||")) != std::string::npos;) list.replace(at, 2, "\n");
    for (const std::string& child : Split(Without(list, '|'), '\n'))
      if (const auto index = Number(Split(child, ',')[0]))
        child_lines.push_back(static_cast<int32_t>(*index));
    // Parents are set after the loop, because a child may stand on a line not read yet.
    children.emplace_back(node.id, std::move(child_lines));
    order.push_back(node.id);
    graph[node.id] = std::move(node);
  }
  // Children are named by their line; a child's parent is the node naming it.
  for (const auto& [parent, lines] : children)
    for (int32_t line : lines)
      if (line >= 0 && static_cast<size_t>(line) < order.size())
        graph[order[static_cast<size_t>(line)]].parent = parent;
  return graph;
}

Board::Board(const Dict& data, const Dict& list, Dict headers, Dict items, Dict costs,
             std::string graph_dir, std::string response_password, const RouteKit& kit)
    : _headers(std::move(headers)),
      _items(std::move(items)),
      _costs(std::move(costs)),
      _graph_dir(std::move(graph_dir)),
      _response_password(std::move(response_password)),
      _account(kit.account),
      _cards(kit.cards),
      _presents(kit.presents),
      _clock(kit.clock) {
  const Dict& sets = DictOf(data.Find("udres"));
  // Kept as the text it came in; the methods here only read it, for the conditions of a node and
  // to send it back.
  _flags = TextOf(sets, std::to_string(FLAGS_SET));
  // The points are in the second field as "id,amount|id,amount", the layout PointsLocked writes.
  // Pieces that do not read are skipped.
  const auto points = Split(TextOf(sets, std::to_string(POINTS_SET)), '\t');
  if (points.size() > 1)
    for (const std::string& piece : Split(points[1], '|')) {
      const auto parts = Split(piece, ',');
      const auto id = Number(parts[0]);
      const auto amount = parts.size() == 2 ? Number(parts[1]) : std::nullopt;
      if (id && amount) _points[*id] = *amount;
    }
  // Field 1 is the time until which the list holds, field 2 its rows: heroine, board, a value
  // passed through unchanged, special items got, nodes released. Rows with fewer than five values
  // are left out.
  const auto rows = Split(TextOf(DictOf(list.Find("udres")), std::to_string(LIST_SET)), '\t');
  if (rows.size() > 1) _list_valid = Number(rows[1]).value_or(0);
  if (rows.size() > 2)
    for (const std::string& piece : Split(rows[2], '|')) {
      const auto parts = Split(piece, ',');
      if (parts.size() < 5) continue;
      _list_rows.push_back({Number(parts[0]).value_or(0), Number(parts[1]).value_or(0),
                            Number(parts[2]).value_or(0), Number(parts[3]).value_or(0),
                            Number(parts[4]).value_or(0)});
    }
  // Only the items got are carried over. A row gives the number of released nodes but not which
  // ones, so the released set stays empty and ListText falls back to the row's number.
  for (const auto& row : _list_rows)
    _records[{static_cast<int32_t>(row[0]), static_cast<int32_t>(row[1])}].items_got = row[3];
  // The canned board record: the released nodes and the charges the server holds of the board
  // that answer is for (the sample's first board).
  const auto record = Split(TextOf(data, "board_data"), '\t');
  // The record does not name its board, so without a list row there is nothing to attach it to.
  // Its fields are those RecordText writes; the scenarios are not read, as RecordText derives them
  // from the released nodes.
  if (record.size() >= 5 && !_list_rows.empty()) {
    Record& kept = _records[{static_cast<int32_t>(_list_rows.front()[0]),
                             static_cast<int32_t>(_list_rows.front()[1])}];
    kept.released = ReadFlagBlocks(record[1]);
    for (const std::string& piece : Split(record[4], '|')) {
      const auto parts = Split(piece, ',');
      const auto node = Number(parts[0]);
      const auto charge = parts.size() == 2 ? Number(parts[1]) : std::nullopt;
      if (node && charge) kept.charges[static_cast<int32_t>(*node)] = *charge;
    }
  }
}

// Searches by the two columns, not by the key of the master's rows. The pointer leads into
// _headers, so it is good only as long as that stays unchanged.
const Dict* Board::Header(int32_t chara_id, int32_t board) const {
  for (const auto& [key, row] : _headers) {
    const Dict& header = DictOf(&row);
    if (NumberOf(header, "chara_id") == chara_id && NumberOf(header, "board_number") == board)
      return &header;
  }
  return nullptr;
}

// Reads a board's graph when it is first asked for: heroine 12, board 3 comes from
// "/0012_3.graphdat" below the graph directory, encrypted with the response password.
const Board::Graph* Board::GraphOf(const Key& key) {
  auto found = _graphs.find(key);
  if (found == _graphs.end()) {
    char name[64];
    std::snprintf(name, sizeof name, "/%04d_%d.graphdat", key.first, key.second);
    std::string why;
    std::optional<Graph> graph;
    if (const auto text = engine::Files::ReadText(_graph_dir + name, &why)) {
      int failure = 0;
      const std::string plain = TextUtil::DecryptText(*text, _response_password, failure);
      if (failure == 0) graph = ReadGraph(plain);
    }
    if (!graph) std::printf("pitch_devserver: the board graph %s does not read\n", name);
    // A failed read is stored as well, as an empty entry, so the file is not tried again and the
    // message is printed once per board.
    found = _graphs.emplace(key, std::move(graph)).first;
  }
  return found->second ? &*found->second : nullptr;
}

bool Board::IsExpired(int32_t chara_id, int32_t board) const {
  const Dict* header = Header(chara_id, board);
  const auto end = header ? ReadTime(TextOf(*header, "end_date")) : std::nullopt;
  // A board with no header, or whose end date does not read, never expires. At the end second
  // itself it is still open.
  return end && *end < _clock();
}

int64_t Board::PointId(const Key& key) const {
  const Dict* header = Header(key.first, key.second);
  // Boards without a header share point id 0.
  return header ? NumberOf(*header, "point_id").value_or(0) : 0;
}

// Moves points onto nodes without releasing them. The text holds a piece for each board,
// "|12,3,7:50,8:20||12,4,2:10|": heroine, board, then node:charge pairs. It returns false at the
// first piece that does not read, and charges taken before that stay. The callers hold _mutex.
bool Board::Charge(std::string_view charge_info, const Key& skip_board, int32_t skip_node) {
  // Line breaks are removed first because the next step uses them as the mark between boards.
  std::string text = Without(std::string(charge_info), '\n');
  for (size_t at; (at = text.find("||")) != std::string::npos;) text.replace(at, 2, "\n");
  for (const std::string& piece : Split(Without(text, '|'), '\n')) {
    if (piece.empty()) continue;
    const auto parts = Split(piece, ',');
    const auto chara_id = Number(parts[0]);
    const auto board = parts.size() > 1 ? Number(parts[1]) : std::nullopt;
    if (!chara_id || !board) return false;
    const Key key{static_cast<int32_t>(*chara_id), static_cast<int32_t>(*board)};
    const Graph* graph = GraphOf(key);
    // A board that has expired or has no readable graph is skipped and not treated as an error, so
    // the charges for the other boards still count.
    if (!graph || IsExpired(key.first, key.second)) continue;
    Record& record = _records[key];
    int64_t& points = _points[PointId(key)];
    for (size_t i = 2; i < parts.size(); ++i) {
      const auto entry = Split(parts[i], ':');
      const auto node_id = Number(entry[0]);
      const auto charge = entry.size() == 2 ? Number(entry[1]) : std::nullopt;
      if (!node_id || !charge || *charge < 0) return false;
      const auto node = graph->find(static_cast<int32_t>(*node_id));
      // Passes over the node that is being released by the same request, nodes the graph does not
      // know and nodes already released.
      if ((key == skip_board && *node_id == skip_node) || node == graph->end() ||
          record.released.count(node->first))
        continue;
      int64_t& held = record.charges[node->first];
      // Takes no more than was asked, than the node still lacks and than there are points. With 50
      // asked, 100 of 120 held and 15 points left, it takes 15. The max below keeps a node holding
      // more than its need from giving points back.
      const int64_t taken = std::min({*charge, node->second.need - held, points});
      held += std::max<int64_t>(0, taken);
      points -= std::max<int64_t>(0, taken);
    }
  }
  return true;
}

// Builds the five fields the constructor reads: a leading "1", the released flags, the items got,
// the scenarios and the charges. Asking for a board not seen yet creates an empty record, which
// ListText then leaves out.
std::string Board::RecordText(const Key& key) {
  Record& record = _records[key];
  std::vector<std::string> charges, scenarios;
  for (const auto& [node, charge] : record.charges)
    if (charge > 0) charges.push_back(std::to_string(node) + "," + std::to_string(charge));
  if (const Graph* graph = GraphOf(key)) {
    for (int32_t released : record.released) {
      const auto node = graph->find(released);
      if (node == graph->end()) continue;
      for (const std::string& entry : Split(node->second.rewards, '|')) {
        const auto reward = Split(entry, ',');
        // A released reward "6,123,1" is written as "123,0".
        if (reward.size() >= 2 && Number(reward[0]) == kScenarioReward)
          scenarios.push_back(reward[1] + ",0");
      }
    }
  }
  return "1\t" + FlagBlocks(record.released) + "\t" + std::to_string(record.items_got) + "\t" +
         Join(scenarios, '|') + "\t" + Join(charges, '|');
}

// Takes no lock, because Answer calls it while the board method holds _mutex; PointsText is the
// way in from outside. 150 points under id 3 give "1\t3,150".
std::string Board::PointsLocked() const {
  std::vector<std::string> pieces;
  for (const auto& [id, amount] : _points)
    pieces.push_back(std::to_string(id) + "," + std::to_string(amount));
  return "1\t" + Join(pieces, '|');
}

Value Board::PointsText() const {
  std::lock_guard lock(_mutex);
  return Value(PointsLocked());
}

Value Board::FlagsText() const {
  std::lock_guard lock(_mutex);
  return Value(_flags);
}

Value Board::ListText() const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> rows;
  for (const auto& row : _list_rows) {
    const Key key{static_cast<int32_t>(row[0]), static_cast<int32_t>(row[1])};
    const auto record = _records.find(key);
    // Until a node is known to be released here, the count from the canned row stands.
    const bool kept = record != _records.end() && !record->second.released.empty();
    const int64_t released = kept ? static_cast<int64_t>(record->second.released.size()) : row[4];
    const int64_t got = record != _records.end() ? record->second.items_got : row[3];
    rows.push_back(std::to_string(row[0]) + "," + std::to_string(row[1]) + "," +
                   std::to_string(row[2]) + "," + std::to_string(got) + "," +
                   std::to_string(released));
  }
  // A board first played on here gets its row, as it would from a server.
  for (const auto& [key, record] : _records) {
    const bool listed = std::any_of(_list_rows.begin(), _list_rows.end(), [&key](const auto& row) {
      return row[0] == key.first && row[1] == key.second;
    });
    // Charging or just asking for a board also creates a record; it earns a row only once a node
    // is released or an item was got.
    if (listed || (record.released.empty() && record.items_got == 0)) continue;
    rows.push_back(std::to_string(key.first) + "," + std::to_string(key.second) + ",0," +
                   std::to_string(record.items_got) + "," + std::to_string(record.released.size()));
  }
  // The rows hold as long as the stand-in runs: its record changes come with its answers.
  return Value("1\t" + std::to_string(std::max(_list_valid, ToCompact(_clock()) + kDaySeconds)) +
               "\t" + Join(rows, '|'));
}

// To be called with _mutex held and after the changes, as it writes the points and the record as
// they are at that moment.
Dict Board::Answer(const Key& key, bool with_record) {
  Dict answer = _account->SystemKeys();
  answer.Set("res_code", 0);
  answer.Set("is_expired", IsExpired(key.first, key.second) ? 1 : 0);
  if (with_record) answer.Set("board_data", RecordText(key));
  answer.Set("udres", Dict{{std::to_string(FLAGS_SET), _flags},
                           {std::to_string(POINTS_SET), PointsLocked()}});
  return answer;
}

Dict Board::Data(const Dict& fields) {
  const Key key{static_cast<int32_t>(NumberOf(fields, "chara_id").value_or(0)),
                static_cast<int32_t>(NumberOf(fields, "board_number").value_or(0))};
  std::lock_guard lock(_mutex);
  // The key {-1, -1} with node -1 stands for no node to skip. The charges are booked before the
  // answer is made, so the record sent back already holds them.
  if (!Charge(TextOf(fields, "charge_info"), {-1, -1}, -1))
    return Refused(REFUSED_CODE, "The charges do not read.");
  return Answer(key, true);
}

// Checks everything first, then gives the rewards, pays the points, marks the node and last books
// the other charges of the request. On an expired board it changes nothing and sends the current
// record, with is_expired set.
Dict Board::Release(const Dict& fields) {
  const Key key{static_cast<int32_t>(NumberOf(fields, "chara_id").value_or(0)),
                static_cast<int32_t>(NumberOf(fields, "board_number").value_or(0))};
  const auto node_id = static_cast<int32_t>(NumberOf(fields, "node_id").value_or(-1));
  std::lock_guard lock(_mutex);
  if (IsExpired(key.first, key.second)) return Answer(key, true);
  const Graph* graph = GraphOf(key);
  if (!graph || !graph->count(node_id)) return Refused(REFUSED_CODE, "There is no such node.");
  const auto node = graph->find(node_id);
  Record& record = _records[key];
  const auto parent = graph->find(node->second.parent);
  // A node that no other node names as its child has a negative parent and needs no release before
  // it.
  const bool parent_released =
      node->second.parent < 0 ||
      (parent != graph->end() && (parent->second.is_open || record.released.count(parent->first)));
  // All of the node's conditions have to be set in the unlock record; a node without conditions
  // passes.
  bool conditions_met = true;
  for (int32_t flag : node->second.conditions) conditions_met &= HasConditionFlag(_flags, flag);
  // Refusing a node that is already released keeps its rewards from being given twice.
  if (node->second.is_open || record.released.count(node_id) || !parent_released || !conditions_met)
    return Refused(REFUSED_CODE, "This node cannot be released.");
  int64_t& points = _points[PointId(key)];
  // Looks with count first, so that reading the charge does not leave an empty entry behind.
  const int64_t held = record.charges.count(node_id) ? record.charges[node_id] : 0;
  // Points charged earlier count towards the price: with a need of 120 and 100 held, 20 are owed.
  const int64_t owed = std::max<int64_t>(0, node->second.need - held);
  // This is the last refusal, and it comes before the first reward is given.
  if (points < owed) return Refused(REFUSED_CODE, "Not enough board points to release the node.");
  // Its rewards: the board parameter to the heroine's card, the rest to the present box.
  const auto rewards = node->second.rewards.empty()
                           ? std::optional<std::vector<PresentBox::Object>>(std::in_place)
                           : PresentBox::ReadObjects(node->second.rewards);
  bool sent = false;
  Dict changed;
  for (const auto& reward : rewards.value_or(std::vector<PresentBox::Object>{})) {
    if (reward[0] == kBoardParamReward) {
      // The stamina goes to the first card found for the heroine; without a card this reward falls
      // away.
      if (const auto man_id = _cards->FirstCardOf(key.first))
        for (const auto& [name, value] : DictOf(
                 _cards
                     ->ChangeAnswer(*man_id,
                                    [&](std::vector<std::string>&items, const CharaStore::Growth&) {
                                      items[kBoardStamina] = std::to_string(
                                          NumberText::ParseInt64(items[kBoardStamina]).value_or(0) +
                                          reward[2]);
                                      // An empty result lets the change through; a text would
                                      // refuse it, as in AddPoints.
                                      return std::optional<std::string>();
                                    })
                     .Find("user_chara")))
          changed.Set(name, value);
    } else if (reward[0] == kScenarioReward) {
      // A scenario is told by the board record.
    } else if (_presents) {
      // A heroine item names its heroine by her packed look.
      const bool is_heroine_item = reward[0] == kHeroineItemReward;
      // For heroine 12 the packed look is 120000; the other kinds pass on the fourth value of the
      // reward.
      _presents->Add(reward[0], reward[1], reward[2],
                     is_heroine_item ? int64_t{key.first} * 10000 : reward[3], REWARD_MESSAGE);
      // Only the board's own special item raises the count shown in the record and the list.
      if (is_heroine_item && SpecialItem(key) == std::to_string(reward[1]))
        record.items_got += reward[2];
      sent = true;
    }
  }
  // Paid before Charge runs below, so the other nodes can draw only on what is left.
  points -= owed;
  // The charge is used up by the release, and the record lists charges only for nodes that still
  // wait.
  record.charges.erase(node_id);
  record.released.insert(node_id);
  // The release has been carried out by now, so charges that do not read are only reported and do
  // not turn the answer into a refusal.
  if (!Charge(TextOf(fields, "charge_info"), key, node_id))
    std::printf("pitch_devserver: a release's other charges do not read\n");
  Dict answer = Answer(key, true);
  answer.Set("is_send_present", sent ? 1 : 0);
  if (!changed.empty()) {
    answer.Set("req_update_chara", 1);
    answer.Set("user_chara", std::move(changed));
  }
  return answer;
}

// Turns a heroine's trust or trust items into board points, then books the charges of the same
// request, which can already use the new points. An empty conversion text is allowed and leaves
// just the charges.
Dict Board::AddPoints(const Dict& fields) {
  const Key key{static_cast<int32_t>(NumberOf(fields, "chara_id").value_or(0)),
                static_cast<int32_t>(NumberOf(fields, "board_number").value_or(0))};
  std::lock_guard lock(_mutex);
  if (IsExpired(key.first, key.second)) return Answer(key, false);
  // The field that is present picks the source. Both hold "id,amount", the id being a heroine in
  // the first and an item in the second.
  const bool by_favor = fields.Contains("chara_favor_str");
  const std::string text =
      Without(TextOf(fields, by_favor ? "chara_favor_str" : "item_favor_str"), '|');
  Dict answer;
  if (!text.empty()) {
    const auto parts = Split(text, ',');
    const auto id = Number(parts[0]);
    const auto amount = parts.size() == 2 ? Number(parts[1]) : std::nullopt;
    if (!id || !amount || *amount < 1)
      return Refused(REFUSED_CODE, "The conversion does not read.");
    int64_t points = *amount;
    Dict changed;
    if (by_favor) {
      const auto man_id = _cards->FirstCardOf(static_cast<int32_t>(*id));
      if (!man_id) return Refused(REFUSED_CODE, "You have no such player.");
      const Dict card = _cards->ChangeAnswer(
          *man_id,
          [amount = *amount](std::vector<std::string>& items,
                             const CharaStore::Growth&) -> std::optional<std::string> {
            // Conversion must leave the card at least FAVOR_RESERVE of its base trust. The
            // returned text makes ChangeAnswer refuse.
            if (card::BaseFavor(items) - amount < FAVOR_RESERVE)
              return "Too little trust to convert.";
            return card::AddFavor(items, -amount);
          });
      // The card store's refusal is passed on as it is, before any points are added.
      if (TextOf(card, "res_code") != "0") return card;
      changed = DictOf(card.Find("user_chara"));
    } else {
      const Dict& item = DictOf(_items.Find(std::to_string(*id)));
      // Checked before SpendItem, so an item of the wrong kind is not used up.
      if (NumberOf(item, "item_category") != kFavorItemCategory)
        return Refused(REFUSED_CODE, "That item holds no trust.");
      if (!_account->SpendItem(std::to_string(*id), *amount))
        return Refused(REFUSED_CODE, "You do not hold enough of that item.");
      // Trust converts one to one, items by their effect: three items with effect 10 give 30
      // points.
      points = *amount * NumberOf(item, "effect").value_or(0);
    }
    _points[PointId(key)] += points;
    if (!changed.empty()) {
      answer.Set("req_update_chara", 1);
      answer.Set("user_chara", std::move(changed));
    }
  }
  if (!Charge(TextOf(fields, "charge_info"), {-1, -1}, -1))
    return Refused(REFUSED_CODE, "The charges do not read.");
  // Made after the charges so that it shows the points left; the card changes collected above are
  // then laid over it.
  Dict full = Answer(key, false);
  for (const auto& [name, value] : answer) full.Set(name, value);
  return full;
}

// Returned as text because requests and the account name items that way. A missing id or one below
// 1 means the board has no special item.
std::optional<std::string> Board::SpecialItem(const Key& key) const {
  const Dict* header = Header(key.first, key.second);
  const auto item = header ? NumberOf(*header, "special_item_id") : std::nullopt;
  return item && *item > 0 ? std::optional<std::string>(std::to_string(*item)) : std::nullopt;
}

Dict Board::UseSpecialItem(const Dict& fields) {
  const Key key{static_cast<int32_t>(NumberOf(fields, "chara_id").value_or(0)),
                static_cast<int32_t>(NumberOf(fields, "board_number").value_or(0))};
  const std::string item = TextOf(fields, "item_id");
  const int64_t uses = NumberOf(fields, "num").value_or(0);
  const auto man_id = static_cast<int32_t>(NumberOf(fields, "man_id").value_or(-1));
  std::lock_guard lock(_mutex);
  if (IsExpired(key.first, key.second)) return Answer(key, true);
  // The client names the item, and it has to match the one in the board's header.
  if (!SpecialItem(key) || SpecialItem(key) != item)
    return Refused(REFUSED_CODE, "That is not this board's special item.");
  const auto card = _cards->Card(man_id, _clock());
  // The chosen card must belong to the heroine of this board, as the items are counted and taken
  // under her id.
  if (!card || card->chara_id != key.first)
    return Refused(REFUSED_CODE, "You have no such player.");
  if (uses < 1 || _account->HeroineItemCount(key.first, item) < uses)
    return Refused(REFUSED_CODE, "The heroine holds too few of the special item.");
  // Each use costs the gold of the rarity it starts from.
  int64_t gold = 0;
  // Two uses on a card of rarity 3 add up the costs for 3 and 4. A missing cost row refuses the
  // whole request before anything is spent.
  for (int64_t use = 0; use < uses; ++use) {
    const Dict* cost = FindRow(_costs, "rarity", std::to_string(card->rarity + use));
    if (!cost) return Refused(REFUSED_CODE, "The player's rarity cannot take the special item.");
    gold += NumberOf(*cost, "cost").value_or(0);
  }
  Dict changed =
      _cards->ChangeAnswer(man_id,
                           [&](std::vector<std::string>& items,
                               const CharaStore::Growth& growth) -> std::optional<std::string> {
                             // The gold is taken only after every raise has succeeded, so a
                             // refused raise costs nothing.
                             for (int64_t use = 0; use < uses; ++use)
                               if (auto why = card::RaiseRarity(items, growth)) return why;
                             if (!_account->TakePrice(AccountStore::kGoldItem, gold))
                               return "Not enough gold for the special item.";
                             return std::nullopt;
                           });
  if (TextOf(changed, "res_code") != "0") return changed;
  // The items go last, once the raise and the payment are certain; the count was checked above
  // under the same lock.
  _account->TakeHeroineItem(key.first, item, uses);
  if (!Charge(TextOf(fields, "charge_info"), {-1, -1}, -1))
    std::printf("pitch_devserver: a special item's charges do not read\n");
  Dict answer = Answer(key, true);
  // Only the card keys are copied, so the board answer keeps its own res_code and system keys.
  for (const char* name : {"req_update_chara", "user_chara"})
    if (const Value* value = changed.Find(name)) answer.Set(name, *value);
  return answer;
}

// Swaps all special items the heroine holds for the board's second item, one for one, once her
// card can rise no further.
Dict Board::ConvertSpecialItems(const Dict& fields) {
  const Key key{static_cast<int32_t>(NumberOf(fields, "chara_id").value_or(0)),
                static_cast<int32_t>(NumberOf(fields, "board_number").value_or(0))};
  const std::string item = TextOf(fields, "item_id");
  std::lock_guard lock(_mutex);
  if (IsExpired(key.first, key.second)) return Answer(key, true);
  const Dict* header = Header(key.first, key.second);
  const auto second = header ? NumberOf(*header, "special_item_id_2") : std::nullopt;
  // Both items have to be set in the header: one to take and one to give.
  if (!SpecialItem(key) || SpecialItem(key) != item || !second || *second < 1)
    return Refused(REFUSED_CODE, "That is not this board's special item.");
  const auto man_id = _cards->FirstCardOf(key.first);
  const auto card = man_id ? _cards->Card(*man_id, _clock()) : std::nullopt;
  // Below the top rarity the items can still raise the card through UseSpecialItem.
  if (!card || card->rarity < CharaStore::TOP_RARITY)
    return Refused(REFUSED_CODE, "Only a player of the top rarity converts her special items.");
  const int64_t held = _account->HeroineItemCount(key.first, item);
  if (held < 1 || !_account->TakeHeroineItem(key.first, item, held))
    return Refused(REFUSED_CODE, "The heroine holds none of the special item.");
  // Given only after the items were taken: five held of an item whose second is 77 give "2,77,5".
  _account->Give("2," + std::to_string(*second) + "," + std::to_string(held));
  if (!Charge(TextOf(fields, "charge_info"), {-1, -1}, -1))
    std::printf("pitch_devserver: a conversion's charges do not read\n");
  return Answer(key, true);
}

// Holds no lock of its own, because each of the three text methods takes _mutex itself.
Dict Board::List(const Dict&) {
  Dict answer = _account->SystemKeys();
  answer.Set("res_code", 0);
  answer.Set("udres", Dict{{std::to_string(FLAGS_SET), FlagsText()},
                           {std::to_string(POINTS_SET), PointsText()},
                           {std::to_string(LIST_SET), ListText()}});
  return answer;
}

// Each resource is read only if the one before it was found, so the single check of costs covers
// all five. A null result makes InstallStandIn fail.
std::shared_ptr<Board> InstallBoardRoutes(const RouteKit& kit) {
  const auto data = kit.Canned(Board::DATA_ANSWER);
  const auto list = data ? kit.Canned(Board::LIST_ANSWER) : std::nullopt;
  auto headers = list ? kit.Master("lmboard_header3_data_m") : std::nullopt;
  auto items = headers ? kit.Master("item_data_m") : std::nullopt;
  auto costs = items ? kit.Master("snova_cost_data_m") : std::nullopt;
  if (!costs) return nullptr;
  auto board = std::make_shared<Board>(*data, *list, std::move(*headers), std::move(*items),
                                       std::move(*costs), kit.data_dir + "/files/lumenboard",
                                       kit.response_password, kit);
  // Every route holds a share of the board, so it lives as long as the routes do, even if the
  // returned pointer is dropped.
  kit.Route(Board::DATA_PATH, [board](const Dict& fields) { return board->Data(fields); });
  kit.Route(Board::RELEASE_PATH, [board](const Dict& fields) { return board->Release(fields); });
  kit.Route(Board::ADD_POINT_PATH,
            [board](const Dict& fields) { return board->AddPoints(fields); });
  kit.Route(Board::LIST_PATH, [board](const Dict& fields) { return board->List(fields); });
  kit.Route(Board::USE_ITEM_PATH,
            [board](const Dict& fields) { return board->UseSpecialItem(fields); });
  kit.Route(Board::CONVERT_ITEM_PATH,
            [board](const Dict& fields) { return board->ConvertSpecialItems(fields); });
  // The texts are made at each request, so answers of other routes that carry these sets show the
  // board's current state.
  kit.sets->Provide(Board::FLAGS_SET, [board] { return board->FlagsText(); });
  kit.sets->Provide(Board::POINTS_SET, [board] { return board->PointsText(); });
  kit.sets->Provide(Board::LIST_SET, [board] { return board->ListText(); });
  return board;
}

}  // namespace devserver
