#pragma once

// The ex-status feature's data: the parameter types, the level master
// "db/chara_ex_status_data_m.dat", the point step master "db/ex_status_point_data_m.dat", the
// card's point record and the open answer.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "foundation/record/Value.h"

namespace StdChara {
class CharaDataEx;
}

namespace CharaExStatusUtil {

enum class ParamType : int32_t { Shoot = 1, Dribble = 2, Pass = 3, Deffence = 4, Stamina = 5 };
inline constexpr ParamType kParamTypes[] = {ParamType::Shoot, ParamType::Dribble, ParamType::Pass,
                                            ParamType::Deffence, ParamType::Stamina};

// The shown name; empty for a value outside the five.
std::string CalcName(ParamType type);
// The card's parameter index; 0 for a value outside the five.
int32_t ConvertToCharaParamType(ParamType type);
// The card's ex-status level of that type (0 when it has none).
int32_t LevelOf(const StdChara::CharaDataEx& card, ParamType type);

}  // namespace CharaExStatusUtil

struct CharaExStatusDataM {
  int32_t ParamType = 0;
  int32_t Lv = 0;
  int32_t Value = 0;  // the whole bonus at that level
};

struct ExStatusPointDataM {
  int32_t ExStatusPointId = 0;
  int32_t GameNum = 0;
  int32_t ExPoint = 0;  // total points earned on reaching the step
};

class CharaExStatusDataMManager {
 public:
  using Row = std::shared_ptr<const CharaExStatusDataM>;
  void Init();
  void Init(const Dict& table);
  static std::vector<Row> LoadGetDataMListFromFile();

  // The number of rows of the type: its levels run from 1 without gaps.
  int32_t GetMaxLevelByParamType(CharaExStatusUtil::ParamType type) const;
  Row GetCharaExStatusDataMByParamTypeAndLevel(CharaExStatusUtil::ParamType type,
                                               int32_t level) const;
  // The bonus at that level; 0 without a row (level 0 is no bonus).
  int32_t BonusAt(CharaExStatusUtil::ParamType type, int32_t level) const;
  // By level ascending; none for a type without rows.
  std::optional<std::vector<Row>> GetCharaExStatusDataMListByParamType(
      CharaExStatusUtil::ParamType type) const;

 private:
  void Index(std::vector<Row> rows);

  std::vector<Row> _charaExStatusDataMList;
  std::map<int32_t, std::map<int32_t, size_t>> _indexDic;
};

class ExStatusPointDataMManager {
 public:
  using Row = std::shared_ptr<const ExStatusPointDataM>;
  void Init();
  void Init(const Dict& table);
  static std::vector<Row> LoadGetDataMListFromFile();
  Row GetExStatusPointDataMById(int32_t id) const;

 private:
  void Index(std::vector<Row> rows);

  std::vector<Row> _exStatusPointDataMList;
  std::map<int32_t, size_t> _indexDic;
};

// The card's points: four decimal integers separated by "\r".
class ExStatusPointDataI {
 public:
  // False, and nothing changed, unless the text holds four integers.
  bool Init(std::string_view text);

  int32_t CharaManId() const { return _charaManId; }
  int32_t NowExStatusPointId() const { return _nowExStatusPointId; }
  int32_t ExPoint() const { return _exPoint; }
  int32_t UseExPoint() const { return _useExPoint; }

 private:
  int32_t _charaManId = 0;
  int32_t _nowExStatusPointId = 0;
  int32_t _exPoint = 0;
  int32_t _useExPoint = 0;
};

namespace Chara::ExStatus {

// The open answer: a number not read, the points gained since the last open, the point record,
// on three lines.
class OpenResponseData {
 public:
  // Fails, keeping nothing of the text, when a line is missing or does not parse.
  static std::optional<OpenResponseData> Parse(std::string_view text);
  // A bare point record from an action's answer; false and unchanged when it does not parse.
  bool SetupExStatusPointDataI(std::string_view text);
  void SetupOpened() { _addExPoint = 0; }

  int32_t AddExPoint() const { return _addExPoint; }
  const ExStatusPointDataI& PointData() const { return _exStatusPointDataI; }

 private:
  int32_t _addExPoint = 0;
  ExStatusPointDataI _exStatusPointDataI;
};

// The masters, read once, and the open data of the card last opened.
struct DataManager {
  void Init() {
    _charaExStatusDataMManager.Init();
    _exStatusPointDataMManager.Init();
  }
  void SetOpenResponseData(OpenResponseData data) { _openResponseData = std::move(data); }
  // The page's row icon of a parameter, which the dialogs show too; the first one kept.
  void AddSpriteIcon(CharaExStatusUtil::ParamType type, std::shared_ptr<engine::Sprite> sprite) {
    if (sprite) _spriteIconDic.emplace(type, std::move(sprite));
  }
  std::shared_ptr<engine::Sprite> GetSpriteIcon(CharaExStatusUtil::ParamType type) const {
    const auto it = _spriteIconDic.find(type);
    return it == _spriteIconDic.end() ? nullptr : it->second;
  }

  std::optional<OpenResponseData> _openResponseData;
  CharaExStatusDataMManager _charaExStatusDataMManager;
  ExStatusPointDataMManager _exStatusPointDataMManager;
  std::map<CharaExStatusUtil::ParamType, std::shared_ptr<engine::Sprite>> _spriteIconDic;
};

}  // namespace Chara::ExStatus
