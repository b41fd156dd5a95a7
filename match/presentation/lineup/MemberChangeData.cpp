// The half-time edits of the line-up: changes, the first half's line-up, the request text.
#include "match/presentation/lineup/MemberChangeData.h"

#include <algorithm>
#include <span>

#include "match/presentation/halftime/CharaHT.h"
#include "match/presentation/halftime/CharaObj.h"
#include "match/sim/Chara.h"
#include "net/cipher/Base64.h"

namespace LeagueHalfTime2 {

// Edits the line-up as two linked tables of player ids: `_global_man_id_ary` says who stands in
// each field slot, `_bench_node_ary` whom a bench player replaced. SetData_fromGameData fills both
// from the starters and replays the first half's changes through ChangeBenchMemberGoField, which
// UpdateCharage also uses for bench players, so both obey the same limits. A change finds its slot
// by the id standing there at that moment, so the order of changes matters. CreateHttpParamString
// encodes the resulting text.
BenchNode* MemberChangeData::GetFindBenchNode(const CharaHT& player) {
  const std::string id = player.GetGlobalManId();
  for (BenchNode& node : _bench_node_ary) {
    if (node.GetGlobalManId() == id) return &node;
  }
  return nullptr;
}

void MemberChangeData::ChangeBenchMemberGoField(const CharaHT& from, const CharaHT& to) {
  BenchNode* node = GetFindBenchNode(from);
  if (!node || node->IsChanged()) return;
  const std::string target = to.GetGlobalManId();
  const int32_t slot = GetGlobalManIdAryIndex(target);
  // Replacing someone who is not on the field would leave the line-up inconsistent.
  if (slot < 0) return;
  // Both tables change together: when B comes on for A in slot 4, B's node records A and slot 4
  // then holds B. A later change must name B to reach that slot.
  node->SetChangeValue(CreateBenchOderIndex(), target);
  _global_man_id_ary[static_cast<std::size_t>(slot)] = from.GetGlobalManId();
}

// Only the index of `from` picks the kind of edit. A field player moved onto someone with no field
// slot ends at the negative index below and changes nothing.
void MemberChangeData::UpdateCharage(const CharaObj& from, const CharaObj& to) {
  const CharaHT* from_player = from.GetCharaHT().get();
  const CharaHT* to_player = to.GetCharaHT().get();
  if (!from_player || !to_player) return;
  if (from.GetIndex() >= FIELD_NUM) {
    ChangeBenchMemberGoField(*from_player, *to_player);
    return;
  }
  const int32_t a = GetGlobalManIdAryIndex(from_player->GetGlobalManId());
  const int32_t b = GetGlobalManIdAryIndex(to_player->GetGlobalManId());
  if (a < 0 || b < 0) return;
  std::swap(_global_man_id_ary[static_cast<std::size_t>(a)],
            _global_man_id_ary[static_cast<std::size_t>(b)]);
}

void MemberChangeData::SetData_fromGameData(const std::vector<const CharaHT*>& players) {
  std::vector<const CharaHT*> sorted;
  for (const CharaHT* p : players) {
    if (p) sorted.push_back(p);
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](const CharaHT* a, const CharaHT* b) {
    return a->GetDefaultStartIndex() < b->GetDefaultStartIndex();
  });
  // A bench slot nobody started on stays empty in its own place, unchanged: a node left new
  // would name slot 0 and clear its player when the line-up is shown.
  for (int32_t b = 0; b < BENCH_NUM; ++b) _bench_node_ary[static_cast<std::size_t>(b)].Init(b, "");
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    const CharaHT& p = *sorted[k];
    if (p.GetDefaultStartIndex() >= FIELD_NUM) {
      // A start index of FIELD_NUM + 2 gives bench slot 2; the clamp puts an index past the bench
      // into its last slot.
      const int32_t b = std::clamp(p.GetDefaultStartIndex() % FIELD_NUM, 0, BENCH_NUM - 1);
      _bench_node_ary[static_cast<std::size_t>(b)].Init(b, p.GetGlobalManId());
    } else if (k < _global_man_id_ary.size()) {
      // The slot is the player's rank among the sorted starters, not his start index, so gaps
      // close: start indices 0, 1 and 3 fill slots 0, 1 and 2. Sorting keeps bench players behind
      // the starters, so they don't shift `k`.
      _global_man_id_ary[k] = p.GetGlobalManId();
    }
  }

  std::vector<const CharaHT*> taken_off;
  for (const CharaHT* p : sorted) {
    if (p->GetLeagueChara() && p->GetLeagueChara()->exchange_field() >= 0) taken_off.push_back(p);
  }
  // Replayed in the order they happened: if B came on for A and then C for B, taking C first would
  // find no B on the field and drop that change.
  std::stable_sort(taken_off.begin(), taken_off.end(), [](const CharaHT* a, const CharaHT* b) {
    return a->GetLeagueChara()->exchange_order() < b->GetLeagueChara()->exchange_order();
  });
  for (const CharaHT* off : taken_off) {
    const std::string& came_on_id = off->GetLeagueChara()->exchange_chara_man_id();
    const auto came_on = std::find_if(sorted.begin(), sorted.end(), [&](const CharaHT* p) {
      return p->GetGlobalManId() == came_on_id;
    });
    if (came_on != sorted.end()) ChangeBenchMemberGoField(**came_on, *off);
  }
}

std::string MemberChangeData::CreateHttpParamString() const {
  const std::string text = CreateAJString();
  return Base64::Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace LeagueHalfTime2
