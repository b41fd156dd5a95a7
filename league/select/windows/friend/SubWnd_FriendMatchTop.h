#pragma once

// The friendly match's first window: opponents by typed user id or from the friends.

#include <any>
#include <memory>
#include <vector>

#include "league/select/SubWnd.h"

class Exhibition2DataM;

namespace League2Select {

class Main_League2Select;

// Back to the exhibition select window, which loads again (every friendly-match window but
// the history).
void MoveBackToExhibitionSelect(Main_League2Select& root);

class SubWnd_FriendMatchTop : public SubWnd {
 public:
  // The friendly match windows but the history share it.
  static constexpr const char* FOOTER_MESSAGE = "Choose an opponent!";
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_FriendMatchTop";

  void Startup(Main_League2Select& root);
  void InitWnd(std::shared_ptr<Exhibition2DataM> exhibition_data) {
    _exhibition_data_m = std::move(exhibition_data);
  }

  void StartupWnd() override;
  bool IsOKStartWnd() override { return _is_setup; }
  void StartupMenu() override;
  void DestoryWnd() override;
  // 0: the registration window; any other value: the friend window.
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;
  bool IsShowMotivation() override { return true; }

 private:
  Main_League2Select* _root = nullptr;
  std::shared_ptr<Exhibition2DataM> _exhibition_data_m;
  bool _is_setup = false;
};

}  // namespace League2Select
