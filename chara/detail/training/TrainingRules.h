#pragma once

// The rules of the training screens that hold no scene object: whether a menu can still train a
// card, the capped preview of a set of menus, the campaign a training carries, when the tab must
// ask the server again, and the request forms.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/training/TrainingUserData.h"
#include "foundation/record/Value.h"

class CampaignDataM;
namespace GameLib {
class UserCampaignData;
}
namespace StdChara {
class CharaDataEx;
}

namespace Chara::Training {

// The four parameters a menu trains (shoot, dribble, pass, technic).
inline constexpr int32_t kParamNum = 4;
inline constexpr int32_t kSameTrainingMenuMax = 5;

using MenuList = std::vector<std::shared_ptr<GameLib::TrainingData::TrainingMenuContainer>>;

// Base value plus training bonus of parameter p, uncapped.
int64_t TrainedParam(const StdChara::CharaDataEx& card, int32_t p);

// A game-count gain always trains; otherwise a gain on a parameter below its cap.
bool CanTrain(const GameLib::TrainingData::TrainingMenuParam& menu,
              const StdChara::CharaDataEx& card);

struct ParamPreview {
  int64_t before = 0;
  int32_t after = 0;  // capped
  int32_t max = 0;
  bool at_max = false;
  bool Changes() const { return after != before; }
};
struct Preview {
  std::array<ParamPreview, kParamNum> params{};
  int64_t games_before = 0;
  int64_t games_gain = 0;
};
// The card before and after all the menus' gains (menus without a master row add nothing).
Preview PreviewTraining(const StdChara::CharaDataEx& card, const MenuList& menus);

// The first-training-of-the-day campaign while the user has not used it today, else the first
// "big success up" campaign, else null.
std::shared_ptr<const CampaignDataM> ChooseCampaign(
    const std::vector<std::shared_ptr<const CampaignDataM>>& running,
    const GameLib::UserCampaignData* user);

// No training state, no campaign data, or campaign data from an earlier clock hour.
bool NeedFetch(const GameLib::TrainingData::TrainingUserData* training,
               const GameLib::UserCampaignData* campaign);

// The owned menus' instance ids, in the given order.
std::vector<int32_t> MenuIds(const MenuList& menus);
std::string JoinIds(const std::vector<int32_t>& ids);
int64_t SaleTotal(const MenuList& menus);

Dict TrainingForm(int32_t man_id, const std::vector<int32_t>& ids, bool token, int32_t campaign_id);
Dict SaleForm(const std::vector<int32_t>& ids);

// One container per owned menu with its master row (null when the master lacks it), by id.
MenuList BuildMenuList(const GameLib::TrainingData::TrainingUserData& training);
// Removes the given instance ids from the owned menus.
void RemoveMenus(GameLib::TrainingData::TrainingUserData& training,
                 const std::vector<int32_t>& ids);

// "<color=#FFDD00>v</color>" when changed, else white.
std::string ChangeColored(int64_t value, bool changed);

}  // namespace Chara::Training
