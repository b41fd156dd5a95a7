#pragma once

// One scout set as the scout screen offers it: its master rows, the user's state of it and, for
// some kinds, the discount. The draw scenes receive the same object in the play record and
// update its counters.

#include <cstdint>
#include <string>

#include "data/scout/ScoutPlayData.h"
#include "foundation/time/DateTime.h"

class GachaVer5Data : public GameLib::ScoutGachaData {
 public:
  // What kind of object it is; decides the draw scene.
  enum class GachaType : int32_t {
    Sora = 0,
    Normal = 1,
    Aokawa = 2,
    LumenTown = 3,
    GoldBox = 4,
    Lune = 5,
    Kickoff = 6,
  };
  // The band of set ids the set belongs to.
  enum class GachaIdType : int32_t {
    Normal = 1,
    Sora = 999,
    Event = 1000,
    Reprint = 4000,
    Friend = 5000,
    Ticket = 7000,
    Lune = 8000,
    LumenTown = 9000,
    Aokawa = 10000,
    Kickoff = 11000,
    GoldBox = 12000,
  };

  virtual GachaType GetGachaType() const = 0;
  virtual GachaIdType GetGachaIdType() const = 0;
  virtual int32_t GetSetId() const = 0;
  virtual std::string GetMainTextureUrl() const = 0;
  virtual std::string GetThumbTextureUrl() const = 0;
  virtual bool IsInPeriod(DateTime now) const = 0;
  // -1 for kinds without a count; a box or heroine-hosted set without state reads -1 too.
  virtual int32_t GetRemainNum() const = 0;
  // The counters the draw scenes change; a kind without the counter (or without state) ignores
  // the call.
  virtual void SetRemainNum(int32_t remain_num) = 0;
  virtual void SetGachaNum(int32_t gacha_num) = 0;
  virtual void SetResetFlg(bool is_reset) = 0;
  virtual void SetLastStepFlg(bool is_last_step) = 0;
  virtual void SetRemainResetNum(int32_t remain_reset_num) = 0;
};

// The kinds without counters: no remaining count, the setters change nothing.
class GachaVer5Data_Uncounted : public GachaVer5Data {
 public:
  int32_t GetRemainNum() const override { return -1; }
  void SetRemainNum(int32_t) override {}
  void SetGachaNum(int32_t) override {}
  void SetResetFlg(bool) override {}
  void SetLastStepFlg(bool) override {}
  void SetRemainResetNum(int32_t) override {}
};

namespace GachaVer5Paths {

// `text` with every `from` replaced by `to`.
std::string Replace(std::string text, std::string_view from, std::string_view to);
// A thumbnail path as the banner picture.
inline std::string ThumbAsBanner(const std::string& thumb) {
  return Replace(thumb, "thumb/", "banner/");
}

}  // namespace GachaVer5Paths
