// The user's vote block: tickets spent today, and the hour it was set in.
#pragma once

// Arrives with the login ("vote_data") and as the per-user data set of type 7; the menu reads
// it to know whether votes are left today, and the game manager's menu request marks type 7
// again once the block's clock hour has passed (IsExpires).

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/user/UserDataSet.h"
#include "foundation/time/DateTime.h"

class Value;

namespace RankingVote {

class VoteData : public GameLib::UserDataSet {
 public:
  // Field 1 of the TAB-separated text is today's count (field 0 is not read); the block is
  // then stamped with the present hour. False (nothing changed) when field 1 is missing or
  // not a decimal number.
  bool SetResponseStr(std::string_view text);
  // Within the clock hour the block was stamped in; a block never stamped is never valid.
  bool IsValid() const;
  bool IsExpires() const override { return !IsValid(); }

  // The data cache's builder of type VOTE: null (logged) when the text does not read.
  static std::shared_ptr<GameLib::UserDataSet> Build(const Value& value);
  // The block the data cache holds; with `make`, a new empty (never valid) one is stored first
  // when there is none. Null without one.
  static std::shared_ptr<VoteData> Held(bool make);

  int32_t _today_vote_num = 0;
  DateTime _setDataDate = DateTime::MinValue();
};

}  // namespace RankingVote
