#pragma once

// The one current cut-in of the match, its pause and its deferred release: a cut-in replaced
// without force stays on screen for one more frame (its objects are still drawn while the next
// one is set up) and is cleared at the start of the next frame, in the order it was replaced.

#include <cstdint>
#include <memory>
#include <vector>

namespace LeagueGame2 {

// A cut-in demo as the stage drives it; the presentation gives the real one.
class LeagueCutIn {
 public:
  virtual ~LeagueCutIn() = default;
  virtual void Play() = 0;
  virtual void SetPause(bool pause) = 0;
  // Pauses or runs its sprite animations.
  virtual void SetAnimPause(bool pause) = 0;
  // The cut-in's own animation pause flag.
  virtual bool IsAnimPauseOwn() const = 0;
  // Ends it and deletes its animations.
  virtual void Clear() = 0;
};

class LeagueCutInStage {
 public:
  struct DEMO_DEL_DATA {
    int32_t cnt = 1;
    std::shared_ptr<LeagueCutIn> demo;
  };

  // Makes it current (the previous one released next frame) and starts it as paused as the
  // scene is.
  void PlayDemo(std::shared_ptr<LeagueCutIn> demo);
  // The looping prompt of an input: the previous cut-in is cleared at once.
  void PlayInputDemo(std::shared_ptr<LeagueCutIn> demo);
  void PauseDemo(bool pause);
  bool IsDemoPause() const { return _is_demo_pause; }
  void ClearNowDemo(bool forced);
  // At the start of every frame.
  void DeleteDemo_funeral();
  LeagueCutIn* GetNowDemo() const { return _now_demo.get(); }
  size_t GetWaitingReleaseCount() const { return _demo_del_data_list.size(); }

 private:
  void Start(std::shared_ptr<LeagueCutIn> demo);

  std::shared_ptr<LeagueCutIn> _now_demo;
  bool _is_demo_pause = false;
  std::vector<DEMO_DEL_DATA> _demo_del_data_list;
};

}  // namespace LeagueGame2
