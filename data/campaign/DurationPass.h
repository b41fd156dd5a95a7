#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "data/user/UserDataSet.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class Value;

// One timed pass of the player: a right with an end time (the scout pass makes plays free).
class DurationPass {
 public:
  enum class PassId : int32_t { ScoutPass = 0, NHPass_1 = 1, NHPass_2 = 2 };

  DurationPass(PassId id, bool can_use, DateTime end_time)
      : _durationPassId(id), _canUse(can_use), _endTime(end_time) {}
  virtual ~DurationPass() = default;

  PassId DurationPassId() const { return _durationPassId; }
  bool CanUse() const { return _canUse; }
  DateTime EndTime() const { return _endTime; }

 protected:
  PassId _durationPassId;
  bool _canUse;
  DateTime _endTime;
};

// The pass of id 0. The scout screens read it; it lives here because the pass list makes it.
class ScoutPass : public DurationPass {
 public:
  using DurationPass::DurationPass;
  bool CanScout() const { return CanUse(); }
  DateTime ScoutPassEndTime() const { return EndTime(); }
  // Usable while the server allows it and now lies before its end.
  bool IsUsableAt(DateTime now) const { return CanUse() && now < EndTime(); }
};

// The player's passes (per-user data type DURATION_PASS).
class DurationPassManager : public GameLib::UserDataSet {
 public:
  // Empties the passes, then reads item 1 of the TAB-separated text: one pass per "\n" line,
  // fields id, usable flag (1) and end in compact seconds separated by "\r". A non-empty text
  // without a TAB, a short line, a field that is not a decimal number or a repeated id fail
  // `status` and leave no passes.
  void Setup(std::string_view text, ReadStatus& status);
  // Stores the pass under its id, replacing one of the same id.
  void SetDurationPass(std::shared_ptr<DurationPass> pass);
  std::shared_ptr<DurationPass> GetDurationPass(DurationPass::PassId id) const;
  std::shared_ptr<ScoutPass> GetScoutPass() const;

  // The data cache's builder of type DURATION_PASS: null (logged) when the text is refused.
  static std::shared_ptr<GameLib::UserDataSet> Build(const Value& value);

  std::map<DurationPass::PassId, std::shared_ptr<DurationPass>> _durationPassDic;
};
