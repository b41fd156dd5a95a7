/*
 * Reads a match's options in two layers: the outer record yields an option kind and a text, and
 * that text is itself a record which the node for the kind parses. Both layers read into locals
 * and check the parser before they store anything.
 */
#include "data/league/records/League2GameOpDataI.h"

#include "data/user/UserData.h"
#include "net/codec/AJStrParser.h"

namespace {

bool Import(AJStrParser& parser, std::string_view str, const char* what, ReadStatus& status) {
  if (parser.ImportString(str)) return true;
  status.Fail(std::string(what) + " \"" + std::string(str) + "\" is not an \"AJ\" record");
  return false;
}

}  // namespace

void League2GameOpDataI_NodeStartTeamBtl::SetData_fromStr(std::string_view str,
                                                          ReadStatus& status) {
  AJStrParser parser;
  if (!Import(parser, str, "team-battle option", status)) return;
  const int32_t ver = parser.GetValInc<int32_t>();
  const float team_rate = parser.GetValInc<float>();
  if (!parser.status()) {
    status.Fail("team-battle option: " + parser.status().error());
    return;
  }
  _ver = ver;
  _team_rate = team_rate;
}

void League2GameOpDataI::SetData_fromStr(std::string_view str, ReadStatus& status) {
  AJStrParser parser;
  if (!Import(parser, str, "match options", status)) return;
  // The value is dropped, but the read moves the parser on; without it each later field would be
  // taken one place too early.
  parser.GetValInc<int32_t>();  // format version
  std::string league_man_id = parser.GetValInc<std::string>();
  const int32_t type = parser.GetValInc<int32_t>();
  std::string option = parser.GetValInc<std::string>();
  if (!parser.status()) {
    status.Fail("match options: " + parser.status().error());
    return;
  }
  _user_id = UserData::GetUserId();
  _league_man_id = std::move(league_man_id);
  _option_data_type = static_cast<OPTION_DATA_TYPE>(type);
  _option_data_str = std::move(option);
  // The outer fields are already stored here. If the inner text fails, the node is still attached
  // with its version 0 and rate 0, so callers must look at the status.
  if (_option_data_type == OPTION_DATA_TYPE::START_TEAM_BTL) {
    auto node = std::make_shared<League2GameOpDataI_NodeStartTeamBtl>();
    node->SetData_fromStr(_option_data_str, status);
    _option_node = std::move(node);
  }
}
