#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "data/training/TrainingMenuParam.h"
#include "data/user/UserDataSet.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class Value;

namespace GameLib::TrainingData {

// The player's training state (per-user data type TRAINING, "training_data").
class TrainingUserData : public UserDataSet {
 public:
  // One owned menu.
  struct TrainingMenu {
    TrainingMenu() = default;
    TrainingMenu(int32_t man_id, int32_t menu, DateTime get_time)
        : _man_id(man_id), _menu(menu), _get_time(get_time) {}
    // "man_id", "menu" and "get_time" (a clock text), each required.
    TrainingMenu(const Dict& dict, ReadStatus& status);

    int32_t _man_id = 0;
    int32_t _menu = 0;
    DateTime _get_time;
  };

  TrainingUserData() = default;
  TrainingUserData(const Value& value, ReadStatus& status) { InitMetaData(value, status); }
  // TAB-separated: item 1 the menu capacity, item 2 "|"-separated entries of own id, menu id
  // and compact get time joined by ",". A missing item, a number of another form or a repeated
  // own id fail `status` and keep the held state.
  void InitMetaData(const Value& value, ReadStatus& status);
  int32_t GetTrainingMenuNum(int32_t menu) const;

  // The data cache's builder of type TRAINING: null (logged) when the text is refused.
  static std::shared_ptr<UserDataSet> Build(const Value& value);

  int32_t _extend = 0;
  std::map<int32_t, std::shared_ptr<TrainingMenu>> _menu_list;
};

// A list entry of the training screens: an owned menu with its master row.
struct TrainingMenuContainer {
  TrainingMenuContainer(std::shared_ptr<TrainingUserData::TrainingMenu> user_data,
                        std::shared_ptr<const TrainingMenuParam> master_data)
      : _userData(std::move(user_data)), _masterData(std::move(master_data)) {}
  std::shared_ptr<TrainingUserData::TrainingMenu> _userData;
  std::shared_ptr<const TrainingMenuParam> _masterData;
};

// The server's result of one training.
class TrainingResult {
 public:
  TrainingResult() = default;
  // TAB-separated: items 1 to 3 result, support flag, staff heroine; 4 and 5 the parameters
  // before and the gains joined by ","; 6 and 7 league games before and added. Fewer items or
  // a number of another form fail `status`.
  TrainingResult(const Value& value, ReadStatus& status) { InitMetaData(value, status); }
  void InitMetaData(const Value& value, ReadStatus& status);

  int32_t _result = 0;
  int32_t _token_flg = 0;
  int32_t _staff_chara_id = -1;
  std::vector<int32_t> _exe_chara_param;
  std::vector<int32_t> _param_up;
  int32_t _leagueGameNumBefore = 0;
  int32_t _leagueGameNumUp = 0;
};

}  // namespace GameLib::TrainingData
