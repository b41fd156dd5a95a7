// The half-time record of one player of the user's team: his match record, his start slot
// and whether he came on or went off during half time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace LeagueGame2 {
class Chara;
}
namespace StdChara {
class CharaDataEx;
}

namespace LeagueHalfTime2 {

class CharaHT {
 public:
  enum class CHANGE_STATUS : int32_t { NONE = 0, F_TO_B = 1, B_TO_F = 2 };
  // Start indexes 0..10 are field slots, 11..14 the bench slots 0..3.
  static constexpr int32_t CHARA_FIELD_NUM = 11;

  CharaHT(std::shared_ptr<LeagueGame2::Chara> league_chara,
          std::shared_ptr<StdChara::CharaDataEx> card, int32_t default_start_index);
  virtual ~CharaHT() = default;

  // The start index, a blank and the match record's text.
  virtual std::string ToString() const;

  std::string GetGlobalManId() const;
  LeagueGame2::Chara* GetLeagueChara() const { return _league_chara.get(); }
  void SetLeagueChara(std::shared_ptr<LeagueGame2::Chara> chara) {
    _league_chara = std::move(chara);
  }
  // The card the match record was built from; null for none.
  const std::shared_ptr<StdChara::CharaDataEx>& GetCharaDataEx() const { return _card; }
  bool IsRental() const;
  int32_t GetDefaultStartIndex() const { return _default_start_index; }
  void SetDefaultStartIndex(int32_t index) { _default_start_index = index; }
  bool IsBenchStart() const { return _default_start_index >= CHARA_FIELD_NUM; }
  // -1 for a field start, else the bench slot.
  int32_t GetDefaultStartBenchIndex() const;
  // 0 without a match record.
  int32_t GetStamina() const;
  int32_t GetStaminaMax() const;
  void SetChangeStatus(CHANGE_STATUS status) { _change_status = status; }
  CHANGE_STATUS GetChangeStatus() const { return _change_status; }
  bool IsBenchToFieldNewUpdate() const { return _is_bench_to_field_new_update; }
  void SetBenchToFieldNewUpdate(bool mark) { _is_bench_to_field_new_update = mark; }
  void ResetParam();

 private:
  bool _is_bench_to_field_new_update = false;
  std::shared_ptr<LeagueGame2::Chara> _league_chara;
  std::shared_ptr<StdChara::CharaDataEx> _card;
  int32_t _default_start_index = 0;
  CHANGE_STATUS _change_status = CHANGE_STATUS::NONE;
};

}  // namespace LeagueHalfTime2
