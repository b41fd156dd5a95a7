#pragma once

// What the scout panel shows of one scout set, worked out once when the set is first chosen:
// the draw buttons with their prices and actions, the detail links and text, the remaining
// count, the closing time and the marks. The kinds fill the parts; the order is fixed here.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/scout/ScoutPlayData.h"
#include "engine/EngineFwd.h"
#include "foundation/time/DateTime.h"
#include "scout/menu/button/GachaVer5Btn.h"

class GachaDiscountDataI;
class GachaDiscountDataM;
class GachaVer5Data;
class GachaVer5DataManager;
class ScoutViewDataM;

class GachaVer5UnitData {
 public:
  using PlayGacha = std::function<void(std::shared_ptr<GameLib::ScoutPlayData>)>;
  static constexpr int32_t kTicketItemId = 20002;
  static constexpr int32_t kHeartTotalItemId = 1;

  virtual ~GachaVer5UnitData() = default;

  // What one draw button puts into the play record.
  struct Play {
    GameLib::ScoutPlayData::FreeType free_type = GameLib::ScoutPlayData::FreeType::None;
    int32_t try_num = 1;
    int32_t scout_num = 1;
    int32_t num = 0;
    int32_t scout_id = 0;
    int32_t set_id = 0;
    int32_t use_item_id = 0;
    int32_t use_item_num = 0;
    bool is_discount = false;
  };

  // Keeps the list (read for the campaign row), takes the set and works everything out.
  void Init(std::shared_ptr<GachaVer5Data> gacha_data, const GachaVer5DataManager* manager);

  void SetMainSprite(std::shared_ptr<engine::Sprite> sprite) { _mainSprite = std::move(sprite); }
  void SetPlayGacha(PlayGacha play_gacha) { _playGacha = std::move(play_gacha); }
  void SetScoutViewDataM(std::shared_ptr<const ScoutViewDataM> row) {
    _scoutViewDataM = std::move(row);
  }
  // The view row's background, -1 without one.
  int32_t GetBgId() const;
  // The user's pass at the game clock's now.
  static bool CanScoutPass();

  const std::shared_ptr<engine::Sprite>& GetMainSprite() const { return _mainSprite; }
  const std::shared_ptr<GachaVer5BtnData>& GetGachaBtnData_Single() const {
    return _gachaBtnData_Single;
  }
  const std::shared_ptr<GachaVer5BtnData>& GetGachaBtnData_Single2() const {
    return _gachaBtnData_Single2;
  }
  const std::shared_ptr<GachaVer5BtnData>& GetGachaBtnData_SingleDiscount() const {
    return _gachaBtnData_SingleDiscount;
  }
  const std::shared_ptr<GachaVer5BtnVariableData>& GetGachaBtnData_Multi() const {
    return _gachaBtnData_Multi;
  }
  const std::shared_ptr<GachaVer5BtnData>& GetGachaBtnData_Sora() const {
    return _gachaBtnData_Sora;
  }
  const std::string& GetDetailUrl() const { return _detailUrl; }
  const std::string& GetDetailUrl2() const { return _detailUrl2; }
  const std::string& GetDetailStr() const { return _detailStr; }
  int32_t GetRequiredNum() const { return _requiredNum; }
  DateTime GetTimeLimit() const { return _timeLimit; }
  bool IsUseTimeLimit() const { return _isUseTimwLimit; }
  int32_t GetSubItemId() const { return _subItemId; }
  bool IsSoldOut() const { return _isSoldOut; }
  bool IsCompensation() const { return _isCompensation; }
  const GachaVer5DataManager* GetGachaVer5DataManager() const { return _gachaVer5DataManager; }

  // Whether the single-draw button can carry the pass or the free-scout campaign.
  virtual bool IsUseFreeScout() const { return false; }
  virtual bool IsTwincle() const { return false; }
  virtual bool CanScoutCampaign() const { return false; }
  virtual std::shared_ptr<engine::Sprite> GetSpriteSoldOut() const { return nullptr; }

