/*
 * Ties the opponent window to its rows: the window holds the exhibition, the fetched users and
 * their divisions, while a row holds one user and plain pointers back to the window and the root.
 * Rows read shared data through the window's getters, so they must not outlive it. The window
 * expects InitWnd, then StartupWnd, then StartWnd.
 */
#pragma once

// The opponents of an ordinary or event exhibition: asked once per exhibition and scene visit,
// listed beside the navigator with the exhibition's comment; a chosen opponent the action
// points allow moves on to the lineup deck window.

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "league/select/SubWnd.h"

// Forward declarations are enough here, since the header uses these types only through pointers
// and shared_ptr.
class Exhibition2DataM;
class League2DivisionDataM;
class League2UserInfoData;
class ScrollControlList;

namespace League2Select {

class Main_League2Select;
class SubWnd_ExhibitionTop;

// One opponent row.
class Exhibition2One : public engine::Component {
 public:
  void Startup(Main_League2Select& root, SubWnd_ExhibitionTop& parent_wnd,
               std::shared_ptr<League2UserInfoData> user_info_data);
  // Draws the row from the stored user and the current action points; does nothing while no user
  // is set.
  void UpdateParam();
  const std::shared_ptr<League2UserInfoData>& UserInfoData() const { return _user_info_data; }

 private:
  Main_League2Select* _root = nullptr;
  std::shared_ptr<League2UserInfoData> _user_info_data;
  SubWnd_ExhibitionTop* _parent_wnd = nullptr;
};

class SubWnd_ExhibitionTop : public SetupSubWnd {
 public:
  static constexpr const char* FOOTER_MESSAGE = "Choose an opponent!";
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_ExhibitionTop";
  static constexpr const char* DEFAULT_COMMENT =
      "Get different items\nfrom Exhibitions\ndepending on the day!";

  SubWnd_ExhibitionTop();

  void InitWnd(std::shared_ptr<Exhibition2DataM> exhibition_data_m);

  void StartupWnd() override;
  void StartWnd() override;
  void StartWnd_Quick() override;
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;
  bool IsShowMotivation() override { return true; }

  const std::shared_ptr<Exhibition2DataM>& GetExhibitionData() const { return _exhibition_data_m; }
  std::shared_ptr<League2DivisionDataM> GetTargetUserDeepestDivisionM(int32_t user_id) const;
  const std::vector<std::shared_ptr<League2UserInfoData>>& TargetUsers() const {
    return _target_user_data_list;
  }
  const std::vector<Exhibition2One*>& Rows() const { return _rows; }

 private:
  engine::Routine LoadingCoroutine();

  std::shared_ptr<Exhibition2DataM> _exhibition_data_m;
  // Null until the first StartWnd builds the list.
  ScrollControlList* _target_sclist = nullptr;
  std::vector<std::shared_ptr<League2UserInfoData>> _target_user_data_list;
  // Keyed by the owner's user id, with the division id as the value.
  std::map<int32_t, std::string> _target_user_id_deepest_division_id_map;
  // Not owned: the components sit on the row copies. StartWnd refills the vector in the order of
  // _target_user_data_list.
  std::vector<Exhibition2One*> _rows;
};

}  // namespace League2Select
