#include "app/SystemWiring.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/LeagueMenuWiring.h"
#include "app/NavigatorWiring.h"
#include "app/run/AppConfig.h"
#include "app/scenes/HomeScene.h"
#include "assets/bundle/TransferAssetBundle.h"
#include "assets/install/InstallStartupHooks.h"
#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "board/BoardComponents.h"
#include "board/BoardHooks.h"
#include "board/data/LumenBoardData.h"
#include "club/ClubComponents.h"
#include "club/ClubHooks.h"
#include "club/manage/records/ManageLog.h"
#include "club/manage/records/ManageUserData.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "core/masters/MasterLoad.h"
#include "data/DataComponents.h"
#include "data/LocalData.h"
#include "data/board/LumenBoardListData.h"
#include "data/campaign/CampaignData.h"
#include "data/campaign/DurationPass.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaUtil.h"
#include "data/charascreen/CharaScreenState.h"
#include "data/deck/TeamEditData.h"
#include "data/event/CharaEventBonus.h"
#include "data/event/EventDataMgr.h"
#include "data/expedition/ExditionUserData.h"
#include "data/flags/FlagManager.h"
#include "data/flags/LocalFlags.h"
#include "data/item/ItemData.h"
#include "data/league/division/League2DataM.h"
#include "data/league/exhibition/Event2LeagueCharaSpDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/reward/RewardNode.h"
#include "data/league/settings/LeagueSettingDataLocal.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlData.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "data/object/ObjectData.h"
#include "data/object/ObjectManager.h"
#include "data/scout/ScoutResultData.h"
#include "data/story/StoryStart.h"
#include "data/training/TrainingUserData.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserInfo.h"
#include "display/DisplayComponents.h"
#include "display/DisplayKitHooks.h"
#include "display/DisplayServices.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/io/Browser.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/component/FoundationComponents.h"
#include "foundation/record/Json.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "home/footers/MenuHiddenFooters.h"
#include "home/menu/MenuVer5.h"
#include "league/result/LeagueResultScene.h"
#include "league/result/ResultRewardListHooks.h"
#include "league/result/ResultTutorialHooks.h"
#include "league/select/LeagueSelectScene.h"
#include "league/select/settings/LeagueOthersSettingDialog.h"
#include "league/select/settings/LeagueUniformSettingDialog.h"
#include "league/select/windows/exhibition/ExhibitionHooks.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/uniform/CharaUniform3Mgr.h"
#include "match/scene/sound/LeagueAudio.h"
#include "missions/MissionsComponents.h"
#include "missions/bingo/BingoDialogs.h"
#include "navi/league/LeagueCharaEffect.h"
#include "navi/status/PlayersbookDetail.h"
#include "navi/status/PlayersbookManager.h"
#include "net/cipher/AES.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/CodecProviders.h"
#include "net/device/CrashReport.h"
#include "net/device/DevicePlugin.h"
#include "net/panel/ErrorPanelComponents.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpRequest2.h"
#include "net/request/HttpRequest2Hooks.h"
#include "net/request/HttpSimple.h"
#include "rankings/RankingsComponents.h"
#include "rankings/lists/RankingEvent.h"
#include "rewards/dialog/ConfirmLoiginBonus.h"
#include "rewards/loginbonus/LoginBonusVer5Manager.h"
#include "rewards/present/ConfirmPresentResult.h"
#include "rewards/present/PresentManager.h"
#include "rewards/present/StdPresent.h"
#include "shop/ShopData.h"
#include "shop/exchange/MedalExchangeManager.h"
#include "shop/exchange/MedalExchangeParts.h"
#include "shop/scene/ShopManager.h"
#include "social_data/SocialDataComponents.h"
#include "social_data/achievement/AchiementDataManager.h"
#include "social_data/posting/PostingMgr.h"
#include "social_data/posting/PostingOAuthClient.h"
#include "social_data/vote/VoteData.h"
#include "sortfilter/SortFilterHooks.h"
#include "story/StoryComponents.h"
#include "story/StoryHooks.h"
#include "story/info/AdvInfoData.h"
#include "story/player/AdvMessage.h"
#include "story/player/StdAdv.h"
#include "team/TeamComponents.h"
#include "team/edit/TeamEditHooks.h"
#include "team/edit/scene/TeamSelectManager.h"
#include "ui/GameMgrUIKit.h"
#include "ui/UIComponents.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/UISound.h"
#include "ui/list/ScrollControl.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/SceneSwitchHooks.h"
#include "ui/text/Message.h"
// The start-up scenes, their tutorials and the home shell's notices.
#include "chara/detail/CharaDetailComponents.h"
#include "chara/detail/status/StatusSkillRows.h"
#include "chara/detail/skill/CharaSkillTab.h"
#include "chara/detail/training/CharaTrainingTab.h"
#include "chara/growth/GrowthTabs.h"
#include "chara/growth/ability/AbilityTab.h"
#include "chara/growth/exstatus/ExStatusTab.h"
#include "chara/growth/mixer/MixerData.h"
#include "navi/status/StatusSkillRowHooks.h"
#include "match/scene/tutorial/TutorialHooks.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "scout/draw/ScoutDrawComponents.h"
#include "scout/draw/result/RarityIcon.h"
#include "scout/draw/result/ScoutResultManager.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/oncemore/ScoutOnceMore.h"
#include "social/screens/SocialScreensComponents.h"
#include "social/screens/settings/SettingsWindowHooks.h"
#include "startup/StartupComponents.h"
#include "startup/StartupScenes.h"
#include "startup/download/DownLoadingNumUnit.h"
#include "startup/splash/TutorialScenarioResult.h"
#include "startup/tutorial/OpeningTutorial.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "startup/tutorial/TutorialMain.h"

