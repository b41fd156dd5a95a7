// The user's line-up as the match save holds it under "member_change_data": who stands in each
// of the 11 field slots and, per bench slot, who started there and whom he replaced. The match
// reads it back when it resumes; the half-time scene edits it (`MemberChangeData`).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Dict;
class ReadStatus;

namespace LeagueHalfTime2 {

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

class MemberChangeRecord {
 public:
  static constexpr int32_t FIELD_NUM = 11;
  static constexpr int32_t BENCH_NUM = 4;

  MemberChangeRecord();

  // The arrays themselves: the in-match substitution fills them directly. The field array
  // read from a save may hold fewer or more than 11 entries.
  std::vector<std::string>& GetFieldGlobalManIdAry() { return _global_man_id_ary; }
  const std::vector<std::string>& GetFieldGlobalManIdAry() const { return _global_man_id_ary; }
  std::array<BenchNode, BENCH_NUM>& GetBenchNodeAry() { return _bench_node_ary; }
  const std::array<BenchNode, BENCH_NUM>& GetBenchNodeAry() const { return _bench_node_ary; }

  // The first field slot holding the id; -1 when none.
  int32_t GetGlobalManIdAryIndex(const std::string& global_man_id) const;
  bool IsNowBench(const std::string& global_man_id) const;
  int32_t GetBenchChangeNum() const;
  // One more than the highest change number so far; 0 before the first change.
  int32_t CreateBenchOderIndex() const;
  std::vector<const BenchNode*> GetChangeBenchNodeAry_OderIndexSort() const;
  std::vector<const BenchNode*> GetBenchNodeAry_ExeNodeSort() const;

  std::string CreateAJString() const;
  Dict CreateMetaObj() const;
  // Reads the saved form; more than 4 stored bench nodes, or one that is not a record, fails
  // `status` (the nodes read so far stay).
  void SetData_fromMetaObj(const Dict& dic, ReadStatus& status);

 protected:
  std::vector<std::string> _global_man_id_ary;
  std::array<BenchNode, BENCH_NUM> _bench_node_ary;
};

}  // namespace LeagueHalfTime2
