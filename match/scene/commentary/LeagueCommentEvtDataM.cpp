// Comment rows and the choice of a line pair.

#include "match/scene/commentary/LeagueCommentEvtDataM.h"

#include <algorithm>

#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "match/sim/RecordRead.h"

namespace LeagueGame2 {

namespace {

// Turns record blocks into comment rows and picks what two players say to each other. Both setters
// go through ReadRows, which replaces the stored rows only when the whole block was readable. The
// choice first narrows the rows to the wanted type and the two heroines, then looks for a row
// written for that exact pair, and last joins two general lines into one result. Where several
// rows match, the earliest in block order wins.
std::string TextOf(const Dict& row, const char* key) {
  return std::string(row[key].TryGetText().value_or(std::string_view()));
}

// The rows of the block, or the text of the first entry that is no record.
std::string ReadRows(const Dict& block, const std::vector<int32_t>* chara_ids,
                     std::vector<LeagueCommentEvtDataM>& out) {
  // Rows gather in a local list so that an error halfway leaves the caller's rows untouched.
  std::vector<LeagueCommentEvtDataM> rows;
  for (const auto& [id, value] : block) {
    const Dict* fields = value.TryGetDict();
    if (fields == nullptr) return "comment row \"" + id + "\" is not a record";
    LeagueCommentEvtDataM row = LeagueCommentEvtDataM::FromRow(*fields);
    // Without an id list each row is kept; with one, only rows whose speaker is in it.
    if (chara_ids == nullptr ||
        std::find(chara_ids->begin(), chara_ids->end(), row._chara_id) != chara_ids->end()) {
      rows.push_back(std::move(row));
    }
  }
  out = std::move(rows);
  return {};
}

}  // namespace

LeagueCommentEvtDataM LeagueCommentEvtDataM::FromRow(const Dict& row) {
  LeagueCommentEvtDataM data;
  data._type_id = ReadWholeNumber(row["type_id"]).value_or(0);
  data._chara_id = ReadWholeNumber(row["chara_id"]).value_or(0);
  data._target_chara_id = ReadWholeNumber(row["target_chara_id"]).value_or(0);
  data._my_comment = TextOf(row, "my_comment");
  data._target_comment = TextOf(row, "target_comment");
  data._demo_id = TextOf(row, "demo_id");
  return data;
}

std::string LeagueCommentRows::SetCharaCommentData(const Dict& block) {
  return ReadRows(block, nullptr, _rows);
}

std::string LeagueCommentRows::SetFromMaster(const Dict& rows,
                                             const std::vector<int32_t>& match_chara_ids) {
  return ReadRows(rows, &match_chara_ids, _rows);
}

std::optional<LeagueCommentEvtDataM> LeagueCommentRows::CreateLeagueCharaCommentData(
    int32_t type_id, int32_t a, int32_t b) const {
  std::vector<const LeagueCommentEvtDataM*> candidates;
  for (const LeagueCommentEvtDataM& row : _rows) {
    // Rows spoken by b are kept too, because b's general line may supply the answer. The pointers
    // stay good since nothing here changes _rows.
    if (row._type_id == type_id && (row._chara_id == a || row._chara_id == b))
      candidates.push_back(&row);
  }
  auto first = [&](int32_t chara, int32_t target) -> const LeagueCommentEvtDataM* {
    for (const LeagueCommentEvtDataM* row : candidates) {
      if (row->_chara_id == chara && row->_target_chara_id == target) return row;
    }
    return nullptr;
  };
  // An exact row is returned whole, without the validity test the joined result has to pass.
  if (const LeagueCommentEvtDataM* exact = first(a, b)) return *exact;
  LeagueCommentEvtDataM result;
  if (const LeagueCommentEvtDataM* mine = first(a, -1)) {
    // With the same heroine on both sides the general row already holds both texts, so there is
    // nothing to join.
    if (a == b) return *mine;
    result._chara_id = mine->_chara_id;
    result._my_comment = mine->_my_comment;
    result._demo_id = mine->_demo_id;
  }
  if (const LeagueCommentEvtDataM* theirs = first(b, -1)) {
    result._target_chara_id = -1;
    result._target_comment = theirs->_target_comment;
    // When both general lines exist, the demo id of b's row replaces the one taken from a's.
    result._demo_id = theirs->_demo_id;
  }
  // A joined result needs both halves. If a = 3 has a general line but b = 7 has none,
  // _target_comment is still empty and the answer is none.
  if (!result.IsValid()) return std::nullopt;
  return result;
}

std::optional<LeagueCommentEvtDataM> LeagueCommentRows::CreateLeagueCharaCommentData(
    int32_t type_id, const Chara* speaker, const Chara* other) const {
  if (speaker == nullptr || other == nullptr) return std::nullopt;
  return CreateLeagueCharaCommentData(type_id, speaker->GetCharaId(), other->GetCharaId());
}

}  // namespace LeagueGame2
