#pragma once

// The window in which the user borrows one player of another owner (a friend, another user or
// a computer owner) for the coming league match: the server's offer as one scrolling list,
// a detail window per player, and the choice put into every league deck of the user.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "league/select/SubWnd.h"
#include "league/select/lineup/RentalOffer.h"
#include "ui/back/BackButtonInterfaceClass.h"

class League2DivisionDataM;
class ScrollControlList;

namespace League2Select {

class Main_League2Select;

class SubWnd_RentalSelect : public SetupSubWnd {
 public:
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_RentalSelect";
  static constexpr const char* RENTAL_KEY = "get";
  static constexpr const char* RENTAL_PATH = "web/league2/get_rental_data.php";
  static constexpr const char* ROW_TEMPLATE = "League/League2RentalOne";
  static constexpr const char* FOOTER_MESSAGE = "Rent a player from a friend!";

  SubWnd_RentalSelect();

  void Startup(Main_League2Select& root);
  // Before each visit (the division confirm window's forward move): an empty offer.
  void InitWnd();

  void StartupWnd() override;
  void StartWnd() override;
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;

  std::shared_ptr<League2UserInfoData> GetRentalUserData(int32_t rental_user_id) const {
    return _offer.GetRentalUserData(rental_user_id);
  }
  // A copy of the owner's deepest division row without the user's record; none when the
  // owner has no entry or its row is missing.
  std::shared_ptr<League2DivisionDataM> GetRentalUserDeepestDivisionM(int32_t user_id) const;
  const std::vector<std::shared_ptr<StdChara::CharaDataEx>>& GetRentalCharaDataList() const {
    return _offer._rental_chara_data_list;
  }
  const std::vector<std::shared_ptr<League2UserInfoData>>& GetRentalUserDataList() const {
    return _offer._rental_user_data_list;
  }
  const std::vector<int32_t>& GetFriendIdList() const { return _offer._friend_user_id_list; }
  const RentalOffer& Offer() const { return _offer; }

  void SetDetailWindow(std::shared_ptr<StdChara::CharaDataEx> chara_data,
                       std::shared_ptr<League2UserInfoData> user_data);
  void CloseDetailWindow();
  // The choice: kept by the scene, put into every league deck, then on to the lineup.
  void SetRentalCharaData(std::shared_ptr<League2UserInfoData> owner_user_data,
                          std::shared_ptr<StdChara::CharaDataEx> chara_data);

  // The owner's league text: "????" for a computer owner, else the deepest division's league
  // and division names joined by `separator`, else empty.
  std::string OwnerLeagueText(const League2UserInfoData* owner, const char* separator) const;
  bool IsSetup() const { return _is_setup; }

 private:
  engine::Routine LoadingCoroutine();
  engine::Routine StandingPictureCoroutine(std::shared_ptr<StdChara::CharaDataEx> card);
  BackButtonAction DetailCloseAction();
  void ShowDetailPage(bool status_page);

  RentalOffer _offer;
  ScrollControlList* _rental_sclist = nullptr;
  engine::RoutineHandle _picture_routine;
};

}  // namespace League2Select
