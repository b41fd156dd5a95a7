#pragma once

// What the special-heroine rows of event leagues and team battles share: a heroine in one
// outfit ("0102": pose then costume) or in every outfit ("-1"), and a bonus by card rarity
// read from "rarity,value" pairs joined by "|".

#include <cstdint>
#include <map>
#include <string>

#include "foundation/record/CompactText.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace StdChara {
class CharaDataEx;
}

class CharaSpDataM_IF {
 public:
  static constexpr const char* GENERAL_POSE_COSTUME_ID = "-1";

  virtual ~CharaSpDataM_IF() = default;

  int32_t GetCharaId() const { return _chara_id; }
  int32_t GetSortVal() const { return _sort_val; }
  const CompactText& GetPoseCostumeId() const { return _pose_costume_id; }
  bool IsGeneralPoseCostumeId() const { return _pose_costume_id == GENERAL_POSE_COSTUME_ID; }
  // Characters 0-1 and 2-3 of the outfit; 0 for the general row or digits that do not read.
  int32_t GetPoseId() const;
  int32_t GetCostumeId() const;
  // `owned_card` is the user's first card of the heroine (null when the user has none): the
  // row counts when there is one and the row is general or that card owns the row's outfit.
  bool IsCalcUserGet(const StdChara::CharaDataEx* owned_card) const;
  // The value of the rarity, else of the next lower one, trying at most as many rarities as
  // the table has entries; times `rate` in single precision, truncated. 0 when none is found.
  int32_t GetBonusVal(int32_t rarity, float rate) const;

  int32_t _data_id = 0;
  int32_t _chara_id = 0;
  CompactText _pose_costume_id;
  CompactText _effect_val1;
  int32_t _sort_val = 0;
  std::map<int32_t, int32_t> _effect_val1_map;

 protected:
  // The keys every such row has.
  void ReadShared(const Dict& meta_obj, ReadStatus& status);
  // Builds the rarity table; a pair that is not two numbers, or a rarity given twice, fails
  // `status`.
  void pause(ReadStatus& status);
};
