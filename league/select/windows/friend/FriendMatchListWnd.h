#pragma once

// What the friend and registration windows share: the opponent list asked once per scene
// visit on a pool of recycled rows, its captains' icons, the director's line, the footer, the
// row's decision (the lineup deck window) and the way back.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "league/select/SubWnd.h"
#include "league/select/windows/friend/FriendOwnerRow.h"

class Exhibition2DataM;
class ScrollControlList;
class League2UserInfoData;

namespace League2Select {

class Main_League2Select;
class FriendMatchListWnd;

// A row of either list: its decision picks the owner and moves on to the lineup deck window.
class FriendMatchOwnerOne : public engine::Component {
 public:
  void Init(Main_League2Select& root, FriendMatchListWnd& parent_wnd);
  void SetData(std::shared_ptr<League2UserInfoData> user_info_data);
  const std::shared_ptr<League2UserInfoData>& UserInfoData() const { return _user_info_data; }

 private:
  Main_League2Select* _root = nullptr;
  FriendMatchListWnd* _parent_wnd = nullptr;
  std::shared_ptr<League2UserInfoData> _user_info_data;
};

class FriendMatchListWnd : public SetupSubWnd {
 public:
  void InitWnd(std::shared_ptr<Exhibition2DataM> exhibition_data) {
    _exhibition_data_m = std::move(exhibition_data);
  }
  const std::shared_ptr<Exhibition2DataM>& GetExhibitionData() const { return _exhibition_data_m; }

  void StartupWnd() override;
  void StartWnd() override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;
  bool IsShowMotivation() override { return true; }

  const OwnerList* TargetList() const { return _target_list ? &*_target_list : nullptr; }
  ScrollControlList* List() const { return _list; }

  // A row has just shown its owner: the window adds its own buttons.
  virtual void OnRowFilled(FriendMatchOwnerOne& /*row*/) {}

 protected:
  FriendMatchListWnd(const char* asset_ctrl_key, const char* list_data_path);

  // The pool of `count` copies of `src` (given a `Row` when it lacks one) on the window's list.
  template <class Row>
  void MakeRows(engine::SceneObject* src, int count) {
    if (src) src->GetOrAddComponent<Row>();
    MakeRowPool(src, count);
  }
  // Once, after the list's first answer.
  virtual void OnListLoaded() {}
  // The director's line when the exhibition has no comment.
  virtual std::string DefaultComment() const = 0;

  std::shared_ptr<Exhibition2DataM> _exhibition_data_m;
  std::optional<OwnerList> _target_list;
  ScrollControlList* _list = nullptr;

 private:
  void MakeRowPool(engine::SceneObject* src, int count);
  engine::Routine LoadingCoroutine();

  const char* _list_data_path;
};

}  // namespace League2Select
