// The current cut-in, its pause and its release one frame late.

#include "match/scene/cutin/LeagueCutInStage.h"

namespace LeagueGame2 {

// Drives one current cut-in through play, pause and release. Both play methods release the old
// cut-in before Start takes the new one: a forced release clears it at once, an unforced one
// queues it for DeleteDemo_funeral.
void LeagueCutInStage::Start(std::shared_ptr<LeagueCutIn> demo) {
  _now_demo = std::move(demo);
  if (_now_demo == nullptr) return;
  _now_demo->Play();
  _now_demo->SetPause(_is_demo_pause);
  _now_demo->SetAnimPause(_is_demo_pause || _now_demo->IsAnimPauseOwn());
}

void LeagueCutInStage::PlayDemo(std::shared_ptr<LeagueCutIn> demo) {
  ClearNowDemo(false);
  Start(std::move(demo));
}

void LeagueCutInStage::PlayInputDemo(std::shared_ptr<LeagueCutIn> demo) {
  ClearNowDemo(true);
  Start(std::move(demo));
}

void LeagueCutInStage::PauseDemo(bool pause) {
  _is_demo_pause = pause;
  if (_now_demo == nullptr) return;
  _now_demo->SetPause(pause);
  // Resuming the scene must not wake animations that the cut-in paused itself.
  _now_demo->SetAnimPause(pause || _now_demo->IsAnimPauseOwn());
}

void LeagueCutInStage::ClearNowDemo(bool forced) {
  if (_now_demo == nullptr) return;
  if (forced) {
    _now_demo->Clear();
  } else {
    _demo_del_data_list.push_back({1, _now_demo});
  }
  _now_demo.reset();
}

void LeagueCutInStage::DeleteDemo_funeral() {
  for (auto it = _demo_del_data_list.begin(); it != _demo_del_data_list.end();) {
    // The count is queued as 1, so the next call clears the cut-in.
    if (--it->cnt <= 0) {
      it->demo->Clear();
      it = _demo_del_data_list.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace LeagueGame2
