#pragma once

// What shows an event: the cut-in resources of its players and skills and its cut-in demos. A
// match run without a window has none: everything is loaded at once and demos end as they
// start.

#include <cstdint>
#include <string>

#include "match/sim/event/EventDemo.h"

class SkillDataActive;

namespace LeagueGame2 {

class Chara;

class EventPresenter {
 public:
  virtual ~EventPresenter() = default;

  // Cut-in resources, loaded and released under the event's unique id.
  virtual void LoadStartDemoResource(Chara& chara, int32_t key) = 0;
  virtual bool IsLoadedStartDemoResource(const Chara& chara, int32_t key) const = 0;
  virtual void SetupDemoResource(Chara& chara) = 0;
  virtual void UnloadStartDemoResource(Chara& chara, int32_t key) = 0;
  virtual void LoadStartDemoResource(const SkillDataActive& skill, int32_t key) = 0;
  virtual bool IsLoadedStartDemoResource(const SkillDataActive& skill, int32_t key) const = 0;
  virtual void SetupDemoResource(const SkillDataActive& skill) = 0;
  virtual void UnloadStartDemoResource(const SkillDataActive& skill, int32_t key) = 0;

  // Entries of a cut-in name in the demo data; a set-up picks one with a draw when there are
  // any. Without a window every name counts as one entry, so the draws stay the same.
  virtual int32_t GetDemoDataCount(const std::string& demo_name) const = 0;
  // One cut-in demo at a time: started with its picked entry, then asked every frame whether
  // it has ended; the player comment is hidden after each.
  virtual void PlayDemo(const std::string& demo_name, bool is_rev, int32_t entry) = 0;
  // The looping prompt of an input, shown until the next cut-in replaces it.
  virtual void PlayInputDemo(const std::string& demo_name, bool is_rev, int32_t entry) = 0;
  // An event's cut-in and prompt with what they show (performers, gauges, skill, title, rate);
  // a window that shows names only plays them by name.
  virtual void PlayEventDemo(const EventDemo& demo) {
    PlayDemo(demo.name, demo.is_rev, demo.entry);
  }
  virtual void PlayEventInputDemo(const EventDemo& demo) {
    PlayInputDemo(demo.name, demo.is_rev, demo.entry);
  }
  virtual bool IsDemoEnd() const = 0;
  virtual void HideCharaComment() = 0;
  // A league sound by key (the turn loop picks the key).
  virtual void PlayLeagueSe(const std::string& key) = 0;

  // A member change. Each incoming player's uniform is asked for, then the asked ones load at
  // once; the event waits until they have.
  virtual void AddLoadRequestCharaUniform(const Chara& /*chara*/) {}
  virtual void StartLoadReqCharaUniform() {}
  virtual bool IsLoadEndCharaUniform() const { return true; }
  // The incoming player's head: his uniform's head sprite, else his "sd_face_01" face.
  virtual void SetupChangeHeadSprite(Chara& /*chara*/) {}
  // The outgoing player's uniform is released (not forced) and his head sprite cleared.
  virtual void ReleaseCharaUniform(Chara& /*chara*/) {}
  // The substitution dialog's reset and end-of-change steps, once the changes are made.
  virtual void OnMemberChangeExecuted() {}

  // A goal's score panel: shown with the client's count of both sides before the goal's wait,
  // its celebration at the game speed rate (the goal's cut-in is released meanwhile), hidden
  // once the goal request is answered. Nothing to show without a window.
  virtual void ShowGoalScore(int32_t /*score_1p*/, int32_t /*score_2p*/) {}
  virtual void PlayGoalAnimations(float /*game_speed_rate*/) {}
  virtual void HideGoalScore() {}

  // The shoot-out's pictures: its first kick waits until they are ready (the first ask starts
  // their load). Nothing to load without a window.
  virtual bool IsPKAssetReady() { return true; }

  // The league's sprite animations that the turn loop and the shoot-out show at the scene
  // origin: the kick-off banner "call00", the end-of-half captions "call01" to "call04", the
  // shoot-out's result captions "pk_call01" and "pk_call02", and the banner "display_kmfbk"
  // behind them; at that depth, played once or in a loop at the rate, deleted by name. Nothing
  // to show without a window.
  virtual void ShowSspAnim(const std::string& /*name*/, float /*depth*/, bool /*is_loop*/,
                           float /*rate*/) {}
  virtual void DeleteSspAnim(const std::string& /*name*/) {}
  // The big score display with the current score, or hidden.
  virtual void SetScore(bool /*enable*/) {}
  // Every commentary object hidden (the shoot-out's end).
  virtual void HideCommentary() {}
};

}  // namespace LeagueGame2
