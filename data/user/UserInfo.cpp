/*
 * Takes the server's tab-separated record apart into public counters and keeps a lazily counted
 * number of injured players. SetUserInfo parses into a local array first and copies to the members
 * at the end, so a bad record leaves the old values whole. The injury count comes from a callback
 * shared by the whole program; it is asked again only when the count is marked stale or the
 * earliest injury end has passed.
 */
#include "data/user/UserInfo.h"

#include <array>

#include "data/campaign/DurationPass.h"
#include "data/user/UserDataManager.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"

namespace {

UserInfo::InjuryEndsSource& InjuryEnds() {
  static UserInfo::InjuryEndsSource source;
  return source;
}

}  // namespace

void UserInfo::SetInjuryEndsSource(InjuryEndsSource source) {
  InjuryEnds() = std::move(source);
}

UserInfo::UserInfo() : _nextRecoveryTime(TimeManager::GetNowDateTime()) {}

bool UserInfo::SetUserInfo(std::string_view text) {
  std::array<int32_t, USER_INFO_FIELDS> fields{};
  std::size_t index = 0;
  std::size_t start = 0;
  // The <= lets an empty last field count as a field; once the last one is read, start is size + 1
  // and the loop ends. Fields past the fourteenth are ignored.
  for (; index < USER_INFO_FIELDS && start <= text.size(); ++index) {
    // With no further tab, find gives npos and min turns it into the end of the text.
    const std::size_t end = std::min(text.find('\t', start), text.size());
    if (index > 0) {
      const auto number = NumberText::ParseInt32(text.substr(start, end - start));
      if (!number) {
        Common::LogError("UserInfo: field " + std::to_string(index) +
                         " of \"user_info\" is not an integer");
        return false;
      }
      fields[index] = *number;
    }
    start = end + 1;
  }
  if (index < USER_INFO_FIELDS) {
    Common::LogError("UserInfo: \"user_info\" has " + std::to_string(index) + " fields, " +
                     std::to_string(USER_INFO_FIELDS) + " expected");
    return false;
  }
  PresentNum = fields[1];
  PresentGeneralNum = fields[2];
  PresentAdministrationNum = fields[3];
  notYetReadScenarioNum = fields[4];
  notYetReadCaptainScenarioNum = fields[5];
  FriendMaxNum = fields[6];
  FriendOffsetNum = fields[7];
  challengeNum = fields[8];
  InformationNum = fields[9];
  VipLv = fields[10];
  VoteStartFlg = fields[11];
  OpenSkillMixerFlg = fields[12] == 1;
  BingoNum = fields[13];
  return true;
}

void UserInfo::SetReleaseAdv(std::string_view text) {
  ReleaseAdv = Common::SplitText(text, "|");
}

void UserInfo::Init() {
  LastSawInformationTime = TimeManager::GetNowDateTime();
  LocalCacheValidTime = LastSawInformationTime;
}

int32_t UserInfo::injuryPlayerNum() {
  if (_isInjuryNumDusty || _nextRecoveryTime <= TimeManager::GetNowDateTime()) {
    updateinjuryPlayerNum();
  }
  return _injuryNum;
}

void UserInfo::updateinjuryPlayerNum() {
  _injuryNum = 0;
  // With nobody injured this stays at the maximum, so only the stale mark causes another count.
  _nextRecoveryTime = DateTime::MaxValue();
  if (InjuryEnds()) {
    for (const DateTime end : InjuryEnds()()) {
      ++_injuryNum;
      if (end < _nextRecoveryTime) _nextRecoveryTime = end;
    }
  }
  _isInjuryNumDusty = false;
}

std::shared_ptr<ScoutPass> UserInfo::ScoutPassInst() const {
  auto passes = GameLib::UserDataManager::GetInstance()->Get<DurationPassManager>(
      GameLib::UserDataManager::DataType::DURATION_PASS);
  return passes ? passes->GetScoutPass() : nullptr;
}
