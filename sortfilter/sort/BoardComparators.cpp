// The comparators of the board list (types 3001-3010): each key, then the board's start time,
// then its heroine id.

#include <array>

#include "sortfilter/sort/ListComparators.h"
#include "sortfilter/sort/SortProcessUtility.h"

namespace SortProcessUtility {
namespace {

// Builds the comparator table for board entries. BoardAsc wraps a key into a full comparison: it
// unpacks both objects, then tries the key, the start time and the heroine id until one differs.
// The keys reach an entry's data through Part, which throws NullObjectError when the pointer is
// unset.
template <class T>
const T& Part(const std::shared_ptr<const T>& part, const char* what) {
  if (!part) throw NullObjectError(std::string("board entry without ") + what);
  return *part;
}
const LumenBoard::LMBMasterData& MasterOf(const BoardEntry& entry) {
  return Part(entry._master_data, "master data");
}
const LumenBoard::LumenBoardListData::LMBoardOneBoardCharaData& HeroineOf(const BoardEntry& e) {
  return Part(e._chara_data, "heroine data");
}

using BoardKey = int32_t (*)(const BoardEntry&, const BoardEntry&);

// Ties every pair, so that BoardAsc goes straight on to the start time.
int32_t NoKey(const BoardEntry&, const BoardEntry&) {
  return 0;
}
template <auto Field>
int32_t HeroineKey(const BoardEntry& a, const BoardEntry& b) {
  return CompareValue(HeroineOf(a).*Field, HeroineOf(b).*Field);
}

template <BoardKey Key>
int32_t BoardAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  const BoardEntry& a = As<BoardEntry>(obj_1);
  const BoardEntry& b = As<BoardEntry>(obj_2);
  // Later keys run only on a tie: two boards of rarity 4 are ordered by start time, and a board's
  // missing data fails only when a key that reads it is reached.
  for (const BoardKey key : {Key, &LMDBL_GetOrderStartTime, &LMDBL_GetOrderCharaId})
    if (const int32_t r = key(a, b); r != 0) return r;
  return 0;
}

// The add-time pair is turned: its "ascending" member lists the newest boards first.
int32_t AddTimeAsc(const SortFilterObject& obj_1, const SortFilterObject& obj_2) {
  // The minus turns the whole chain, so boards with equal start times list the higher heroine id
  // first.
  return -BoardAsc<NoKey>(obj_1, obj_2);
}

using Heroine = LumenBoard::LumenBoardListData::LMBoardOneBoardCharaData;

const std::array kBoardComparators{
    PITCH_SORT_ASC_DESC(LumenboardAddTime, AddTimeAsc),
    PITCH_SORT_ASC_DESC(LumenboardRelease, BoardAsc<&LMDBL_GetOrderLeft>),
    PITCH_SORT_ASC_DESC(LumenboardFavor, BoardAsc<&HeroineKey<&Heroine::_favor>>),
    PITCH_SORT_ASC_DESC(LumenboardFavorite, BoardAsc<&HeroineKey<&Heroine::_favorite>>),
    PITCH_SORT_ASC_DESC(LumenboardRarity, BoardAsc<&HeroineKey<&Heroine::_rarity>>),
};

}  // namespace

std::span<const SortFuncEntry> BoardComparators() {
  return kBoardComparators;
}

int32_t LMDBL_GetOrderStartTime(const BoardEntry& a, const BoardEntry& b) {
  return CompareTime(MasterOf(a)._startTime, MasterOf(b)._startTime);
}

int32_t LMDBL_GetOrderCharaId(const BoardEntry& a, const BoardEntry& b) {
  return CompareValue(MasterOf(a)._charaId, MasterOf(b)._charaId);
}

int32_t LMDBL_GetOrderLeft(const BoardEntry& a, const BoardEntry& b) {
  const auto left = [](const BoardEntry& e) {
    // Nodes still to release: 40 nodes with 25 released leave 15. Widening to 64 bits before
    // subtracting keeps the difference from overflowing.
    return int64_t{MasterOf(e)._nodeNum} - Part(e._userData, "user data")._nodeReleaseNum;
  };
  return CompareValue(left(a), left(b));
}

}  // namespace SortProcessUtility
