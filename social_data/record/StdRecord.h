// The store behind the game record screen: the user's summary, match records by user, type
// and month, and the items and skills the user holds.
#pragma once

// A component on the record scene's manager object, made anew with each scene start, which
// loads once ("web/gamerecord/get_data.php"). A failed request reads nothing and runs no
// callback; an answer that stops reading at a bad entry keeps what it read before and runs no
// callback either.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class HttpLoader;
class SkillData;

namespace Data {

class StdRecord : public engine::Component {
 public:
  static constexpr int32_t TYPE_LEAGUE = 0;
  static constexpr int32_t TYPE_EXHIBITION = 1;
  // The date key of a type's all-time row; any other key is a month, yyyyMM.
  static constexpr int32_t DATE_TOTAL = -1;
  static constexpr const char* REQUEST_KEY = "get_data";
  static constexpr const char* REQUEST_PATH = "web/gamerecord/get_data.php";

  struct UserRecordData {
    std::optional<std::string> _begin_time;
    int32_t _now_friend = -1;  // -1: no value
    int32_t _next_exp = -1;
  };

  struct RecordData {
    int32_t _user_id = 0;
    int32_t _type = 0;
    int32_t _date = 0;
    int64_t _game = 0;
    int64_t _win = 0;
    int64_t _lose = 0;
    int64_t _draw = 0;
    int64_t _point = 0;
    int64_t _lost = 0;
    float _winning_ave = 0;  // percent
    float _point_ave = 0;
    float _lost_ave = 0;
    // The three averages, to two decimals (0 without matches).
    void ComputeAverages();
  };

  struct RecordItemData {
    int32_t _item_id = 0;
    int32_t _item_category = 0;
    std::string _item_name;
    std::string _item_text;
    int32_t _max_num = 0;
    int32_t _sort_no = 0;
    std::string _image_id;
    std::optional<std::string> _start_time;
    std::optional<std::string> _end_time;
    int32_t _item_num = 0;
  };

  struct RecordSkillData {
    std::shared_ptr<SkillData> _skill_data;  // null for an id the skill master lacks
    int32_t _skill_use_flg = 0;              // 1 in use
  };

  // The menu's due data sets ride along; the request goes through `a_http_loader` and the
  // answer is read in a routine on `runner`; `a_success_method` runs the frame after, only
  // when the answer has read.
  void LoadRecordData(engine::Component* runner, std::shared_ptr<HttpLoader> a_http_loader,
                      std::function<void()> a_success_method);
  // The last load has ended, whether its answer read, did not read or never came: a screen
  // that waits on the record waits on this, not on the success callback.
  bool IsLoadEnded() const { return _load_ended; }

  // Reads the answer in order: summary, rows, items, skills. False at the first missing key or
  // value of another form (what was read before stays).
  bool ReadResponse(const Dict& response, ReadStatus& status);

  // The stored summary, or a fresh one with the defaults (not stored).
  UserRecordData GetUserRecordData() const;
  // The stored row, or a fresh zero row with these keys (not stored).
  RecordData GetRecordData(int32_t a_user_id, int32_t a_type, int32_t a_date) const;
  std::vector<RecordItemData>& GetItemRecordData() { return _user_record_item_data; }
  std::vector<RecordSkillData>& GetSkillRecordData() { return _user_record_skill_data; }
  // Rows held (every user, type and date key).
  std::size_t RecordCount() const;

 private:
  static engine::Routine LoadRoutine(StdRecord* self, std::shared_ptr<HttpLoader> loader,
                                     std::function<void()> success);
  void StoreRecord(const RecordData& row);

  std::optional<UserRecordData> _user_record_data;
  std::map<int32_t, std::map<int32_t, std::map<int32_t, RecordData>>> _record_data;
  std::vector<RecordItemData> _user_record_item_data;
  std::vector<RecordSkillData> _user_record_skill_data;
  bool _load_ended = false;
};

}  // namespace Data

namespace GameRecord {

// The record kit's other request ("web/gamerecord/get_game_record.php"), which nothing calls.
class GameRecordModel {
 public:
  static constexpr const char* REQUEST_PATH = "web/gamerecord/get_game_record.php";
  // Readies the loader, queues the request under `a_ctrl_key`, sets `a_success_method` as the
  // loader's completion callback and starts it.
  static void GetGameRecord(HttpLoader& a_http_loader,
                            std::function<void(HttpLoader&)> a_success_method,
                            const std::string& a_ctrl_key);
};

}  // namespace GameRecord
