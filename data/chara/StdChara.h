#pragma once

// The enumerations and display names shared by the player-card model (namespace StdChara).

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace StdChara {

// Parameter index to value: 0 shoot, 1 dribble, 2 pass, 3 technic, 4 stamina, 5 recovery,
// 6 company, 7 stadium, 8 clubhouse.
using ParamDict = std::map<int32_t, int32_t>;
inline constexpr int32_t PARAM_NUM = 9;
// The value at `index`, 0 when absent.
inline int32_t ParamAt(const ParamDict& params, int32_t index) {
  const auto it = params.find(index);
  return it == params.end() ? 0 : it->second;
}

enum class RARITY : int32_t {
  NONE = -1,
  ARBEIT = 1,
  ROOKIE = 2,
  ELITE = 3,
  GENIUS = 4,
  FANTASISTA = 5,
  LEGEND = 6,
  NOVA = 7,
  NOVA_1 = 8,
  NOVA_2 = 9,
  NOVA_3 = 10,
  NOVA_4 = 11,
  NOVA_5 = 12,
  NOVA_6 = 13,
  S_NOVA = 14,
};
enum class AWAKE_RESULT : int32_t { NONE = -1, RANK_UP = 0, RARITY_UP = 1 };
enum class POSITION : int32_t { NONE = -1, FW = 0, MF = 1, DF = 2, GK = 3 };
enum class CHARA_TYPE : int32_t { NONE = -1, NPC = 0, ARBEIT = 1, PLAYER = 2 };
enum class CHARA_ID_BORDER : int32_t { NPC_ID_START = 1, NPC_ID_END = 100, PLAYER_ID_START = 3001 };
enum class CHARA_ID : int32_t {
  NPC_HISHO_HOTARU = 1,
  NPC_SCOUTMAN_KASUMI = 2,
  NPC_REPORTER_KANADE = 3,
  NPC_SELLER_SAYORI = 4,
  NPC_DEVELOPER_NAOKO = 5,
  NPC_DIRECTOR_SORA = 6,
  NPC_RIVAL_TOMOE = 7,
  NPC_RIVAL_CHIHARU = 8,
  NPC_RIVAL_RINKO = 9,
  NPC_RIVAL_KAEDE = 10,
  NPC_RIVAL_SHIZUKU = 11,
  NPC_RIVAL_MARIKA = 12,
  NPC_RIVAL_NOZOMI = 13,
};
enum class AFFILIATION : int32_t {
  NONE = -1,
  FIRST_TEAM = 0,
  COMPANY = 1,
  STADIUM = 2,
  CLUBHOUSE = 3,
  OTHER = 4,
};
enum class FACE : int32_t {
  NONE = -1,
  BASIC = 1,
  JOY = 2,
  ANGRY = 3,
  SORROW = 4,
  FUN = 5,
  SURPRISE = 6,
  THINK = 7,
  EX_1 = 8,
  EX_2 = 9,
  EX_3 = 10,
  EX_4 = 11,
  EX_5 = 12,
};
enum class CONDITION : int32_t {
  NONE = -1,
  RED = 0,
  ORANGE = 1,
  YELLOW = 2,
  NORMAL = 3,
  SILVER = 4,
  GOLD = 5,
  NUM = 6,
};

// A sum of server values cut to the 32-bit range.
inline int32_t ClampParam(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Position keys "position1" .. "position10": RFW, CFW, LFW, RMF, CMF, LMF, RDF, CDF, LDF, GK.
inline constexpr int32_t POSITION_KEY_NUM = 10;
std::string PositionKey(int32_t number);
// The position numbers of a line: FW 1-3, MF 4-6, DF 7-9, GK 10; none (first > last) for
// any other value.
struct PositionRange {
  int32_t first = 1;
  int32_t last = 0;
};
PositionRange LinePositions(POSITION line);

// Display name of each rarity; -1 has the empty name.
const std::map<RARITY, std::string>& RARITY_NAME();

// The value when it names a member, else -1 (respectively BASIC for faces).
RARITY ChangeRarityForInt(int32_t value);
POSITION ChangePositionForInt(int32_t value);
FACE ChangeFaceForInt(int32_t value);

}  // namespace StdChara