namespace app {
namespace {

// The user-file password setting; the built-in default stays when it is unset.
constexpr const char* kUserFilePassEnv = "PITCH_USER_FILE_PASS";

void LinkComponentTypes() {
  RegisterFoundationComponents();
  RegisterDataComponents();
  RegisterErrorPanelComponents();
  RegisterUIComponents();
  RegisterDisplayComponents();
  Team::RegisterTeamComponents();
  LeagueGame2::RegisterMatchComponents();
  RegisterSocialDataComponents();
  Adv::RegisterStoryComponents();
  LumenBoard::RegisterBoardComponents();
  RegisterMissionsComponents();
  RegisterClubComponents();
  RegisterStartupComponents();
  RegisterScoutMenuComponents();
  RegisterScoutDrawComponents();
  RegisterCharaDetailComponents();
  RegisterCharaGrowthComponents();
  // The status window's skill rows are the character screens'.
  CharaStatusWindow::StatusSkillRowHooks::Install(Chara::MakeStatusSkillRowHooks());
  // The hub's growth tabs, by the names the hub opens them with.
  Chara::RegisterCharaDetailTab("training", &Chara::MakeCharaTrainingTab);
  Chara::RegisterCharaDetailTab("skill", &Chara::MakeCharaSkillTab);
  Chara::RegisterCharaDetailTab("appearance", &Chara::MakeCharaAppearanceTab);
  Chara::RegisterCharaDetailTab("present", &Chara::MakeCharaPresentTab);
  Chara::RegisterCharaDetailTab("scenario", &Chara::MakeCharaScenarioTab);
  Chara::RegisterCharaDetailTab("ex_status", &Chara::ExStatus::MakeExStatusTab);
  Chara::RegisterCharaDetailTab("ability", &Chara::Appearance::Ability::MakeAbilityTab);
  // The care and social screens and the scene "treatment".
  RegisterSocialScreensComponents();
  // The ranking hub and lists, the vote and its announcement, the game record.
  RegisterRankingsComponents();
}

void InstallSettings(const AppConfig& config) {
  if (!config.server_url.empty()) {
    std::string base = config.server_url;
    if (!base.ends_with('/')) base.push_back('/');
    // The stand-in server answers both the game and the asset requests.
    Common::SetServerBaseURLs(base, base);
  }
  if (const char* pass = std::getenv(kUserFilePassEnv); pass && *pass) UserData::SetDesPass(pass);
  if (!config.launch_link.empty()) kst7203Activity::GetInstance().SetLaunchLink(config.launch_link);
}

// Codecs and identity the foundation and the ciphers ask of the layers above them.
void InstallFoundationProviders() {
  InstallCodecProviders();
  Common::SetUserIdProvider([] { return UserData::GetUserId(); });
  AES::SetAccountIvSource([]() -> std::optional<std::string> {
    if (!UserData::IsExistUserData()) return std::nullopt;
    return UserData::GetIv();
  });
  TextUtil::SetUnitSplitter(&Message::SplitMessage);
}

void MarkDataRequest(GameLib::UserDataManager::DataType type) {
  GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(type));
}

HttpRequest2Hooks RequestRunnerHooks() {
  HttpRequest2Hooks hooks;
  hooks.is_game_mgr_created = [] { return GameLib::GameMgr::IsCreated(); };
  hooks.update_system_respons = [](Dict& response) {
    return GameLib::GameMgr::GetInstance()->UpdateSystemRespons(response);
  };
  hooks.take_tutorial_scene_data = []() -> std::optional<Dict> {
    if (!GameLib::GameMgr::IsCreated()) return std::nullopt;
    const auto mgr = GameLib::GameMgr::GetInstance();
    if (!mgr->IsUpdateTutorialFlag() || mgr->GetTutorialSceneData().empty()) return std::nullopt;
    mgr->ClearTutorialFlag();
    Dict scenes;
    for (const auto& [scene_id, num] : mgr->GetTutorialSceneData()) {
      scenes.Set(std::to_string(scene_id), Value(num));
    }
    return scenes;
  };
  hooks.restore_tutorial_flag = [] {
    if (GameLib::GameMgr::IsCreated()) GameLib::GameMgr::GetInstance()->SetUpdateTutorialFlag();
  };
  // A request while a scene tutorial runs lets it record its number after all.
  hooks.mark_scene_tutorial_update = [] {
    SceneTutorialManager::GetInstance()->SetUpdateFlg(true);
  };
  hooks.user_id = [] { return UserData::GetUserId(); };
  hooks.uuid = [] { return UserData::GetUUId(); };
  hooks.sv = [] { return UserData::GetSv(); };
  hooks.iv = [] { return UserData::GetIv(); };
  hooks.last_saw_information_time = [] { return UserInfo::GetInstance()->LastSawInformationTime; };
  hooks.take_opening_step = []() -> std::optional<int32_t> {
    if (!UserData::IsOpeningStepUpdate()) return std::nullopt;
    UserData::SetOpeningStepUpdate(false);
    return UserData::GetOpeningStep();
  };
  hooks.restore_opening_step = [] { UserData::SetOpeningStepUpdate(true); };
  hooks.local_flags = []() -> std::optional<std::string> {
    if (!LocalFlags::IsDusty()) return std::nullopt;
    return LocalFlags::GetFlagStr();
  };
  hooks.update_flags = [] { return FlagManager::GetUpdateData_toRequest(); };
  return hooks;
}

// The install's start-up steps, with the common sounds loaded after the install by the audio
// manager.
class InstallAndAudioStartupHooks : public GameLib::InstallStartupHooks {
 public:
  void SetupAudioAfterInstall() override {
    if (AudioManager* audio = AudioManager::InstanceIfAny())
      audio->setupAfterInstall();
    else
      engine::LogError("SetupAudioAfterInstall: the audio manager is not set up");
  }
  bool IsAudioLoadingEnd() const override {
    const AudioManager* audio = AudioManager::InstanceIfAny();
    return audio == nullptr || audio->IsLoadingEnd();
  }
};

void InstallRequestLayer() {
  HttpRequest2::SetHooks(RequestRunnerHooks());

  // Asking about or ending the indicator must not create a game manager.
  HttpSimple::IndicatorHooks indicator;
  indicator.start_indicator_panel = [](float alpha) {
    GameLib::GameMgr::GetInstance()->StartIndicatorPanel(alpha);
  };
  indicator.end_indicator_panel = [] {
    GameLib::GameMgr::ShowIndicator(false);
  };
  indicator.is_loading_panel_showing = [] {
    return GameLib::GameMgr::IsCreated() && GameLib::GameMgr::GetInstance()->IsLoadingPanel();
  };
  HttpSimple::SetIndicatorHooks(std::move(indicator));
  GameLib::TransferAssetBundle::InstallReader();
  GameLib::StartupAssetHooks::Install(std::make_shared<InstallAndAudioStartupHooks>());

  GameLib::UserDataManager::SetRequestPoolMarker(&MarkDataRequest);
  GameLib::MenuHooks::Installed().mark_data_request = &MarkDataRequest;
  GameLib::MenuHooks::Installed().is_skill_mixer_open = [] {
    return UserInfo::GetInstance()->OpenSkillMixerFlg;
  };
  GameLib::GameMgr::SetRequestLayerReset([] {
    HttpRequest2::SystemSyncFlagReset();
    HttpRequest2::SetServerVersion("");
    GameLib::DataRequestPool::Reset();
  });
}

// The per-user data sets whose classes live in data/.
void InstallDataSets() {
  using GameLib::UserDataManager;
  UserDataManager::SetBuilder(UserDataManager::DataType::TEAM_EDIT, &GameLib::TeamEditData::Build);
  UserDataManager::SetBuilder(UserDataManager::DataType::TRAINING,
                              &GameLib::TrainingData::TrainingUserData::Build);
  UserDataManager::SetBuilder(UserDataManager::DataType::EXPEDITION,
                              &GameLib::ExpeditionData::ExditionUserData::Build);
  UserDataManager::SetBuilder(UserDataManager::DataType::CAMPAIGN,
                              &GameLib::UserCampaignData::Build);
  UserDataManager::SetBuilder(UserDataManager::DataType::DURATION_PASS,
                              &DurationPassManager::Build);
  UserDataManager::SetBuilder(UserDataManager::DataType::LEAGUE_SETTING_DATA_LOCAL,
                              &LeagueSettingDataLocal::Build);
  UserDataManager::SetBuilder(UserDataManager::DataType::TEAM_BATTLE, &TeamBtlData::Build);
  UserDataManager::SetBuilder(UserDataManager::DataType::VOTE, &RankingVote::VoteData::Build);
  UserDataManager::SetBuilder(UserDataManager::DataType::LUMENBOARD_DATA,
                              &LumenBoard::LumenBoardData::Build);
  UserDataManager::SetBuilder(UserDataManager::DataType::LUMENBOARD_POINT,
                              &LumenBoard::LumenBoardPointData::Build);
  UserDataManager::SetBuilder(UserDataManager::DataType::LUMENBOARD_LIST_DATA,
                              &LumenBoard::LumenBoardListData::Build);
  // The club record and its activity log.
  UserDataManager::SetBuilder(UserDataManager::DataType::MANAGE, &Manage::ManageUserData::Build);
  UserDataManager::SetBuilder(UserDataManager::DataType::MANAGE_LOG, &Manage2::ManageLog::Build);
  // The skill mixer's daily state, which the menu's badge reads.
  UserDataManager::SetBuilder(UserDataManager::DataType::SKILL_MIXER,
                              &SkillMixer::GetResponseData::Build);
  // The shop's sets (VIP record, special packs) and the bridge's paid total.
  Shop::InstallShopData();
  UserDataManager::SetEventListHooks(
      {[](const std::string& text) { GameLib::EventDataMgr::GetInstance()->SetData2(text); },
       [] { GameLib::EventDataMgr::GetInstance()->Clear(); }});
}

// What the event list, the card's event bonus and the sort engine read of the league masters
// and the team battle.
void InstallLeagueLookups() {
  using GameLib::EventDataMgr;
  using GameLib::GameMgr;
  const auto event_row = [](const auto& row) -> std::optional<EventDataMgr::LeagueEventRow> {
    if (!row) return std::nullopt;
    return EventDataMgr::LeagueEventRow{row->_event_flg, row->_event_id};
  };
  EventDataMgr::SetLeagueRowLookups(
      [event_row](int32_t id) { return event_row(GameMgr::GetExhibitionDataM(id)); },
      [event_row](int32_t id) { return event_row(GameMgr::GetLeagueDataM(id)); });

  // The event league's special row for the card's outfit, at rate 1.
  StdChara::CharaEventBonus::SetLeagueCharaBonus([](int32_t event_id, int32_t league_type,
                                                    int32_t league_id, int32_t division_id,
                                                    const StdChara::CharaDataEx& card) {
    const auto row = GameMgr::GetEventLeagueCharaSpDataM(
        event_id, league_type, league_id, division_id, card._chara_id, card._pose, card._costume);
    return row ? row->GetBonusVal(card._rarity, 1.0f) : 0;
  });

  SortFilter::SortFilterHooks hooks;
  // The user's first team battle, while its bonus points show, has a special row for the
  // card's heroine on the user's side.
  hooks.isTeamBattleBonusChara = [](const StdChara::CharaDataEx& card) {
    const auto block = GameLib::UserDataManager::GetInstance()->Get<TeamBtlData>(
        GameLib::UserDataManager::DataType::TEAM_BATTLE);
    if (!block || !block->IsValid()) return false;
    const TeamBtlDataI* record = block->GetTeamBtlDataIWithIndex(0);
    if (!record) return false;
    const auto battle = GameMgr::GetTeamBtlDataM(record->GetExhibitionId());
    if (!battle || !battle->IsViewBounsPtPhase(true)) return false;
    return GameMgr::GetTeamBtlCharaSpDataM(record->GetExhibitionId(), record->GetSelectTeamId(),
                                           card) != nullptr;
  };
  // A card's club job; none until the club record has come.
  hooks.charaManageType = [](int32_t man_id) {
    return Manage::ManageUserData::HeldCharaManageType(man_id);
  };
  SortFilter::SortFilterHooks::Install(std::move(hooks));
}

// The data records that look up the player's cards in the game manager.
void InstallCardLookups() {
  GameLib::ScoutResultData::SetCardLookup(
      [](int32_t man_id) -> std::shared_ptr<const StdChara::CharaDataEx> {
        if (!GameLib::GameMgr::IsCreated()) return nullptr;
        return GameLib::GameMgr::GetInstance()->GetCharaData(man_id);
      });
  StdChara::LoadLevelHooks load_level;
  load_level.has_card = [](int32_t man_id) {
    return GameLib::GameMgr::IsCreated() && GameLib::GameMgr::GetInstance()->GetCharaData(man_id);
  };
  load_level.is_story_read = [](const std::string& story_id) {
    if (!GameLib::GameMgr::IsCreated()) return false;
    const auto record = GameLib::GameMgr::GetInstance()->GetScenarioUserInfoData(story_id);
    return record && record->IsRead();
  };
  load_level.load_scene = [](const std::string& scene, float interval, float interval_out) {
    FadeManager::GetInstance()->LoadLevel(scene, interval, interval_out, false);
  };
  load_level.load_story = [](const std::string& story_id, const std::string& next_scene,
                             float interval, float interval_out) {
    Adv::StdAdv::LoadLevel(story_id, next_scene, interval, interval_out);
  };
  StdChara::SetLoadLevelHooks(std::move(load_level));
}

// The icon loads of object lists go to the asset manager; reward icons come from the display kit.
void InstallObjectListLoads() {
  ObjectManager::SetAssetLoadHooks(
      {[](engine::Component* owner, int32_t chara_id, int32_t pose, int32_t costume,
          const std::string& ctrl_key) {
         GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_CharaIcon(owner, chara_id, pose,
                                                                        costume, ctrl_key);
       },
       [](engine::Component* owner, int32_t item_id, const std::string& ctrl_key) {
         // The icons show the item's picture id, so that is what is loaded.
         GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_Item(
             owner, ItemManager::GetImageId_fromItemId(item_id), ctrl_key);
       }});
  // Item pictures go by the item master's picture id.
  Resource::SetItemImageLookup(
      [](int32_t item_id) { return ItemManager::GetImageId_fromItemId(item_id); });
  RewardNode::SetIconSprites(
      {&SpriteManager::SetSprite_CharaIcon, &SpriteManager::SetSprite_ItemIcon});
}

// The display kit's rarity emblems read the rarity-growth rows of the master load.
class GameDisplayServices : public DisplayServices {
 public:
  std::optional<GrowRarityRow> GetGrowRarityData(int32_t rarity) const override {
    return Row(GameLib::GameMgr::GetGrowRarityData(rarity).get());
  }
  std::optional<GrowRarityRow> GetGrowRarityData_fromExp(int32_t rank_exp) const override {
    return Row(GameLib::GameMgr::GetGrowRarityData_fromExp(rank_exp).get());
  }
  bool IsEndAfterInstall() const override {
    return GameLib::GameMgr::IsCreated() && GameLib::GameMgr::GetInstance()->isEndAfterInstall();
  }
  int32_t GetItemNum(std::string_view item_id) const override { return UserItemNum(item_id); }
  int32_t GetCharaManageType(int32_t man_id) const override {
    return Manage::ManageUserData::HeldCharaManageType(man_id).value_or(-1);
  }
  void OpenVirtualCurrencyWindow(int32_t dialog_camera_depth) override {
    OpenHeartBreakdown(dialog_camera_depth);
  }
  // The download scene's number units are the mini game's digit displays.
  void SetDownloadNum(engine::SceneObject& unit, int32_t num) override {
    if (auto* digits = unit.GetComponent<Downloading::DownLoadingNumUnit>())
      digits->num(num);
    else
      DisplayServices::SetDownloadNum(unit, num);
  }

