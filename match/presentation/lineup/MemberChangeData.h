// The user's line-up for the rest of a match: who stands in each of the 11 field slots and,
// per bench slot, who started there and whom he replaced. Saved with the match, edited at
// half time and sent to the server as an "AJ" text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "match/presentation/halftime/HalfTimeGotoGame.h"

class Dict;
class ReadStatus;

namespace LeagueHalfTime2 {

class CharaHT;
class CharaObj;

class BenchNode {
 public:
  virtual ~BenchNode() = default;
  // "{player}->{target}".
  virtual std::string ToString() const;

  void Init(int32_t index, std::string global_man_id);
  void SetChangeValue(int32_t order, std::string target_global_man_id);
  bool IsEmpty() const { return _global_man_id.empty(); }
  bool IsChanged() const { return !IsEmpty() && _order_index >= 0; }
  int32_t GetIndex() const { return _index; }
  int32_t GetOrderIndex() const { return _order_index; }
  const std::string& GetGlobalManId() const { return _global_man_id; }
  const std::string& GetTargetGlobalManId() const { return _target_globa_man_id; }
  BenchNode Clone() const { return *this; }

  std::string CreateAJString() const;
  Dict CreateMetaObj() const;
  // Missing keys read as 0 and the empty text; a number that does not read fails `status`
  // and keeps its default.
  void SetData_fromMetaObj(const Dict& dic, ReadStatus& status);

 private:
  int32_t _index = 0;
  int32_t _order_index = 0;
  std::string _global_man_id;
  std::string _target_globa_man_id;
};

class MemberChangeData final : public HalfTimeLineup {
 public:
  static constexpr int32_t FIELD_NUM = 11;
  static constexpr int32_t BENCH_NUM = 4;

  MemberChangeData();
  MemberChangeData(const MemberChangeData&) = default;
  MemberChangeData& operator=(const MemberChangeData&) = default;
  ~MemberChangeData() = default;

  // The arrays themselves: the in-match substitution fills them directly. The field array
  // read from a save may hold fewer or more than 11 entries.
  std::vector<std::string>& GetFieldGlobalManIdAry() { return _global_man_id_ary; }
  const std::vector<std::string>& GetFieldGlobalManIdAry() const { return _global_man_id_ary; }
  std::array<BenchNode, BENCH_NUM>& GetBenchNodeAry() { return _bench_node_ary; }
  const std::array<BenchNode, BENCH_NUM>& GetBenchNodeAry() const { return _bench_node_ary; }
  MemberChangeData Clone() const { return *this; }

  // The first field slot holding the id; -1 when none.
  int32_t GetGlobalManIdAryIndex(const std::string& global_man_id) const;
  bool IsNowBench(const std::string& global_man_id) const;
  BenchNode* GetFindBenchNode(const CharaHT& player);
  int32_t GetBenchChangeNum() const;
  // One more than the highest change number so far; 0 before the first change.
  int32_t CreateBenchOderIndex() const;
  // Brings a bench player on for a field player; a bench player comes on at most once, and
  // a field player who stands in no field slot makes no change.
  void ChangeBenchMemberGoField(const CharaHT& from, const CharaHT& to);
  // One edit of the formation map: from a bench slot a change, else a swap of field slots.
  void UpdateCharage(const CharaObj& from, const CharaObj& to);
  std::vector<const BenchNode*> GetChangeBenchNodeAry_OderIndexSort() const;
  std::vector<const BenchNode*> GetBenchNodeAry_ExeNodeSort() const;
  // The line-up at the end of the first half: starters by start index, the bench by start
  // slot, then the first half's changes in their order.
  void SetData_fromGameData(const std::vector<const CharaHT*>& players);

  std::string CreateAJString() const;
  std::string CreateHttpParamString() const override;
  Dict CreateMetaObj() const;
  // Reads the saved form; more than 4 stored bench nodes, or one that is not a record, fails
  // `status` (the nodes read so far stay).
  void SetData_fromMetaObj(const Dict& dic, ReadStatus& status);

 private:
  std::vector<std::string> _global_man_id_ary;
  std::array<BenchNode, BENCH_NUM> _bench_node_ary;
};

}  // namespace LeagueHalfTime2
