// The opening a new user plays before the home scene, as one step number kept with the account.
#pragma once

// The step (UserData's opening step) records the last phase that is complete; the opening runs
// while it is below 10 (End), and 100 means it was skipped. GetSceneName starts the scene
// switch that continues the opening at the current step; steps 7 to 9 lead nowhere (the
// server gives them, and the caution scene then passes on as after the opening). A story
// scenario is played through the installed story loader (the story scenes); until one is
// installed the scene after the scenario loads directly and a warning says so.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/singleton/Singleton.h"

class OpeningTutorial : public Singleton<OpeningTutorial> {
 public:
  static constexpr const char* TutorialScenerio1 = "90010001";
  static constexpr const char* TutorialScenerio2 = "90010002";

  enum class OpeningTutorialStep : int32_t {
    First = 0,
    StartScenario = 1,
    BeforeGame = 2,
    InGame = 3,
    GameResult = 4,
    Treatment = 5,
    Training = 6,
    EndScenario = 7,
    End = 10,
    Skip = 100,
  };

  // What a step leads to: a scenario to play first (empty for none) and the scene after it
  // (empty: nothing is loaded).
  struct NextStep {
    std::string scenario;
    std::string scene;
  };

  // Plays a scenario and then loads the scene (fade-out, fade-in).
  using StoryLoader = std::function<void(const std::string& scenario, const std::string& scene,
                                         float fade_out, float fade_in)>;
  static void SetStoryLoader(StoryLoader loader);

  static NextStep NextStepOf(int32_t step);

  bool IsNowOpening() const;
  // Stores the step and marks it for the next request.
  void SetStartOpeningStep(int32_t step);
  void SetStartOpeningStep(OpeningTutorialStep step) {
    SetStartOpeningStep(static_cast<int32_t>(step));
  }
  // Starts the switch that continues the opening; always the empty text.
  std::string GetSceneName();
};