 private:
  static std::optional<GrowRarityRow> Row(const CharaGrowRarityDataM* row) {
    if (!row) return std::nullopt;
    return GrowRarityRow{row->_rarity, row->_exp, row->_exp_max};
  }
};

// The footer the footer manager shows now, or null.
MenuHiddenFooterBase* NowMenuFooter() {
  GameLib::FooterManagerInterface* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  engine::SceneObject* now = footers ? footers->GetNowFooter() : nullptr;
  return now ? now->GetComponent<MenuHiddenFooterBase>() : nullptr;
}

// The login bonus's day-change notice, unless the scene shows its tutorial.
void OfferLoginBonusNotice() {
  if (!SceneTutorialManager::GetInstance()->IsSceneHaveTutorial())
    ConfirmLoiginBonus::ShowLoginBonusNotification();
}

// The team edit frees a card it takes into a deck from her club job, writes its line into the
// common footer, leads the footer's back button back to its auto edit while a line-up is edited,
// and offers the login bonus's notice.
class GameTeamEditHooks : public Team::TeamEditHooks {
 public:
  bool RemoveManageChara(int32_t man_id) override {
    return Manage::ManageUserData::RemoveHeldChara(man_id);
  }
  void SetFooterMessage(const std::string& text) override {
    if (MenuHiddenFooterBase* footer = NowMenuFooter()) footer->SetMessageText(text);
  }
  void SetFooterBack(std::function<void()> action) override {
    MenuHiddenFooterBase* footer = NowMenuFooter();
    if (!footer) return;
    if (action) {
      footer->SetReturnActionFunction(std::move(action));
      footer->EnableBtnBack();
    } else if (auto* common = dynamic_cast<MenuHiddenFooter*>(footer)) {
      common->EnableOwnerroomBack();
    } else {
      footer->InvalidBtnBack();
    }
  }
  void ShowLoginBonusNotification() override { OfferLoginBonusNotice(); }
};

// The tour's animations dress their members from the match's uniform cache.
class TourUniformCacheOfMatch final : public Club::TourUniformCache {
 public:
  TourUniformCacheOfMatch() { _mgr.Startup(); }
  void AddLoadRequestCharaUniform(const std::string& uniform_id) override {
    _mgr.AddLoadRequestCharaUniform(uniform_id);
  }
  void StartLoad(engine::Component& runner) override {
    _mgr.StartLoadReqCharaUniformCoroutine(runner);
  }
  bool IsLoadEnd() const override { return _mgr.IsLoadEndCharaUniform(); }
  std::optional<Textures> GetCharaUniform(const std::string& uniform_id) const override {
    const LeagueGame2::CharaUniform3* uniform = _mgr.GetCharaUniform(uniform_id);
    if (!uniform) return std::nullopt;
    return Textures{uniform->GetBodyTex00(), uniform->GetBodyTex01(), uniform->GetHeadTexture()};
  }
  void ReleaseAll() override { _mgr.ReleaseAll(); }

