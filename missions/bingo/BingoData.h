#pragma once

// The bingo state read from the answer of "web/bingo/get_bingo_data.php": the open periods,
// one flat list of cards, and each card's cells, lines, line rewards and completion reward
// with their clear states (0 not cleared, 1 cleared by this very answer, 2 or more earlier).
// The current answer carries progress only, the texts come from the masters; the older one
// carries everything itself. Built once per scene start and never changed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/object/ObjectData.h"
#include "engine/EngineFwd.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "missions/bingo/BingoMasters.h"

namespace Bingo {

class BingoPeriodData;

// A thumbnail picture path of the answer as it goes into the asset server's URL, every part
// percent-encoded; none (logged) for an absolute path, a ".." part, a "\\", a scheme or a
// control character. The path names a download, never a local file.
std::optional<std::string> ThumbnailUrlPath(const std::string& path);

class RewardData {
 public:
  // No object for an empty text or one whose first entry is no heroine, item or gold.
  RewardData(const std::string& reward_data, int32_t clear_state, std::string message);
  bool IsNew() const { return _clear_state == 1; }
  bool IsClear() const { return _clear_state > 0; }
  // The heroine icon, or the item picture (gold shows item 4); none without an object.
  std::shared_ptr<engine::Sprite> GetIconSprite() const;
  // "<name> x<count>"; empty without an object.
  std::string NameAndCount() const;

  std::shared_ptr<GameLib::ObjectData> _obj_data;
  int32_t _clear_state = 0;
  std::string _message;
};

class BingoLinePosData {
 public:
  bool IsNew() const { return _clear_state == 1; }
  bool IsClear() const { return _clear_state > 0; }

  int32_t _line_pos_id = 0;
  std::vector<int32_t> _unit_id_list;
  int32_t _clear_state = 0;
};

class BingoLineData {
 public:
  BingoLineData(int32_t line_id, std::string reward_data, int32_t clear_state);
  bool IsNew() const { return _reward_data_cls.IsNew(); }
  bool IsClear() const { return _reward_data_cls.IsClear(); }

  int32_t _line_id = 0;
  std::string _reward_data;
  int32_t _clear_state = 0;
  RewardData _reward_data_cls;
};

class BingoUnitData {
 public:
  BingoUnitData(int32_t unit_id, std::string reward_data, int32_t clear_state, int32_t unit_value,
                int32_t clear_value, std::string message, std::string detail_message,
                std::shared_ptr<BingoUnitDataM> master);
  bool IsNew() const { return _reward_data_cls.IsNew(); }
  bool IsClear() const { return _reward_data_cls.IsClear(); }
  // The goal type of the master row; none in the older form.
  const BingoUnitTypeDataM* GoalType() const;

  int32_t _unit_id = 0;
  std::string _reward_data;
  int32_t _clear_state = 0;
  int32_t _unit_value = 0;
  int32_t _clear_value = 0;
  std::string _message;
  std::string _detail_message;
  RewardData _reward_data_cls;
  std::shared_ptr<BingoUnitDataM> _bingoUnitDataM;
};

class BingoData {
 public:
  bool IsNew() const { return _reward_data_cls.IsNew(); }
  bool IsClear() const { return _reward_data_cls.IsClear(); }
  bool IsNewClearLine() const;
  bool IsNewClearUnit() const;
  // Something for the reward sequence: a new completion, line reward or cell.
  bool HasNews() const { return IsNew() || IsNewClearLine() || IsNewClearUnit(); }
  // Completion reward, line rewards, cell rewards; those with an object only.
  std::vector<std::shared_ptr<GameLib::ObjectData>> GetRewardObjDataList() const;

  int32_t _period_id = 0;
  int32_t _bingo_id = 0;
  int32_t _clear_state = 0;
  std::string _reward_data;
  std::vector<BingoLinePosData> _line_pos_data_list;
  std::vector<std::shared_ptr<BingoLineData>> _line_data_list;
  std::vector<std::shared_ptr<BingoUnitData>> _unit_data_list;
  RewardData _reward_data_cls{"", 0, ""};
  BingoPeriodData* _parent_period_data = nullptr;
};

class BingoPeriodData {
 public:
  int32_t _period_id = 0;
  std::string _name;
  std::string _icon_img_path;
  std::string _icon_select_img_path;
  std::string _end_date;
  int32_t _bingo_data_index = 0;
  std::vector<std::shared_ptr<BingoData>> _bingo_data_list;
};

class OpenResponseData {
 public:
  static constexpr const char* COMPLETION_MESSAGE = "Completion reward";
  static constexpr const char* LINE_MESSAGE = " line reward";
  static constexpr int32_t SE_COUNT = 5;

  // The answer read at the game time `now`.
  OpenResponseData(const Dict& response, DateTime now);

  static bool IsInPeriod(const std::string& start_date, const std::string& end_date, DateTime time);
  // The end shown for a weekly period read at `now`: the coming Monday 02:59:59.
  static DateTime WeeklyEnd(DateTime now);
  // Letters, digits and "_" only: a name from the answer must not reach the sound files as a
  // path.
  static bool IsSoundName(const std::string& name);

  // None past the last card.
  std::optional<std::vector<std::shared_ptr<GameLib::ObjectData>>> GetRewardObjDataList(
      int32_t bingo_index) const;
  void LoadSe() const;
  void UnloadSe() const;
  // None outside the list.
  std::shared_ptr<BingoData> Card(int32_t index) const;
  int32_t CardCount() const { return static_cast<int32_t>(_bingo_data_list.size()); }

  std::vector<std::string> _load_se_ary;
  std::string _user_create_time;
  std::vector<std::shared_ptr<BingoPeriodData>> _bingo_period_data_dic;
  std::vector<std::shared_ptr<BingoData>> _bingo_data_list;

 private:
  void ReadCurrent(const Dict& response, DateTime now);
  void ReadOlder(const Dict& response);
  void AddPeriod(std::shared_ptr<BingoPeriodData> period);
};

}  // namespace Bingo
