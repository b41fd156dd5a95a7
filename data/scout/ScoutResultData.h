#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

// The server's answer to a scout play ("scout_result_data").
class ScoutResultData {
 public:
  // The player's card of a card id as the game manager holds it, or null; installed by the app
  // (the game manager sits above this folder).
  using CardLookup = std::function<std::shared_ptr<const StdChara::CharaDataEx>(int32_t man_id)>;
  static void SetCardLookup(CardLookup lookup);

  // One drawn entry.
  class ScoutCharaData {
   public:
    ScoutCharaData() = default;
    // "type", "id", "pose", "costume", "num", "man_id", "new", "atari" and "drop" required
    // (decimal texts), "extra" optional; a missing key or another form fails `status`. A card
    // id of 0 or more takes a copy of the player's card as held now.
    ScoutCharaData(const Dict& entry, ReadStatus& status);

    int32_t DataType = 0;
    int32_t CharaId = 0;
    int32_t Pose = 0;
    int32_t Costume = 0;
    int32_t Num = 0;
    int32_t ManId = -1;
    bool IsNew = false;
    bool IsArari = false;
    bool IsDrop = false;
    int32_t Extra = 0;
    std::shared_ptr<const StdChara::CharaDataEx> PrevCharaData;
  };

  ScoutResultData() = default;
  ScoutResultData(const Value& value, ReadStatus& status) { InitMetaData(value, status); }
  // Reads the keys present; a value that is not a dictionary leaves the record empty. A
  // damaged entry or list text fails `status` (the lists are then left as read so far).
  void InitMetaData(const Value& value, ReadStatus& status);
  void createCharaAry(std::string_view json, ReadStatus& status);
  void createOmakeAry(std::string_view json, ReadStatus& status);

  int32_t _scout_id = 0;
  int32_t _determined = 0;
  int32_t _daily = 0;
  int32_t _type = 0;
  int32_t _num = 0;
  std::string _name;
  std::string _text;
  std::string _get_data_str;
  std::string _omake_data_str;
  int32_t _remainNum = 0;
  std::vector<std::shared_ptr<ScoutCharaData>> _getList;
  std::vector<std::map<std::string, int32_t>> _omakeAry;
};

}  // namespace GameLib
