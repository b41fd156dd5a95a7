/*
 * Works out what the panel shows of a scout set and turns button taps into play records. Init
 * stores the list, lets the concrete kind take its set, then runs the kind's steps in a fixed
 * order; the helpers below serve those steps with prices, addresses and free-draw choices. Buttons
 * carry an action that builds a fresh record at the tap and passes it to the play callback.
 */
#include "scout/menu/unit/GachaVer5UnitData.h"

#include <algorithm>

#include "data/user/UserData.h"
#include "foundation/common/Common.h"
#include "scout/menu/data/GachaDiscountData.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "scout/menu/data/GachaVer5DataManager.h"
#include "scout/menu/data/masters/ScoutViewDataM.h"
#include "scout/menu/pass/ScoutPassRule.h"

void GachaVer5UnitData::Init(std::shared_ptr<GachaVer5Data> gacha_data,
                             const GachaVer5DataManager* manager) {
  // Stored before the kind's steps run, so HasCampaignRow can already answer from the list during
  // them.
  _gachaVer5DataManager = manager;
  InitGachaData(std::move(gacha_data));
  InitSub();
}

void GachaVer5UnitData::InitSub() {
  // Sold out first: the box kinds make no buttons for a sold-out set.
  InitSoldOut();
  InitGachaBtnData_Single();
  InitGachaBtnData_Single2();
  InitGachaBtnData_SingleDiscount();
  InitGachaBtnData_Multi();
  InitDetailUrl();
  InitDetailUrl2();
  InitSubItemId();
  InitDetailStr();
  InitRequiredNum();
  InitTimeLimit();
  InitCompensation();
}

int32_t GachaVer5UnitData::GetBgId() const {
  return _scoutViewDataM ? _scoutViewDataM->BgId() : -1;
}

bool GachaVer5UnitData::CanScoutPass() {
  return ScoutPassRule::CanScoutPass();
}

bool GachaVer5UnitData::HasCampaignRow() const {
  return _gachaVer5DataManager && _gachaVer5DataManager->GetScoutCampaignDataM() != nullptr;
}

// With 7 left, a stock of 25 and a price of 5, the tries are min(10, 7, 25 / 5) = 5. A stock of 9
// pays for one, which is below two and gives 0. A price of 0 also gives 0, avoiding the division.
int32_t GachaVer5UnitData::BoxMultiTries(int32_t remain, int64_t stock, int32_t need_num) {
  constexpr int64_t kMultiTries = 10;
  int64_t tries = std::min<int64_t>(kMultiTries, remain);
  tries = std::min<int64_t>(tries, need_num == 0 ? 0 : stock / need_num);
  return tries < 2 ? 0 : static_cast<int32_t>(tries);
}

GameLib::ScoutPlayData::FreeType GachaVer5UnitData::FreeTypeNow() const {
  using FreeType = GameLib::ScoutPlayData::FreeType;
  if (CanScoutCampaign()) return FreeType::Campaign;
  if (CanScoutPass()) return FreeType::ScoutPass;
  return FreeType::None;
}

std::shared_ptr<GachaVer5BtnData> GachaVer5UnitData::MakeDiscountBtn(const GachaDiscountDataM& row,
                                                                     const GachaDiscountDataI* used,
                                                                     Play play) {
  // The row's price replaces the caller's before the button is made, so the price shown and the
  // price in the play record agree. With 3 draws allowed, 2 used leaves the button valid and 3
  // does not.
  play.use_item_id = row.ItemId();
  play.use_item_num = row.ItemNum();
  play.is_discount = true;
  auto btn = MakeFixedBtn(play);
  btn->SetIsValid(!used || used->TryNum() < row.TryNum());
  return btn;
}

// A first item of 50 is returned as is. For a first item of 1, a second of 300 gives 300, while -1
// or 1 gives 20002.
int32_t GachaVer5UnitData::SubItemId(int32_t need_item_id, int32_t need_item2_id) {
  if (need_item_id != kHeartTotalItemId) return need_item_id;
  const bool no_second = need_item2_id == -1 || need_item2_id == kHeartTotalItemId;
  return no_second ? kTicketItemId : need_item2_id;
}

std::string GachaVer5UnitData::SetIdUrl(const std::string& url, int32_t set_id) {
  if (url.empty()) return "";
  return Common::AddURLGetQuery(url, "set_id=" + std::to_string(set_id));
}

std::string GachaVer5UnitData::RemainUrl(const std::string& url, int32_t set_id,
                                         const std::string& token) {
  // An empty address stays empty instead of becoming a bare query.
  if (url.empty()) return "";
  std::string out = SetIdUrl(url, set_id);
  out = Common::AddURLGetQuery(out, "u_id=" + std::to_string(UserData::GetUserId()));
  return Common::AddURLGetQuery(out, "butk=" + token);
}

// The play, the set and the callback are read at the tap, not when the button is made, so
// SetPlayGacha may come after Init. Until a callback is set, a tap has no effect.
ButtonAction2::DelegateFunc GachaVer5UnitData::PlayAction(std::function<Play()> play) {
  // The manager keeps the unit data for the screen's life, longer than its panel's buttons.
  return [this, play = std::move(play)] {
    const Play p = play();
    auto data = std::make_shared<GameLib::ScoutPlayData>();
    data->_freeType = p.free_type;
    data->_tryNum = p.try_num;
    data->_scoutNum = p.scout_num;
    data->_num = p.num;
    data->_scout_id = p.scout_id;
    data->_set_id = p.set_id;
    data->_useItemId = p.use_item_id;
    data->_useItemNum = p.use_item_num;
    data->_isDiscount = p.is_discount;
    data->_gachaData = _gachaData;
    if (_playGacha) _playGacha(std::move(data));
  };
}
