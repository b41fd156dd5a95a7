#pragma once

// What the training confirmation and result report back to: the training tab, or the heroine
// tutorial's own driver.

#include <memory>
#include <string>
#include <vector>

#include "data/training/TrainingUserData.h"

class CampaignDataM;

namespace Chara {

class TrainingOwner {
 public:
  virtual ~TrainingOwner() = default;
  // The used or sold menus are gone from the user's training state.
  virtual void OnItemUseCallback() = 0;
  virtual void OpenConfirmTrainingResult(const GameLib::TrainingData::TrainingResult& result,
                                         const std::vector<std::string>& ssp_names) = 0;
  // Only the training tab carries campaigns and stores the campaign data of an answer.
  virtual bool IsTrainingTab() const { return false; }
  virtual std::shared_ptr<const CampaignDataM> GetTargetCampaignDataM() const { return nullptr; }
};

}  // namespace Chara
