// The scene "game_record": the user's record on one scrolling page. A profile block, the
// league and exhibition figures of this month beside the all-time ones, and the held items
// and skills in pooled lists. Everything comes from the record store (Data::StdRecord).
#pragma once

// Layout: the template "Prefabs/GameRecord/GameRecordManager"; its root carries the manager,
// the page (GameRecordInfoList) and the store. Block properties name the label objects by
// the fields below; the league block's pairs list two objects each (month, then all time).
// Item and skill rows are the templates named by "_base_list_obj", recycled 22 at a time.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class HttpLoader;
class ObjectIcon;
class ScrollControlList;

namespace Data {
class StdRecord;
}

namespace GameRecord {

using Label = engine::ObjRef<engine::SceneObject>;
using LabelPair = std::array<Label, 2>;

class GameRecordUserInfo : public engine::Component {
 public:
  void SetUserData(Data::StdRecord& record);
  void ReadProperties(const engine::PropertyReader& reader) override;

  Label _user_id, _user_name, _user_level, _user_next_level_exp, _act, _friend, _heart, _money,
      _start_date, _fan_month;
  engine::ObjRef<engine::SceneObject> _obj_icon;
  engine::ObjRef<ObjectIcon> _icon;
  Label _text_team_name, _text_rental_chara_name, _text_free_NH, _text_buy_NH, _text_sum_NH;
};

class GameRecordLeagueInfo : public engine::Component {
 public:
  void SetLeagueData(Data::StdRecord& record);
  void ReadProperties(const engine::PropertyReader& reader) override;

  // League pairs, then the exhibition's in the same order: games, wins, losses, points got,
  // points lost, winning rate, average points got, average points lost.
  std::array<LabelPair, 8> _league;
  std::array<LabelPair, 8> _exhibition;
};

// The item and skill blocks share their pooled list.
class GameRecordListInfo : public engine::Component {
 public:
  static constexpr int32_t POOL_SIZE = 22;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _list_obj;
  engine::ObjRef<engine::SceneObject> _base_list_obj;
  Label _pos_num;

 protected:
  void Build(std::vector<std::shared_ptr<void>> data, bool skills);
};

class GameRecordItemInfo : public GameRecordListInfo {
 public:
  void SetItemData(Data::StdRecord& record);
};

class GameRecordSkillInfo : public GameRecordListInfo {
 public:
  void SetSkillData(Data::StdRecord& record);
};

class GameRecordInfoList : public engine::Component {
 public:
  void InitItemList(std::shared_ptr<HttpLoader> loader, Data::StdRecord& record);
  void Init(Data::StdRecord& record);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ScrollControlList> _scroll_list;
  engine::ObjRef<GameRecordUserInfo> _record_user;
  engine::ObjRef<GameRecordLeagueInfo> _record_league;
  engine::ObjRef<GameRecordSkillInfo> _record_skill;
  engine::ObjRef<GameRecordItemInfo> _record_item;
};

class GameRecordManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "game_record";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/GameRecord/GameRecordManager";
  static constexpr const char* ASSET_CTRL_KEY = "GameRecordManager";

  GameRecordManager();
  ~GameRecordManager() override;

  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  void DestoryScene() override;

  bool IsFilled() const { return _filled; }
  GameRecordInfoList* Page() const { return _game_record_info_list.get(); }

 private:
  std::shared_ptr<HttpLoader> _http_loader;
  engine::ObjRef<GameRecordInfoList> _game_record_info_list;
  engine::ObjRef<Data::StdRecord> _std_record;
  bool _filled = false;
};

void RegisterGameRecordScene();

}  // namespace GameRecord
