#pragma once

// The nested records of a match result: the per-player rows, the owner's before-and-after
// values with the team-battle and type-5 event extras, the event-league effects and the
// special event point entries. Readers report a bad value through `status` and keep what
// they read before it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/object/ObjectManager.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

// The players of the match, from the JSON text whose member "n" holds one compact row each.
class League2ResultCharaInfoData {
 public:
  struct Node {
    // 11 or 12 comma-separated fields; fewer fail `status`.
    void SetData_fromStr(std::string_view str, ReadStatus& status);

    const std::string& GetGlobalManId() const { return _global_man_id; }
    int32_t GetCharaId() const { return _chara_id; }
    int32_t GetPose() const { return _pose; }
    int32_t GetCostume() const { return _costume; }
    int32_t GetMaxLv() const { return _max_lv; }
    bool IsRental() const { return _is_rental; }
    bool IsMvp() const { return _is_mvp; }
    bool IsInjury() const { return _is_injury; }
    int32_t GetBeforExp() const { return _befor_exp; }
    int32_t GetAfterExp() const { return _after_exp; }
    int32_t GetScoreNum() const { return _score_num; }
    bool IsSpecialMvp() const { return _is_special_mvp; }
    bool IsEmpty() const { return _chara_id < 1; }

    std::string _global_man_id;
    int32_t _chara_id = 0;
    int32_t _pose = 0;
    int32_t _costume = 0;
    int32_t _max_lv = 0;
    bool _is_rental = false;
    bool _is_mvp = false;
    bool _is_injury = false;
    int32_t _befor_exp = 0;
    int32_t _after_exp = 0;
    int32_t _score_num = 0;
    bool _is_special_mvp = false;
  };

  // Appends the rows of the text (the list is not cleared); an empty text reads nothing.
  void fromValueString(std::string_view val_str, ReadStatus& status);

  const std::vector<Node>& GetCharaInfoNodeList() const { return _node_list; }
  const Node* GetCharaInfoNode(std::string_view global_man_id) const;
  std::string GetMvpCharaGlobalManId() const;
  // Counted once; later reads keep the first count.
  int32_t GetInjuryCharaNum();
  int32_t GetMyCharaNum() const;

  std::vector<Node> _node_list;
  int32_t _injury_num = -1;
};

// The type-5 event's choice of multipliers.
class League2ResultEtcDataEventType5Data {
 public:
  void fromValueString(std::string_view val_str, ReadStatus& status);

  const std::vector<int32_t>& GetValueList() const { return _value_list; }
  int32_t GetSelectIndex() const { return _select_index; }
  bool IsSelected() const { return _select_index >= 0; }
  int32_t GetSelectValue() const;
  // The last of the largest values; -1 for none.
  int32_t GetMaxValueIndex() const;
  int32_t GetBeforePoint() const { return _before_point; }
  int32_t GetAfterPoint() const { return _after_point; }
  bool IsBonusEffect() const { return _is_bonus_effect; }
  const std::string& GetBonusEffectCharaFullId() const { return _bonus_effect_chara_full_id; }

  // The heroine shown for a bonus without one of its own.
  static constexpr int32_t DEFAULT_BONUS_CHARA_ID = 3249;

  int32_t _ver = 0;
  std::vector<int32_t> _value_list;
  int32_t _select_index = -1;
  int32_t _before_point = 0;
  int32_t _after_point = 0;
  bool _is_bonus_effect = false;
  std::string _bonus_effect_chara_full_id;
};

// A team battle's points of the match.
class TeamBtlInfoData {
 public:
  void fromValueString(std::string_view val_str, ReadStatus& status);

  int32_t GetTeamId() const { return _team_id; }
  int32_t GetBasePoint() const { return _base_point; }
  int32_t GetDeckBonus() const { return _deck_bonus; }
  int32_t GetTotalPoint() const { return _total_point; }
  int32_t GetTotalPointPlain() const { return _total_point_plain; }
  float GetTeamRate() const { return _team_rate; }

  int32_t _ver = 0;
  int32_t _base_point = 0;
  int32_t _deck_bonus = 0;
  int32_t _team_id = 0;
  float _team_rate = 1;
  int32_t _total_point = 0;
  int32_t _total_point_plain = 0;
};

// The owner's before-and-after values; only the members present are read.
class League2ResultEtcData {
 public:
  void fromValueString(std::string_view val_str, ReadStatus& status);

