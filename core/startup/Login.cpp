// The login of the start-up chain: a new account for a device without one, else the stored
// account's data; the league setting, the per-user blocks and the boot data of the answer; the
// account kept on the device before anything goes on; the purchase bridge's resume of
// unfinished purchases.

#include <memory>
#include <optional>
#include <string>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/LocalData.h"
#include "data/master/MasterRowRead.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserInfo.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/HttpRequest2.h"
#include "net/store/PurchasePlugin.h"

namespace GameLib {

namespace {

constexpr const char* kCreateUserPath = "web/user/create_user.php";
constexpr const char* kGetUserDataPath = "web/user/get_user_data.php";
constexpr float kCreateUserTimeOut = 100000.0f;

using DataType = UserDataManager::DataType;

// The per-user blocks a login answer may carry, by their data set.
constexpr std::pair<const char*, DataType> kLoginBlocks[] = {
    {"expedition_data", DataType::EXPEDITION},
    {"skill_mixer_data", DataType::SKILL_MIXER},
    {"vote_data", DataType::VOTE},
    {"vip_data", DataType::VIP},
    {"team_btl_data", DataType::TEAM_BATTLE},
};

// The answer failed to read: the same end as an unreadable answer of the request layer.
void EndAsUnreadable(const std::string& why) {
  engine::LogError("GameMgr login: unreadable answer: " + why);
  ErrorPanelCtrl::GetInstance()->StartErrorPanel_gotoTop(
      HttpRequest2Codes::ERROR_ID::RESPONSE_ERROR, nullptr);
}

// What the answer's handling tells the login routine.
struct LoginState {
  bool handled = false;
  // The account the server answered with is held in memory only: why its save failed.
  std::optional<std::string> unsaved;
};

// Saves the account the answer gave; on failure the state holds why.
void KeepAccount(LoginState& state) {
  const UserData::SaveResult saved = UserData::SaveUserData();
  if (saved.kept) {
    state.unsaved.reset();
    return;
  }
  engine::LogError("GameMgr login: the account is not saved, the disk is full or not writable: " +
                   saved.error);
  state.unsaved = saved.error;
}

// Until the account is on the device nothing goes on: a start without it would ask the server
// for a second account and leave this one behind. Memory keeps it for every retry (and across
// a system reset, after which the login asks for this same account).
engine::Routine RetryAccountSave(std::shared_ptr<LoginState> state) {
  auto retried = std::make_shared<bool>(false);
  ErrorPanelCtrl::GetInstance()->StartSaveErrorPanel(
      [retried] { *retried = true; },
      "Your account could not be saved:\nthe disk is full or not writable.\n" +
          UserData::GetFileName());
  const bool* done = retried.get();
  co_await engine::WaitUntil{[done] { return *done; }};
  KeepAccount(*state);
}

// The league setting record of a login answer, "version<TAB>uniform colour type"; read
// before anything of the answer is applied.
std::optional<LeagueUserSettingDataI> ReadLeagueUserSetting(const Value& value,
                                                            ReadStatus& status) {
  LeagueUserSettingDataI setting;
  ReadStatus read;
  setting.SetData_fromString(value.ToText(), read);
  if (!read) {
    status.Fail("\"league_user_setting_data_i\": " + read.error());
    return std::nullopt;
  }
  return setting;
}

}  // namespace

engine::Routine GameMgr::subfunc_login() {
  return LoginRoutine(shared_from_this());
}

ReadStatus GameMgr::ApplyLoginResponse(const Dict& res, bool existing_account) {
  ReadStatus status;
  const Value* user_data = res.Find("user_data");
  std::optional<int32_t> hearts;
  if (existing_account) {
    if (!user_data) status.Fail("\"user_data\" missing");
    hearts = MasterRowRead::ParsedInt(res, "minigameHeart", std::nullopt, status);
    if (!status) return status;
  }
  std::optional<LeagueUserSettingDataI> league_setting;
  if (const Value* v = res.Find("league_user_setting_data_i")) {
    league_setting = ReadLeagueUserSetting(*v, status);
    if (!status) return status;
  }
  if (user_data && !UserData::ApplyUserData_fromResponseStr(user_data->ToText())) {
    status.Fail("\"user_data\": malformed account record");
    return status;
  }
  if (league_setting) {
    league_setting->SetUserId(UserData::GetUserId());
    UserData::SetLeagueUserSettingDataI(*league_setting);
  }
  UserDataManager& blocks = *UserDataManager::GetInstance();
  for (const auto& [key, type] : kLoginBlocks) {
    if (const Value* v = res.Find(key))
      blocks.SetServerResponseData(static_cast<int32_t>(type), *v);
  }
  if (hearts) UserData::setMinigameVHeart(*hearts);
  return responseBootData(res);
}

engine::Routine GameMgr::LoginRoutine(std::shared_ptr<GameMgr> self) {
  GameMgr* mgr = self.get();
  mgr->Loacl_data().Load();
  mgr->_is_user_check_cmp = false;
  engine::LogInfo("local_user_id=" + std::to_string(UserData::GetUserId()));
  UserDataManager::GetInstance()->SetUpdateDataRequestPoolFlag_LeagueSettingDataLocal(false);

  const bool existing = UserData::GetUserId() != -1;
  if (!existing) engine::LogInfo("create.");
  auto request = std::make_shared<HttpRequest2>();
  request->Startup();
  request->SetUrl(Common::GetWebServerURL(existing ? kGetUserDataPath : kCreateUserPath));
  Dict& field = request->Field();
  if (existing) field.Set("user_id", Value(std::to_string(UserData::GetUserId())));
  field.Set("adver_id", Value(mgr->AdverId()));
  if (!existing) field.Set("id_token", Value(""));
  field.Set("get_vheart", Value(std::to_string(UserData::getMinigameVHeart())));
  if (existing) {
    request->SetChkTokenFlg(true);
  } else {
    request->SetChkTokenFlg(false);
    request->SetTimeOutSecond(kCreateUserTimeOut);
  }
  // The answer's handling, shared with the callback, which may outlive this routine.
  auto state = std::make_shared<LoginState>();
  std::weak_ptr<GameMgr> weak = self;
  request->SetCallBack(
      [](HttpRequest2&) {},
      [state, weak, existing](HttpRequest2& done) {
        const auto owner = weak.lock();
        if (!owner) return;
        if (ReadStatus applied = owner->ApplyLoginResponse(done.GetReturnData(), existing);
            !applied) {
          EndAsUnreadable(applied.error());
          return;
        }
        if (UserData::IsExistUserData()) KeepAccount(*state);
        state->handled = true;
      });
  request->ConnectionWithRequest();
  const LoginState* answered = state.get();
  co_await engine::WaitUntil{[answered] { return answered->handled; }};
  while (state->unsaved) {
    engine::Routine retry = RetryAccountSave(state);
    co_await retry;
  }
  mgr->SetEventBannerId(-1);
  mgr->SetEventBannerFlg(false);

  if (UserData::GetUserId() == -1) engine::LogError("error:UserDataLoadError");
  engine::Component* host = mgr->GetSystemScenebehaviour();
  PurchasePlugin::SetupPaymentPlugin(host, nullptr);
  co_await engine::WaitUntil{[] { return PurchasePlugin::IsSetupEnd(); }};
  if (!PurchasePlugin::IsSetupError()) {
    PurchasePlugin::ResumePurchase(host);
    co_await engine::WaitUntil{[] { return PurchasePlugin::isResumeEnd(); }};
  }
  PurchasePlugin::EndPaymentPlugin();
  co_await engine::NextFrame{};
  UserInfo::GetInstance()->LastSawInformationTime = UserData::getViewInfoDatetime();
  mgr->_is_user_check_cmp = true;
}

}  // namespace GameLib
