#pragma once

// The keys shared by the whole card model: the appearance key of a pose and costume ("0102"),
// the eight-digit heroine, pose and costume key ("30010102"), the packed heroine id
// (chara id x 10000 + pose x 100 + costume) and the heroine id ranges.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/chara/StdChara.h"
#include "foundation/record/Value.h"

namespace StdChara {

struct CharaPoseCostume {
  int32_t _charaId = 0;
  int32_t _pose = 0;
  int32_t _costume = 0;
};

// The decimal digits of a number, zero-padded to at least `width` digits after the sign (the
// "D" format of the server's tools: -1 in two digits is "-01").
std::string FormatDigits(int64_t value, int width);

// "{0:D2}{1:D2}": pose 3, costume 12 gives "0312".
std::string CharaFormat(int32_t pose, int32_t costume);
// "{0:D4}{1:D2}{2:D2}".
std::string CharaFormat(int32_t chara_id, int32_t pose, int32_t costume);
// {"chara_id", "pose", "costume"} of a packed id; 9999 or less is a bare chara id.
Dict CharaFormat(int32_t packed_id);
// The same split as a record.
CharaPoseCostume SplitPackedId(int32_t packed_id);
// {"pose", "costume"} of an appearance key; a text that is not a decimal integer reads as 0
// (logged).
Dict CharaAppearance(int32_t appearance);
Dict CharaAppearance(std::string_view appearance);
// Characters 0-3, 4-5 and 6-7 of an eight-digit key; a part that is not a number reads as 0
// (logged), as does a key shorter than eight characters.
CharaPoseCostume GetCharaPoseCostume(std::string_view key);

// [first id, last id] of a heroine type: PLAYER 3001 up, NPC 1 to 100, others [0, 0].
std::array<int32_t, 2> GetCharaBorderId(CHARA_TYPE type);
// NPC for 1 to 100, PLAYER from 3001; NONE for the ids between and below (and for 0, which
// the [0, 0] range of NONE, the first type tried, holds).
CHARA_TYPE GetCharaType(int32_t chara_id);
// The last tie-break of list sorts: players before others, lower ids first.
int32_t CharaId2SortId(int32_t chara_id);
int32_t SortId2CharaId(int32_t sort_id);

}  // namespace StdChara
