/*
 * Loads the vote periods from the installed master file and turns each row into an object. The
 * file is decoded into a dictionary, whose rows go one by one through FromRow with a status that
 * records failure. Nothing is kept between calls, so a caller that asks often pays for the file
 * each time.
 */
#include "social_data/vote/RankingVoteDataM.h"

#include "data/master/MasterRowRead.h"
#include "data/master/MasterTableRead.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/KstFile.h"

namespace {

namespace Read = GameLib::MasterRowRead;

DateTime ReadTime(const Dict& row, std::string_view key, ReadStatus& status) {
  const std::string text = Read::Text(row, key, std::nullopt, status);
  // After an earlier failure the text is not parsed, so the status is not failed a second time
  // with a misleading reason.
  if (!status) return {};
  const std::optional<DateTime> time = TimeManager::TryString2DateTime2(text);
  if (!time) status.Fail("\"" + std::string(key) + "\" is not a time: " + text);
  // The default date is only a filler; the failed status makes FromRow drop the row.
  return time.value_or(DateTime());
}

}  // namespace

std::optional<RankingVoteDataM> RankingVoteDataM::FromRow(const Dict& row, ReadStatus& status) {
  RankingVoteDataM m;
  m._ranking_id = Read::ParsedInt(row, "ranking_id", std::nullopt, status);
  m._round_id = Read::ParsedInt(row, "round_id", std::nullopt, status);
  // The one key with a default: a row without it reads as 0.
  m._limit_disp_num = Read::ParsedInt(row, "limit_disp_num", 0, status);
  m._date_vote_max = Read::ParsedInt(row, "date_vote_max", std::nullopt, status);
  m._html_img = Read::Text(row, "html_img", std::nullopt, status);
  m._announce_time = ReadTime(row, "announce_time", status);
  m._start_time = ReadTime(row, "start_time", status);
  m._end_time = ReadTime(row, "end_time", status);
  if (!status) return std::nullopt;
  return m;
}

std::vector<RankingVoteDataM> RankingVoteDataM::GetDataMList() {
  std::vector<RankingVoteDataM> list;
  const std::string path = Common::GetLocalInstallFilePath(FILE_PATH);
  if (!engine::Files::Exists(path)) return list;
  int error = 0;
  const std::optional<Dict> rows =
      KstFile::LoadLocalDBFile_toDicionary(path, Common::RESPONSE_ENCRYPT_STR(), error);
  // Both are tested, so rows that come with an error code are not used either.
  if (!rows || error != 0) return list;
  GameLib::ForEachMasterRow(*rows, [&list](const Dict& row, ReadStatus& status) {
    if (std::optional<RankingVoteDataM> m = FromRow(row, status)) list.push_back(*m);
  });
  return list;
}
