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

class SubWnd_FriendMatchTop : public SetupSubWnd {
 public:
  // The friendly match windows but the history share it.
  static constexpr const char* FOOTER_MESSAGE = "Choose an opponent!";
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_FriendMatchTop";

  SubWnd_FriendMatchTop() : SetupSubWnd({ASSET_CTRL_KEY, nullptr, FOOTER_MESSAGE}) {}

  void Startup(Main_League2Select& root);
  void InitWnd(std::shared_ptr<Exhibition2DataM> exhibition_data) {
    _exhibition_data_m = std::move(exhibition_data);
  }

  void StartupWnd() override;
  // 0: the registration window; any other value: the friend window.
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;
  bool IsShowMotivation() override { return true; }

 private:
  std::shared_ptr<Exhibition2DataM> _exhibition_data_m;
};

}  // namespace League2Select