 private:
  std::unique_ptr<LeagueGame2::UniformAssets> _assets = LeagueGame2::CreateGameUniformAssets();
  LeagueGame2::CharaUniform3Mgr _mgr{*_assets};
};

// The match scene's sounds go to the audio manager.
class GameLeagueAudio : public LeagueGame2::LeagueAudio {
 public:
  void LoadSe(const std::string& name) override { AudioManager::LoadSe(name); }
  void UnloadSe(const std::string& name) override { AudioManager::UnloadSe(name); }
  bool IsLoadingEnd() const override {
    const AudioManager* audio = AudioManager::InstanceIfAny();
    return audio == nullptr || audio->IsLoadingEnd();
  }
  void PlaySe(const std::string& name, const std::optional<std::string>& group,
              bool loop) override {
    AudioManager::PlaySe(name, group, loop);
  }
  void StopSe(const std::string& name) override { AudioManager::StopSe(name); }
  bool IsPlaySe(const std::string& name) const override { return AudioManager::IsPlaySe(name); }
  void PlayVoice(int32_t chara_id, int32_t voice_no, const std::string& group, bool overwrite,
                 int32_t costume_id) override {
    AudioManager::PlayVoice(chara_id, voice_no, group, overwrite, {}, costume_id);
  }
};

// The social features: the posting link in the local settings and its browser, the
// achievement master on the master-load thread.
void InstallSocialData() {
  GameLib::LocalData::SetPostingLink(
      {[] { return PostingMgr::GetInstance()->CreateDictionary(); },
       [](const Dict& link) { PostingMgr::GetInstance()->SetMetaData(link); }});
  Posting::PostingOAuthClient::SetBrowserOpener([](const std::string& url) {
    if (std::string error; !engine::OpenInBrowser(url, &error)) {
      engine::LogError("posting service: the authorisation page could not be opened: " + error);
    }
  });
  GameLib::SetFeatureMasterReaders({[] {
    auto achievements = AchiementDataManager::GetInstance();
    return std::function<void()>([achievements] { achievements->LoadDataM(); });
  }});
}

// What the tutorial match and the story player ask of the opening: whether it runs, and its
// next step.
template <class Hooks>
class OpeningStepHooks : public Hooks {
 public:
  bool IsNowOpening() const override { return OpeningTutorial::GetInstance()->IsNowOpening(); }
  void SetStartOpeningStep(int32_t step) override {
    OpeningTutorial::GetInstance()->SetStartOpeningStep(step);
  }
};

// The start-up scenes' tutorials and download scene for the scene framework, the opening for
// the tutorial match, the system browser for the update panel's store link.
void InstallStartupScenes() {
  GameLib::StartupSceneHooks::Install(std::make_shared<StartupTutorialHooks>());
  LeagueGame2::TutorialHooks::Install(
      std::make_shared<OpeningStepHooks<LeagueGame2::TutorialHooks>>());
  ErrorPanelHooks panel_hooks = GameLib::ErrorPanelCtrl::Hooks();
  panel_hooks.open_url = [](std::string_view url) {
    if (std::string error; !engine::OpenInBrowser(std::string(url), &error))
      engine::LogError("error panel: the address could not be opened: " + error);
  };
  GameLib::ErrorPanelCtrl::SetHooks(std::move(panel_hooks));
}

void InstallSceneKits() {
  // Also gives the error panels the system reset, system objects and the back key; their URL
  // opener is the system browser (InstallStartupScenes).
  RegisterUIHooks();
  InstallDisplayKitHooks();
  DisplayServices::Install(std::make_shared<GameDisplayServices>());
  LeagueGame2::LeagueAudio::Install(std::make_shared<GameLeagueAudio>());
  // The card panels' half-time calls (the half-time scene answers them while it is on) and
  // their portraits (the navigator's).
  Team::TeamCardHooks::Install(std::make_shared<GameTeamCardHooks>());
  Team::TeamEditHooks::Install(std::make_shared<GameTeamEditHooks>());
  Club::ClubHooks::Get().make_uniform_cache = [] {
    return std::unique_ptr<Club::TourUniformCache>(std::make_unique<TourUniformCacheOfMatch>());
  };
  InstallStartupScenes();
  InstallHomeHooks();
  // The tutorial scenario's received list shows the reward subsystem's received rows.
  TutorialScenarioResult::SetRowFiller(
      [](engine::SceneObject* row, const GameLib::ObjectData& object) {
        auto* cell = row->GetComponent<Present::PresentReceived>();
        if (!cell) cell = row->AddComponent<Present::PresentReceived>();
        cell->Init(object, false, true);
      });
  // The scout result's draw-again button opens the scout menus' offer.
  ScoutResult::ScoutResultManager::SetOnceMoreHook(&ScoutOnceMore::OfferOnceMore);
  SceneSwitchHooks::Installed().delay_sprite_start_new_scene = [] { DelaySprite::StartNewScene(); };
  UISound::SetPlaySe([](const std::string& name) { AudioManager::PlaySe(name); });
  ScrollControl::SetSpriteLoader(
      [](std::string_view sheet, int frame) { return SpriteManager::SetSprite(sheet, frame); });
  CrashReport::SetSceneNameSource([] {
    const FadeManager* fade = FadeManager::InstanceIfAny();
    return fade ? fade->getSceneNext() : std::string();
  });
}

// Every new game manager resets the story's hand-over values and, in a developer build, shows
// the status and frame-rate overlays over every scene (any other build makes none).
void InstallGameMgrStartup() {
  GameLib::GameMgr::SetStartupHook([] {
    Adv::StdAdv::Init();
    GameLib::GameMgr::GetInstance()->SetDebugDisp(true);
  });
}

// The story player: the scenes below it start scenarios through StoryStart.
void InstallStory() {
  Adv::StoryStart::Install(&Adv::StdAdv::LoadLevel);
  // The league character effect borrows the story balloon as a display.
  League::LeagueCharaEffect::SetBalloonStyle(
      [](engine::SceneObject* balloon, int32_t kind, int32_t face, int32_t frame) {
        if (auto* message = balloon ? balloon->GetComponent<Adv::AdvMessage>() : nullptr) {
          message->SetBalloon(static_cast<Adv::StdAdv::BALLOON_TYPE>(kind), face, frame);
        }
      });
}

// The opening for the story player, and the opening's scenarios played by the story player
// (a scenario it refuses leaves the way on to the step's scene).
void InstallOpeningStory() {
  Adv::StoryHooks::Install(std::make_shared<OpeningStepHooks<Adv::StoryHooks>>());
  OpeningTutorial::SetStoryLoader(
      [](const std::string& scenario, const std::string& scene, float fade_out, float fade_in) {
        if (!Adv::StoryStart::LoadLevel(scenario, scene, fade_out, fade_in))
          FadeManager::GetInstance()->LoadLevel(scene, fade_out, fade_in, false);
      });
}

// The desktop test store's catalogue: the resource "Texts/test_store.json", an object keyed
// by store product id with "price", "priceValue" and "currencyCode" (what the store reports).
void InstallTestStore() {
  const std::string file = engine::Resources::FindText("Texts/test_store.json");
  if (file.empty()) return;
  std::string why;
  const auto text = engine::Files::ReadText(file, &why);
  const auto parsed = text ? Json::Parse(*text, &why) : std::nullopt;
  if (!parsed || !parsed->IsDict()) {
    engine::LogError("test store: Texts/test_store.json does not read: " + why);
    return;
  }
  for (const auto& [id, product] : parsed->AsDict()) {
    const Dict& p = product.AsDict();
    kst7203Activity::GetInstance().SetProduct(
        id, {std::string(p["price"].AsText()), std::string(p["priceValue"].AsText()),
             std::string(p["currencyCode"].AsText())});
  }
}

// The exhibition and event windows' help buttons open their pages in the help dialog; the
// ranking scene takes the event to open on.
class GameExhibitionHooks : public League2Select::ExhibitionHooks {
 public:
  void SetHelpUrl(engine::SceneObject& button, const std::string& url) override {
    // The button's own action: a second button on it would answer the same tap.
    button.GetOrAddComponent<ButtonAction>()->SetActionFunction([url] { OpenHelpDialog(url); });
  }
  void SetRankingEventInitId(int32_t event_id) override {
    Ranking::RankingEvent::_get_init_event_id = event_id;
  }
};

// The result scene's opening-tutorial overlay: the start-up scenes' page player.
class GameResultTutorialHooks : public League2Result::ResultTutorialHooks {
 public:
  engine::SceneObject* StartOverlay(std::string_view text) override {
    engine::SceneObject* obj = engine::Instantiate(SceneTutorialManager::kMainTemplate);
    TutorialMain* main = obj ? obj->GetComponent<TutorialMain>() : nullptr;
    if (!main) {
      engine::LogError(std::string("League2Result: cannot start ") +
                       SceneTutorialManager::kMainTemplate);
      if (obj) engine::Destroy(obj);
      return nullptr;
    }
    main->SetData(text);
    main->UpdateTutorial();
    return obj;
  }
  bool UpdateOverlay(engine::SceneObject& overlay) override {
    TutorialMain* main = overlay.GetComponent<TutorialMain>();
    return !main || main->UpdateTutorial();
  }
};

// The event league's reward list of the result scene: the present result dialog of rewards/.
class GameResultRewardListHooks : public League2Result::ResultRewardListHooks {
 public:
  bool OpenRewardList(engine::SceneObject& dialog,
                      const std::vector<ObjectManager::ObjectData>& objects) override {
    std::vector<std::shared_ptr<GameLib::ObjectData>> rows;
    for (const ObjectManager::ObjectData& object : objects) {
      auto row = GameLib::GameMgr::GetObjectData2(object._type, static_cast<int32_t>(object._id),
                                                  object._num, object._extra, 10000);
      if (row) rows.push_back(std::move(row));
    }
    if (rows.empty()) return false;
    // The present result window goes inside the result scene's dialog, once; closing it hides
    // the dialog, which the scene waits on.
    Present::ConfirmPresentResult* list = nullptr;
    for (engine::SceneObject* child : dialog.children()) {
      if (auto* found = child->GetComponent<Present::ConfirmPresentResult>()) list = found;
    }
    if (!list) {
      engine::SceneObject* window =
          engine::Instantiate(Present::ConfirmPresentResult::kTemplate, &dialog);
      list = window ? window->GetComponent<Present::ConfirmPresentResult>() : nullptr;
      if (!list) return false;
      list->Init();
    }
    engine::ObjRef<engine::SceneObject> shown(&dialog);
    list->SetFunctionCloseButton([shown] {
      if (shown) shown->SetActive(false);
    });
    list->Open(rows, std::vector<bool>(rows.size(), false), false);
    return true;
  }
};

}  // namespace