 protected:
  virtual void InitGachaData(std::shared_ptr<GachaVer5Data> gacha_data) = 0;
  virtual void InitGachaBtnData_Single() {}
  virtual void InitGachaBtnData_Single2() {}
  virtual void InitGachaBtnData_SingleDiscount() {}
  virtual void InitGachaBtnData_Multi() {}
  virtual void InitDetailUrl() {}
  virtual void InitDetailUrl2() {}
  virtual void InitSubItemId() {}
  virtual void InitDetailStr() {}
  virtual void InitRequiredNum() {}
  virtual void InitTimeLimit() {}
  virtual void InitCompensation() {}
  virtual void InitSoldOut() {}

  // A button of that price whose tap plays what `play` gives at that moment.
  template <class Data = GachaVer5BtnData>
  std::shared_ptr<Data> MakeBtn(int32_t item_id, int32_t item_num, std::function<Play()> play) {
    auto data = std::make_shared<Data>();
    data->Init(item_id, item_num, PlayAction(std::move(play)));
    return data;
  }
  // A button at the play's price that always plays it.
  template <class Data = GachaVer5BtnData>
  std::shared_ptr<Data> MakeFixedBtn(const Play& play) {
    return MakeBtn<Data>(play.use_item_id, play.use_item_num, [play] { return play; });
  }
  // The discounted single draw: valid while the user has made fewer discounted draws than the
  // row allows (no record: none made). An invalid one keeps its completed look.
  std::shared_ptr<GachaVer5BtnData> MakeDiscountBtn(const GachaDiscountDataM& row,
                                                    const GachaDiscountDataI* used, Play play);
  // The price item counted beside the hearts: the first price item unless it is the heart
  // total, then the second one, or the ticket when there is none or it is hearts too.
  static int32_t SubItemId(int32_t need_item_id, int32_t need_item2_id);
  // `url` with "set_id=" and the set id, none when `url` is empty.
  static std::string SetIdUrl(const std::string& url, int32_t set_id);
  // The remaining-count page: the set id, the user id and the draw token.
  static std::string RemainUrl(const std::string& url, int32_t set_id, const std::string& token);
  // Campaign, else the pass when usable, else none.
  GameLib::ScoutPlayData::FreeType FreeTypeNow() const;
  // The draw-again offer takes its campaign row from its dialog rather than the list.
  virtual bool HasCampaignRow() const;
  // A box multi draw's tries: ten, no more than are left nor than `stock` pays for at
  // `need_num` each; 0 below two.
  static int32_t BoxMultiTries(int32_t remain, int64_t stock, int32_t need_num);

  std::shared_ptr<GachaVer5Data> _gachaData;
  PlayGacha _playGacha;
  const GachaVer5DataManager* _gachaVer5DataManager = nullptr;
  std::shared_ptr<engine::Sprite> _mainSprite;
  std::shared_ptr<GachaVer5BtnData> _gachaBtnData_Single;
  std::shared_ptr<GachaVer5BtnData> _gachaBtnData_Single2;
  std::shared_ptr<GachaVer5BtnData> _gachaBtnData_SingleDiscount;
  std::shared_ptr<GachaVer5BtnVariableData> _gachaBtnData_Multi;
  std::shared_ptr<GachaVer5BtnData> _gachaBtnData_Sora;
  std::string _detailUrl;
  std::string _detailUrl2;
  std::string _detailStr;
  int32_t _requiredNum = -1;
  DateTime _timeLimit = *DateTime::FromParts(2000, 1, 1);
  int32_t _subItemId = kTicketItemId;
  bool _isSoldOut = false;
  bool _isUseTimwLimit = false;
  bool _isCompensation = false;
  std::shared_ptr<const ScoutViewDataM> _scoutViewDataM;

 private:
  void InitSub();
  ButtonAction2::DelegateFunc PlayAction(std::function<Play()> play);
};
