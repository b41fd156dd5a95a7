#include "app/scenes/HomeScene.h"

#include <memory>

#include "app/scenes/TeamSelectScene.h"
#include "chara/growth/mixer/MixerData.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/user/UserDataManager.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "home/HomeHooks.h"
#include "home/HomeScenes.h"
#include "home/scene/OwnerRoomVer5Manager.h"
#include "rewards/RewardsHome.h"
#include "rewards/code/CodeDialog.h"
#include "rewards/present/PresentBoxOverConfirm.h"
#include "social/screens/community/CommunityBridge.h"
#include "social/screens/help/HelpButtonAction.h"
#include "social_data/vote/RankingVoteDataM.h"
#include "social_data/vote/VoteData.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace app {

// A help page in the help dialog, through a help button made for this one opening: the
// dialog and its button are children of one holder, which goes when the dialog closes (its
// close button or the back key).
void OpenHelpDialog(const std::string& path) {
  engine::SceneObject* holder = engine::CreateObject("HelpPage");
  engine::SceneObject* host = engine::CreateObject("HelpButton", holder);
  auto* button = host->AddComponent<help::HelpButtonAction2>();
  button->SetHelpUrl(path);
  engine::ObjRef<engine::SceneObject> held(holder);
  button->SetCloseFunc([held] {
    if (held) engine::Destroy(held.get());
  });
  button->ActionScene();
  // Drawn by the dialog's own camera, above the menu and its windows.
  button->SetLayer("Confirm");
}

namespace {

help::HelpButtonAction2* HelpButtonOf(ButtonAction2* button) {
  auto* help = dynamic_cast<help::HelpButtonAction2*>(button);
  if (!help) engine::LogError("HomeHooks: the badge's button is not a help button");
  return help;
}

class AppHomeHooks : public HomeHooks {
 public:
  bool IsTutorialListed(const std::string& scene) const override {
    const auto& list = SceneTutorialManager::GetInstance()->GetSceneList();
    return list && list->contains(scene);
  }
  bool SceneOrOlderHasTutorial(const std::string& scene) const override {
    return SceneTutorialManager::GetInstance()->IsSceneAndOlderHaveTutorial_fromSceneName(scene);
  }
  void KeepSceneTutorialUnseen() override {
    SceneTutorialManager::GetInstance()->SetUpdateFlg(false);
  }
  // The reward notices of the home.
  bool ShowCodeResultNotice(std::function<void()> done) override {
    return Rewards::ShowCodeResultNotice(std::move(done));
  }
  bool ShowReviewRequest(std::function<void()> done) override {
    return Rewards::ShowReviewRequest(std::move(done));
  }
  // The other window's help and terms pages, and the scout screens' help.
  void OpenHelpPage(const std::string& path) override { OpenHelpDialog(path); }
  // The badge help buttons carry the social screens' help button.
  void SetHelpButtonPage(ButtonAction2* button, const std::string& path) override {
    if (auto* help = HelpButtonOf(button)) help->SetHelpUrl(path);
  }
  void OpenHelpButton(ButtonAction2* button) override {
    if (auto* help = HelpButtonOf(button)) help->ActionScene();
  }
  bool IsHelpButtonOpen(const ButtonAction2* button) const override {
    const auto* help = dynamic_cast<const help::HelpButtonAction2*>(button);
    return help && help->IsOpenConfirm();
  }
  // The links window's community button: the service's application, else its landing page.
  void OpenOfficialCommunity() override { Community::CommunityBridge::officialCommunityHandler(); }
  // The menu data's code cache drives the code window's campaign holder.
  std::optional<DateTime> BuildCodeCampaigns(DateTime now) override {
    DateTime next;
    Rewards::CodeCampaigns().BuildFromMaster(now, next);
    return next;
  }
  void PruneCodeCampaigns(DateTime t) override {
    CodeDataManager& campaigns = Rewards::CodeCampaigns();
    std::vector<std::shared_ptr<const CodeDataM>> kept;
    for (const auto& held : campaigns.GetCodeDataContainerList()) {
      if (held && held->_codeDataM && held->_codeDataM->IsInPeriod(t))
        kept.push_back(held->_codeDataM);
    }
    // Rebuilt from the rows left, the holder's indexes match them and no server state stays.
    campaigns.Clear();
    campaigns.SetCodeDataMList(kept);
  }
  std::vector<int32_t> CodeGroups() override { return Rewards::CodeGroups(); }
  void OpenCodeWindow(int32_t group_id) override { Rewards::OpenCodeWindow(group_id); }
  // Below its threshold, or when it cannot open, the warning calls back at once.
  void OpenPresentBoxWarning(int32_t count, std::function<void()> done) override {
    PresentBoxOverConfirm::Create(count, std::move(done));
  }
  // A free skill-mix turn is left in this hour's daily state.
  bool HasSkillMixerFreeCount() const override {
    const auto state = GameLib::UserDataManager::GetInstance()->Get<SkillMixer::GetResponseData>(
        GameLib::UserDataManager::DataType::SKILL_MIXER);
    return state && state->IsValid() && state->_free_num > 0;
  }
  std::vector<MenuVotePeriod> VotePeriods() const override {
    std::vector<MenuVotePeriod> periods;
    for (const RankingVoteDataM& row : RankingVoteDataM::GetDataMList())
      periods.push_back(
          {row._ranking_id, row._round_id, row._date_vote_max, row._start_time, row._end_time});
    return periods;
  }
  // The vote block of this hour; without one nothing is known.
  std::optional<int32_t> VotesCastToday() const override {
    const auto block = RankingVote::VoteData::Held(false);
    if (!block || !block->IsValid()) return std::nullopt;
    return block->_today_vote_num;
  }
};

}  // namespace

bool IsHomeAtRest() {
  const CommonManager* home = CommonManager::Instance();
  return engine::ActiveSceneName() == kHomeSceneV5 && !FadeManager::isFade() &&
         GameLib::GameMgr::IsCreated() && GameLib::GameMgr::GetInstance()->IsStartupOK() && home &&
         home->IsPreparationEnd();
}

bool IsHomeNotificationPassDone() {
  const auto* home =
      dynamic_cast<const OwnerRoomVer5::OwnerRoomVer5Manager*>(CommonManager::Instance());
  return !home || home->IsNotificationPassDone();
}

void RegisterHomeScene() {
  RegisterTeamSelectScene();
  RegisterHomeScenes();
}

void InstallHomeHooks() {
  HomeHooks::Install(std::make_shared<AppHomeHooks>());
}

}  // namespace app
