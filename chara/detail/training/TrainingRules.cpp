/*
 * Computes what the training screens show and send, without keeping any state of its own.
 * BuildMenuList pairs the user's menus with their master rows, and the resulting containers feed
 * the preview, the sale total and the id list that the request forms carry. Either half of a
 * container can be null, so each function tests the half it reads and skips the entry when it is
 * absent.
 */
#include "chara/detail/training/TrainingRules.h"

#include <algorithm>

#include "data/campaign/CampaignData.h"
#include "data/chara/CharaDataEx.h"

namespace Chara::Training {

namespace {

// A parameter absent from the menu's map counts as a gain of 0.
int32_t Gain(const GameLib::TrainingData::TrainingMenuParam& menu, int32_t p) {
  const auto it = menu._param.find(p);
  return it == menu._param.end() ? 0 : it->second;
}

}  // namespace

int64_t TrainedParam(const StdChara::CharaDataEx& card, int32_t p) {
  return int64_t{StdChara::ParamAt(card._base_param, p)} + card.GetTrainingParam(p);
}

bool CanTrain(const GameLib::TrainingData::TrainingMenuParam& menu,
              const StdChara::CharaDataEx& card) {
  if (menu._league_game_num > 0) return true;
  // A positive gain on one uncapped parameter is enough. A menu that raises only capped parameters
  // falls through to false.
  for (int32_t p = 0; p < kParamNum; ++p)
    if (Gain(menu, p) > 0 && !card.IsBaseParamLimit(p, 0)) return true;
  return false;
}

Preview PreviewTraining(const StdChara::CharaDataEx& card, const MenuList& menus) {
  Preview preview;
  for (int32_t p = 0; p < kParamNum; ++p) {
    int64_t gain = 0;
    for (const auto& menu : menus)
      if (menu && menu->_masterData) gain += Gain(*menu->_masterData, p);
    ParamPreview& row = preview.params[static_cast<size_t>(p)];
    row.before = TrainedParam(card, p);
    // Gains are summed in 64 bits and clamped before the cast, so a huge total cannot wrap
    // negative. Two menus giving 30 and 20 pass 50 here.
    row.after = card.GetBaseParamLimit(p, static_cast<int32_t>(std::min<int64_t>(gain, INT32_MAX)));
    // A card the server holds above its cap keeps its value: training never lowers one.
    if (row.after < row.before) row.after = static_cast<int32_t>(row.before);
    row.max = card.GetParamMax(p);
    row.at_max = card.IsBaseParamLimit(p, row.after);
  }
  // Widening the first operand makes the addition 64-bit, so two large counts cannot overflow.
  preview.games_before = int64_t{card._league_game} + card._exhibition_game;
  for (const auto& menu : menus)
    if (menu && menu->_masterData) preview.games_gain += menu->_masterData->_league_game_num;
  return preview;
}

std::shared_ptr<const CampaignDataM> ChooseCampaign(
    const std::vector<std::shared_ptr<const CampaignDataM>>& running,
    const GameLib::UserCampaignData* user) {
  using Type = CampaignDataM::CAMPAIGN_TYPE;
  // Only the first one-day row is tested: if it cannot be used, the break leads to the second
  // loop, whatever rows follow. Without user data, CanCampaign receives null.
  for (const auto& row : running) {
    if (!row || row->GetCampaignType() != Type::CAHRA_TRAINING_ONE_DAY_FIRST_BIG_SUCCESS) continue;
    const auto state = user ? user->GetCampaignDataI(row->GetCampaignId()) : nullptr;
    if (row->CanCampaign(state.get())) return row;
    break;
  }
  for (const auto& row : running)
    if (row && row->GetCampaignType() == Type::CAHRA_TRAINING_BIG_SUCCESS_UP) return row;
  return nullptr;
}

bool NeedFetch(const GameLib::TrainingData::TrainingUserData* training,
               const GameLib::UserCampaignData* campaign) {
  // The order matters: IsValid is reached only once campaign is known to be non-null.
  return !training || !campaign || !campaign->IsValid();
}

// Entries without user data are skipped, so the result can be shorter than the list and positions
// need not match.
std::vector<int32_t> MenuIds(const MenuList& menus) {
  std::vector<int32_t> ids;
  for (const auto& menu : menus)
    if (menu && menu->_userData) ids.push_back(menu->_userData->_man_id);
  return ids;
}

std::string JoinIds(const std::vector<int32_t>& ids) {
  std::string text;
  for (const int32_t id : ids) {
    // The comma goes in front of every id but the first, so 7 and 12 give "7,12" and an empty list
    // gives an empty string.
    if (!text.empty()) text += ',';
    text += std::to_string(id);
  }
  return text;
}

int64_t SaleTotal(const MenuList& menus) {
  int64_t total = 0;
  for (const auto& menu : menus)
    if (menu && menu->_masterData) total += menu->_masterData->_sale_price;
  return total;
}

Dict TrainingForm(int32_t man_id, const std::vector<int32_t>& ids, bool token,
                  int32_t campaign_id) {
  Dict form;
  form.Set("man_id", man_id);
  form.Set("training", JoinIds(ids));
  form.Set("token_flg", token ? 1 : 0);
  form.Set("campaign_id", campaign_id);
  return form;
}

Dict SaleForm(const std::vector<int32_t>& ids) {
  Dict form;
  form.Set("training", JoinIds(ids));
  return form;
}

MenuList BuildMenuList(const GameLib::TrainingData::TrainingUserData& training) {
  MenuList list;
  const auto* holder = GameLib::TrainingMenuParamHolder::GetInstance().get();
  for (const auto& [id, menu] : training._menu_list) {
    if (!menu) continue;
    // While the master table is absent or unread, the menu is still listed with a null master row,
    // so it keeps its id but adds nothing to previews or totals.
    auto master = holder && holder->IsRead() ? holder->GetData(menu->_menu) : nullptr;
    list.push_back(
        std::make_shared<GameLib::TrainingData::TrainingMenuContainer>(menu, std::move(master)));
  }
  return list;
}

void RemoveMenus(GameLib::TrainingData::TrainingUserData& training,
                 const std::vector<int32_t>& ids) {
  // Erasing by key ignores an id that is not there, so repeated or already removed ids do no harm.
  for (const int32_t id : ids) training._menu_list.erase(id);
}

std::string ChangeColored(int64_t value, bool changed) {
  return std::string("<color=") + (changed ? "#FFDD00" : "#FFFFFF") + ">" + std::to_string(value) +
         "</color>";
}

}  // namespace Chara::Training