// The reward scenes, the medal exchange, and what they read of the folders above them: scenario
// titles for gift names, the scene tutorials before the day-change dialog.
void InstallRewards() {
  // The players book, from the home menu's directory button.
  RegisterPlayersbookScene();
  // Its detail view changes the kind of the footer, which the home folder owns.
  PlayersbookDetail::FooterChange() = [](int32_t footer_type) {
    auto* footers = dynamic_cast<MenuHiddenFooterManager*>(
        GameLib::GameMgr::GetInstance()->GetFooterManager());
    if (footers) footers->ChangeActiveFooter(footer_type);
  };
  Present::RegisterPresentScene();
  RegisterLoginBonusScene();
  MedalExchange::RegisterMedalExchangeScene();
  // The goods row's rarity letters are the scout result's icon, added on first use.
  MedalExchange::MedalExchangeRow::RarityIconHook() = [](engine::SceneObject* letters,
                                                         int32_t rarity) {
    auto* icon = letters->GetComponent<ScoutResult::RarityIcon>();
    if (!icon) {
      icon = letters->AddComponent<ScoutResult::RarityIcon>();
      icon->FindLetters();
    }
    icon->SetRarity(rarity);
  };
  // Exchanged goods leave the menu's announcements; the footer badges follow.
  MedalExchange::MedalExchangeManager::RemoveInformHook() = [](int32_t period_id, int32_t goods_id) {
    if (MenuVer5* menu = MenuVer5::Find()) menu->GetMenuDataManager().RemoveInformExchangeDataM(period_id, goods_id);
    if (GameLib::MenuInterface* menu = GameLib::GameMgr::GetInstance()->GetMenu()) menu->UpdateNotification();
  };
  StdPresent::SetScenarioTitleSource([](const std::string& adv_id) {
    const auto info = AdvInfoData::GetInstance()->GetScenarioInfo(adv_id);
    return info ? info->_title : std::string();
  });
  Present::PresentManager::SceneTutorialCheck() = [] {
    return SceneTutorialManager::GetInstance()->IsSceneHaveTutorial();
  };
  // The shop and the expeditions offer the day-change notice of the login bonus on their start
  // unless their tutorial shows (the team edit through its hooks).
  Shop::ShopManager::LoginBonusNoticeHook() = [] { OfferLoginBonusNotice(); };
  Club::ClubHooks::Get().start_notice = [] { OfferLoginBonusNotice(); };
  // At half time the shop's footer carries its line and the button back to the match.
  Shop::ShopManager::HalfTimeFooterHook() = [](const std::string& message) {
    MenuHiddenFooterBase* footer = NowMenuFooter();
    if (!footer) return;
    footer->SetMessageText(message);
    footer->EnableBtnSceneBack();
  };
  // A bingo receive row laid out as the present box's received row is drawn by it; any other
  // row draws itself.
  Bingo::SetPresentReceivedHook([](engine::SceneObject* row, const GameLib::ObjectData& reward) {
    const engine::SceneObject* icon = row ? row->Find("icon") : nullptr;
    const engine::SceneObject* name = row ? row->Find("name") : nullptr;
    if (!icon || !icon->GetComponent<ObjectIcon>() || !name || !name->GetComponent<TextUnit>())
      return false;
    auto* received = row->GetComponent<Present::PresentReceived>();
    if (!received) received = row->AddComponent<Present::PresentReceived>();
    received->Init(reward, false, true);
    return true;
  });
}

