#pragma once

// The options of one match as a compact "AJ" record: version, match id, option kind and the
// option's own "AJ" text (so far the team rate of a team-battle match).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/codec/ReadStatus.h"

class League2GameOpDataI_NodeBase {
 public:
  virtual ~League2GameOpDataI_NodeBase() = default;
  virtual void SetData_fromStr(std::string_view str, ReadStatus& status) = 0;
};

class League2GameOpDataI_NodeStartTeamBtl : public League2GameOpDataI_NodeBase {
 public:
  // "AJ" with the version and the team rate.
  void SetData_fromStr(std::string_view str, ReadStatus& status) override;
  float GetTeamRate() const { return _team_rate; }

  int32_t _ver = 0;
  float _team_rate = 0.0f;
};

class League2GameOpDataI {
 public:
  enum class OPTION_DATA_TYPE : int32_t { NONE = 0, START_TEAM_BTL = 1 };

  // A text that does not read fails `status`; the option record is made only for a known kind.
  void SetData_fromStr(std::string_view str, ReadStatus& status);
  const std::shared_ptr<League2GameOpDataI_NodeBase>& GetOptionNode() const { return _option_node; }

  int32_t _user_id = 0;
  std::string _league_man_id;
  OPTION_DATA_TYPE _option_data_type = OPTION_DATA_TYPE::NONE;
  std::string _option_data_str;
  std::shared_ptr<League2GameOpDataI_NodeBase> _option_node;
};
