#pragma once

// The stand-in server's character boards: the board points of each point kind (per-user data
// set 12, seeded from the canned board answer), the unlock flags (set 11, as canned), the list
// rows (set 13) and each board's record ("board_data": the released nodes, the charges the server
// holds), read with the board's graph ("files/lumenboard/CCCC_B.graphdat": each node's id, need,
// rewards, children and unlock conditions) and header ("lmboard_header3_data_m").
//
// Every board request's "charge_info" ("|heroine,board,node:charge,...|...") charges the points
// into the nodes named, at most to each node's need and only as far as the points go;
// "web/lumenboard/exe_node_release.php" ("chara_id", "board_number", "node_id") releases a node
// whose parent is released and whose conditions are set, taking the points it still needs, and
// sends its rewards to the present box ("is_send_present" 1; a board parameter goes to the
// heroine's card; a heroine item, which the box gives to the heroine herself, counts as got on
// the board when it is the board's special item); "web/lumenboard/exe_add_lumenpoint.php" also
// converts trust ("chara_favor_str" "|heroine,amount|", keeping 500 on the card) or trust items
// ("item_favor_str" "|item,count|", their "effect" each) into points. The board's special item
// ("exe_use_special_item.php": "item_id", "man_id", "num") lifts the heroine's card a rarity a
// use, from rarity 7 to the top, for the gold "snova_cost_data_m" asks at each rarity;
// "exe_cnv_special_item.php" turns every special item the heroine holds into as many of the
// header's second item for the account, once her card is of the top rarity. A board whose end has
// passed answers "is_expired" 1 and takes nothing; a node that cannot be released, a conversion
// the account cannot pay or a special item the heroine lacks, her card cannot take or the gold
// does not pay gets "res_code" 2 and changes nothing.

#include <array>
#include <map>
#include <set>
#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class Board {
 public:
  static constexpr const char* DATA_PATH = "/web/lumenboard/get_chara_data.php";
  static constexpr const char* RELEASE_PATH = "/web/lumenboard/exe_node_release.php";
  static constexpr const char* ADD_POINT_PATH = "/web/lumenboard/exe_add_lumenpoint.php";
  static constexpr const char* USE_ITEM_PATH = "/web/lumenboard/exe_use_special_item.php";
  static constexpr const char* CONVERT_ITEM_PATH = "/web/lumenboard/exe_cnv_special_item.php";
  static constexpr const char* LIST_PATH = "/web/lumenboard/get_board_list.php";
  static constexpr const char* DATA_ANSWER = "answers/web/lumenboard/get_chara_data.php.answer";
  static constexpr const char* LIST_ANSWER = "answers/web/lumenboard/get_board_list.php.answer";
  static constexpr int32_t FLAGS_SET = 11;
  static constexpr int32_t POINTS_SET = 12;
  static constexpr int32_t LIST_SET = 13;
  static constexpr int32_t REFUSED_CODE = 2;
  static constexpr int64_t FAVOR_RESERVE = 500;
  static constexpr const char* REWARD_MESSAGE = "Board reward";

  struct Node {
    int32_t id = 0;
    int64_t need = 0;
    std::string rewards;
    std::vector<int32_t> conditions;
    // The node whose children name this one; -1 for a root.
    int32_t parent = -1;
    bool is_open = false;
  };
  // A board's graph: its nodes by id.
  using Graph = std::map<int32_t, Node>;
  // Reads a graph text; none when a line does not read.
  static std::optional<Graph> ReadGraph(std::string_view text);

  // `data`, `list`: the canned board and list answers; `headers`: "lmboard_header3_data_m";
  // `items`: "item_data_m"; `costs`: "snova_cost_data_m"; `graph_dir` holds the graph files.
  Board(const Dict& data, const Dict& list, Dict headers, Dict items, Dict costs,
        std::string graph_dir, std::string response_password, const RouteKit& kit);

  Dict Data(const Dict& fields);
  Dict Release(const Dict& fields);
  Dict AddPoints(const Dict& fields);
  Dict UseSpecialItem(const Dict& fields);
  Dict ConvertSpecialItems(const Dict& fields);
  Dict List(const Dict& fields);
  Value PointsText() const;
  Value ListText() const;
  Value FlagsText() const;

 private:
  struct Record {
    std::set<int32_t> released;
    std::map<int32_t, int64_t> charges;
    // The board's special items got from its nodes.
    int64_t items_got = 0;
  };
  using Key = std::pair<int32_t, int32_t>;
  const Dict* Header(int32_t chara_id, int32_t board) const;
  const Graph* GraphOf(const Key& key);
  bool IsExpired(int32_t chara_id, int32_t board) const;
  int64_t PointId(const Key& key) const;
  // Applies "charge_info" (leaving out `skip`); false when a piece does not read.
  bool Charge(std::string_view charge_info, const Key& skip_board, int32_t skip_node);
  std::string RecordText(const Key& key);
  Dict Answer(const Key& key, bool with_record);
  std::string PointsLocked() const;
  // The board's special item's id; none when it has none.
  std::optional<std::string> SpecialItem(const Key& key) const;

  const Dict _headers;
  const Dict _items;
  const Dict _costs;
  const std::string _graph_dir;
  const std::string _response_password;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<CharaStore> _cards;
  std::shared_ptr<PresentBox> _presents;
  Clock _clock;
  mutable std::mutex _mutex;
  std::map<Key, std::optional<Graph>> _graphs;
  std::map<Key, Record> _records;
  std::map<int64_t, int64_t> _points;
  std::string _flags;
  int64_t _list_valid = 0;
  // The list rows the canned list holds (heroine, board, new flag, items got, nodes released),
  // in order.
  std::vector<std::array<int64_t, 5>> _list_rows;
};

std::shared_ptr<Board> InstallBoardRoutes(const RouteKit& kit);

}  // namespace devserver