void InstallSystemWiring(const AppConfig& config) {
  LinkComponentTypes();
  InstallSettings(config);
  InstallFoundationProviders();
  InstallRequestLayer();
  InstallDataSets();
  InstallLeagueLookups();
  InstallObjectListLoads();
  InstallCardLookups();
  InstallSocialData();
  InstallSceneKits();
  InstallItemsAndNavigator();
  // The league select hub and its windows.
  League2Select::RegisterLeagueSelectScene();
  League2Select::ExhibitionHooks::Install(std::make_shared<GameExhibitionHooks>());
  InstallLeagueSelectMenu();
  // The settings window's league options: the half-time window dialog.
  SettingsWindowHooks::Installed().open_league_others_setting = [](engine::SceneObject* parent) {
    if (auto* dialog = League2Select::LeagueOthersSettingDialog::Create(parent, nullptr))
      dialog->StartDlg();
  };
  // And its uniform settings, which end by themselves.
  SettingsWindowHooks::Installed().open_league_uniform_setting = [](engine::SceneObject* parent) {
    if (auto* dialog = League2Select::LeagueUniformSettingDialog::Create(parent, nullptr))
      dialog->StartDlg(true);
  };
  // The result scene, with the hand-off from the match and the select hub's skip.
  League2Result::RegisterLeagueResultScene();
  League2Result::ResultRewardListHooks::Install(std::make_shared<GameResultRewardListHooks>());
  League2Result::ResultTutorialHooks::Install(std::make_shared<GameResultTutorialHooks>());
  InstallGameMgrStartup();
  InstallStory();
  InstallOpeningStory();
  InstallTestStore();
  InstallRewards();
  // The board's promotion pop-up covers the footer's buttons while it shows.
  LumenBoard::BoardHooks::Get().scenario_title =
      [](std::string_view adv_id) -> std::optional<std::string> {
    const auto info = AdvInfoData::GetInstance()->GetScenarioInfo(adv_id);
    return info ? std::optional<std::string>(info->_title) : std::nullopt;
  };
  LumenBoard::BoardHooks::Get().scenario_head_title =
      [](std::string_view adv_id) -> std::optional<std::string> {
    const auto info = AdvInfoData::GetInstance()->GetScenarioInfo(adv_id);
    return info ? std::optional<std::string>(info->_head_title) : std::nullopt;
  };
  LumenBoard::BoardHooks::Get().read_scenario_info = [](const std::string& adv_id) {
    AdvInfoData::GetInstance()->ReadScenarioInfoRequest(adv_id);
  };
  LumenBoard::BoardHooks::Get().is_reading_scenario_info = [] {
    return AdvInfoData::GetInstance()->IsReadingScenarioInfo();
  };
  LumenBoard::BoardHooks::Get().release_scenario_info = [](const std::vector<std::string>& ids) {
    AdvInfoData::GetInstance()->ReleaseScenarioInfo(ids);
  };
  const auto now_footer = []() -> MenuHiddenFooterBase* {
    auto* footers = GameLib::GameMgr::IsCreated()
                        ? GameLib::GameMgr::GetInstance()->GetFooterManager()
                        : nullptr;
    engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr;
    return footer ? footer->GetComponent<MenuHiddenFooterBase>() : nullptr;
  };
  LumenBoard::BoardHooks::Get().cover_footer_buttons = [now_footer](bool cover) {
    MenuHiddenFooterBase* base = now_footer();
    if (!base) return;
    if (cover)
      base->ActiveBtnCover();
    else
      base->NotActiveBtnCover();
  };
  LumenBoard::BoardHooks::Get().show_footer_back = [now_footer](std::function<void()> on_back) {
    MenuHiddenFooterBase* base = now_footer();
    if (!base) return;
    base->SetReturnActionFunction(std::move(on_back));
    base->EnableBtnBack();
  };
}

}  // namespace app