  int32_t GetBeforeOwnerLevel() const { return _owner_before_lv; }
  int32_t GetAfterOwnerLevel() const { return _owner_after_lv; }
  int32_t GetBeforeOwnerFriendNum() const { return _owner_before_friend_num; }
  int32_t GetAfterOwnerFriendNum() const { return _owner_after_friend_num; }
  int64_t GetBeforeOwnerExp() const { return _owner_before_exp; }
  int64_t GetAfterOwnerExp() const { return _owner_after_exp; }
  const std::shared_ptr<TeamBtlInfoData>& GetTeamBtlInfoData() const { return _team_btl_info_data; }
  const std::shared_ptr<League2ResultEtcDataEventType5Data>& GetEventType5Data() const {
    return _event_type5_data;
  }
  void SetEventType5Data(std::shared_ptr<League2ResultEtcDataEventType5Data> data) {
    _event_type5_data = std::move(data);
  }
  // Empty for no ids; a piece that is not an integer fails `status` and is left out.
  std::vector<int32_t> GetUnlockFormationIdAry(ReadStatus& status) const;

  int32_t _ver = 0;
  int32_t _owner_before_lv = 0;
  int32_t _owner_after_lv = 0;
  int32_t _owner_before_friend_num = 0;
  int32_t _owner_after_friend_num = 0;
  int64_t _owner_before_exp = 0;
  int64_t _owner_after_exp = 0;
  std::string _unlock_formation_ids_str;
  std::shared_ptr<TeamBtlInfoData> _team_btl_info_data;
  std::shared_ptr<League2ResultEtcDataEventType5Data> _event_type5_data;
};

// What an event league's effects brought: gold, items, a heroine.
class League2EventLeagueInfoData {
 public:
  enum class EFFECT_ID : int32_t { NONE = 0, GOLD = 1, ITEM = 2 };
  struct CharaNode {
    int32_t _chara_id = 0;
    int32_t _chara_pose = 0;
    int32_t _chara_costume = 0;
  };
  struct Node {
    void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
    int32_t GetEffectId() const { return _effect_id; }
    const std::string& GetItemDataStr() const { return _item_data_str; }
    int32_t GetCharaId() const { return _chara_id; }
    int32_t GetCharaPose() const { return _chara_pose; }
    int32_t GetCharaCostume() const { return _chara_costume; }
    std::vector<ObjectManager::ObjectData> CreateItemDataList(ReadStatus& status) const;
    CharaNode CreateCharaNode() const { return {_chara_id, _chara_pose, _chara_costume}; }

    int32_t _effect_id = 0;
    std::string _item_data_str;
    int32_t _chara_id = 0;
    int32_t _chara_pose = 0;
    int32_t _chara_costume = 0;
  };

  // Each member value of the object is one node, appended.
  void SetData_fromJsonStr(std::string_view json_str, ReadStatus& status);
  void SetData_fromMetaObj(const Dict* meta_obj, ReadStatus& status);

  const std::vector<Node>& GetNodeList() const { return _node_list; }
  std::vector<ObjectManager::ObjectData> CreateAllObjectDataList(ReadStatus& status) const;
  // One per distinct heroine, pose and costume, in order of first appearance.
  std::vector<CharaNode> CreateCharaNodeList() const;

  std::vector<Node> _node_list;
};

// One special event point entry of a result ("ver,event,type,special type,plain,base,point,
// rate").
class EventSpecialNode {
 public:
  enum EVENT_SPECIAL_TYPE : int32_t { TYPE_POINT = 1, TYPE_ROTON_ITEM = 2, TYPE_AC_POINT = 3 };
  static constexpr int32_t MIN_VER = 3;

  // False (only `_ver` set) for an entry below version 3; an accepted entry needs all 8
  // fields, else `status` fails.
  bool SetData_fromStr(std::string_view str, ReadStatus& status);

  int32_t _ver = 0;
  int32_t _event_id = 0;
  int32_t _event_type = 0;
  int32_t _event_special_type = 0;
  int32_t _plain_event_point = 0;
  int32_t _base_event_point = 0;
  int32_t _event_point = 0;
  int32_t _rate_per_val = 0;
  int32_t _param_type = 0;
};

namespace League2ResultRead {
// The object of a JSON text member; `status` fails for text that is no JSON object.
std::optional<Dict> JsonObject(std::string_view text, std::string_view what, ReadStatus& status);
// A strict integer piece; `status` fails and 0 is returned for anything else.
int32_t StrictInt(std::string_view piece, std::string_view what, ReadStatus& status);
// A game constant read as an integer; the default when it is missing or no integer.
int32_t ConstInt(std::string_view name, int32_t def);
}  // namespace League2ResultRead
