#pragma once

// The per-user team-battle block (data set TEAM_BATTLE): the user's and the world's records
// of every running team battle, valid until the game clock reaches the next full hour after
// it was set.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/league/teambattle/TeamBtlRecords.h"
#include "data/user/UserDataSet.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class TeamBtlData : public GameLib::UserDataSet {
 public:
  // The wire form: "i" the user records and "w" the world records, compact lines joined by
  // "|" (an empty text: none). A missing key, an empty line, a line that does not read or an
  // exhibition given twice fails `status` and keeps the block as it was.
  void SetResponseData(const Dict& resDict, ReadStatus& status);
  bool IsValid() const;
  bool IsExpires() const override { return !IsValid(); }
  // Stores a record after the user joined a side, and marks the block outdated so that the
  // next refresh fetches it.
  void SetTeamBtlDataI(const TeamBtlDataI& data_i);

  const TeamBtlDataI* GetTeamBtlDataI(int32_t exhibition_id) const;
  const TeamBtlDataW* GetTeamBtlDataW(int32_t exhibition_id) const;
  // In arrival order; null past the end.
  const TeamBtlDataI* GetTeamBtlDataIWithIndex(int32_t index) const;

  // The data cache's builder: an empty, outdated block for a missing value, null (logged) for
  // one that does not read.
  static std::shared_ptr<GameLib::UserDataSet> Build(const Value& value);

  DateTime _setDataDate;
  std::vector<int32_t> _userDataIndexList;
  std::map<int32_t, TeamBtlDataI> _userDataList;
  std::map<int32_t, TeamBtlDataW> _worldDataList;
};
