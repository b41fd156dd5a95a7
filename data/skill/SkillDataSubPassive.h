#pragma once

// A skill of conditional effects (nodes) on parameters of the own team or of the opponents
// during a league match. The nodes come from the node master; Setup links them once every
// master file has loaded.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/skill/SkillData.h"

class SkillDataSubPassive : public SkillData {
 public:
  enum class CONDITION_TYPE : int32_t {
    NONE = 0,
    LEAGUE = 1,
    LEAGUE_FIRST_HALF = 2,
    LEAGUE_SECOND_HALF = 3
  };
  enum class SUB_CONDITION_TYPE : int32_t { NONE = 0, POSTION_PROPER = 1 };
  enum class VAL_TYPE : int32_t { NONE = 0, PER = 1, VAL = 2 };
  enum class TARGET_PARAM_TYPE : int32_t {
    NONE = 0,
    SHOOT = 1,
    DRIBBLE = 2,
    PASS = 3,
    TECHNIC = 4,
    STAMINA_USE = 5,
    SKILL_STAMINA_USE = 6,
    RECOVERY = 7,
  };
  // Own side 1 to 16, the opposing side the same plus 100 (106 a placeholder).
  enum class TARGET_TYPE : int32_t {
    NONE = 0,
    MY_TEAM_ALL = 1,
    MY_TEAM_CATEGORY_FW = 2,
    MY_TEAM_CATEGORY_MF = 3,
    MY_TEAM_CATEGORY_DF = 4,
    MY_TEAM_CATEGORY_GK = 5,
    MY_ONLY = 6,
    MY_TEAM_CATEGORY_FW_CF = 7,
    MY_TEAM_CATEGORY_FW_WG = 8,
    MY_TEAM_CATEGORY_MF_OMF = 9,
    MY_TEAM_CATEGORY_MF_DMF = 10,
    MY_TEAM_CATEGORY_MF_SMF = 11,
    MY_TEAM_CATEGORY_DF_CB = 12,
    MY_TEAM_CATEGORY_DF_SB = 13,
    MY_TEAM_CATEGORY_FW_ST = 14,
    MY_TEAM_CATEGORY_MF_CMF = 15,
    MY_TEAM_CATEGORY_DF_SW = 16,
    TARGET_TEAM_ALL = 101,
    TARGET_TEAM_CATEGORY_FW = 102,
    TARGET_TEAM_CATEGORY_MF = 103,
    TARGET_TEAM_CATEGORY_DF = 104,
    TARGET_TEAM_CATEGORY_GK = 105,
    TARGET_TEAM_CATEGORY_NOP1 = 106,
    TARGET_TEAM_CATEGORY_FW_CF = 107,
    TARGET_TEAM_CATEGORY_FW_WG = 108,
    TARGET_TEAM_CATEGORY_MF_OMF = 109,
    TARGET_TEAM_CATEGORY_MF_DMF = 110,
    TARGET_TEAM_CATEGORY_MF_SMF = 111,
    TARGET_TEAM_CATEGORY_DF_CB = 112,
    TARGET_TEAM_CATEGORY_DF_SB = 113,
    TARGET_TEAM_CATEGORY_FW_ST = 114,
    TARGET_TEAM_CATEGORY_MF_CMF = 115,
    TARGET_TEAM_CATEGORY_DF_SW = 116,
  };

  // One effect of a sub-passive skill, a row of the node master.
  class Node {
   public:
    Node() = default;
    // "skill_id" and "sub_passive_node_id" optional (-1); the six others required.
    void SetData_fromMetaObj(const Dict& row, ReadStatus& status);

    int32_t GetSkillId() const { return _skill_id; }
    int32_t GetNodeId() const { return _node_id; }
    // Null once the owning record is gone (a later master load replaced it).
    std::shared_ptr<SkillDataSubPassive> GetSkillData() const { return _skill_data.lock(); }
    void SetSkillData(const std::shared_ptr<SkillDataSubPassive>& skill) { _skill_data = skill; }
    int32_t GetConditionType() const { return _condition_type; }
    int32_t GetSubConditionType() const { return _sub_condition_type; }
    int32_t GetTargetType() const { return _target_tyep; }
    int32_t GetValType() const { return _val_type; }
    int32_t GetTargetParamType() const { return _target_param_type; }
    int32_t GetVal() const { return _val; }
    bool IsValTypePercent() const { return _val_type == static_cast<int32_t>(VAL_TYPE::PER); }
    // VAL: the amount; PER: source x amount x 0.01 in single precision, cut toward zero; any
    // other type: the source.
    int32_t GetCalcAddValue(int32_t source) const;
    float GetCalcAddValue(float source) const;

    int32_t _skill_id = 0;
    int32_t _node_id = 0;
    // The owning record, set by AddNode.
    std::weak_ptr<SkillDataSubPassive> _skill_data;
    int32_t _condition_type = 0;
    int32_t _sub_condition_type = 0;
    int32_t _target_tyep = 0;
    int32_t _val_type = 0;
    int32_t _target_param_type = 0;
    int32_t _val = 0;
  };
  using NodeList = std::vector<std::shared_ptr<Node>>;

  // Replaces the node list with the given nodes of this skill (the node master's own objects);
  // no node is a master-data error that fails `status`.
  void Setup(const NodeList* nodes, ReadStatus& status);
  void AddNode(const std::shared_ptr<Node>& node);
  const NodeList& GetNodeList() const { return _node_list; }

  // False exactly for the opposing kinds 101 to 105 and 107 to 116.
  static bool TARGET_TYPE_IsMyTeam(int32_t target_type);

  NodeList _node_list;
};
