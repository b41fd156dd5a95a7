// The opening tutorial's guided speech in the score, growth and reward steps, with the overlay
// that frames what the secretary talks about and then the way on.

#include <array>

#include "display/sprite/SpriteManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "league/result/ResultTutorialHooks.h"
#include "league/result/windows/ResultStepWindows.h"
#include "league/result/windows/ResultText.h"
#include "league/result/windows/TutorialSpeech.h"
#include "match/scene/tutorial/TutorialHooks.h"

namespace League2Result {

namespace {

// A score line and what goes with it: an overlay on one of the three panels, or the overlay
// taken away before the line.
struct ScoreLine {
  const char* text;
  // From 0 to 2 it is an index into kScorePanelPos, so a new value needs a position of its own
  // there.
  int panel;  // -1: none
  // Also puts the figure and the balloon back on the "Default" layer, which the panel lines had
  // taken them off.
  bool clear_before;
};

// The array size must equal the number of rows. With a row too few, the last entry would hold a
// null text, from which Write's std::string argument cannot be built, and panel 0 instead of -1.
constexpr std::array<ScoreLine, 8> kScoreLines = {{
    {"The match is over.\nLet me explain the results.", -1, false},
    {"In a match, you earn Fans, Gold and EXP.", -1, false},
    {"You can trade Fans for voting tickets for\nthe popularity contest!", 0, false},
    {"Use Gold profits for building upgrades\nor in the Shop.", 1, false},
    {"EXP is needed to level up your players.", 2, false},
    {"Use Gold for buildings to increase your\npost-match bonuses.", -1, true},
    {"We'll explain more when you visit the\nCompany menu.\u266a", -1, false},
    {"Next is MVP. The Most Valuable Player is\nthe player who contributed most.", -1, false},
}};
// Picked by ScoreLine::panel: the Fans line has 0 and gets "-3.55,0.26", the Gold line has 1 and
// gets "0,0.26", the EXP line has 2 and gets "3.53,0.26".
constexpr std::array<const char*, 3> kScorePanelPos = {"-3.55,0.26", "0,0.26", "3.53,0.26"};
constexpr const char* kScorePanelSize = "3.4,2.4";

constexpr const char* kRewardIconSize = "1.49,1.49";

}  // namespace

// --- score ---

engine::Routine SubWnd1::tmp_tutorial() {
  TutorialSpeech speech(*_root);
  for (const ScoreLine& line : kScoreLines) {
    // Happens once, at the sixth line: the frame around the EXP panel would otherwise stay up
    // while the talk returns to buildings. The three panel lines before it start their overlays
    // one after another with no removal between them.
    if (line.clear_before) {
      _root->DestroySceneTutorial();
      speech.SetLayer("Default", false);
    }
    speech.Write(line.text);
    if (line.panel >= 0) {
      _root->StartSceneTutorial(TutorialOverlayText::Focus(
          kScorePanelPos[static_cast<std::size_t>(line.panel)], kScorePanelSize));
      // The mask keeps its layer here and on the way back to "Default", so the two calls stay a
      // matching pair.
      speech.SetLayer("TutorialSprite", false);
    }
    engine::Routine tap = speech.tmp_wait_click();
    co_await tap;
  }
  speech.Hide();
  // The button first: the overlay's frame takes the control under it.
  ShowAt(gameObject(), "Scene/btn_next", true);
  // The overlay was started on _root, not on this window, so the press has to take it away before
  // the next step becomes active.
  SetButtonAt(gameObject(), "Scene/btn_next", [this] {
    _root->DestroySceneTutorial();
    _root->SetActiveSubWnd(_root->GetSubWnd<SubWnd2>());
  });
  _root->StartSceneTutorial(TutorialOverlayText::NextButton());
  co_await engine::NextFrame{};
}

// --- growth ---

engine::Routine SubWnd2::tmp_tutorial_1() {
  // The growth routines each make their own speech; its constructor shows the figure again after
  // the Hide that ended the one before.
  TutorialSpeech speech(*_root);
  engine::Routine line = speech.Say("MVPs get a bigger share of the team's\nEXP winnings.");
  co_await line;
  speech.Hide();
  co_await engine::NextFrame{};
}

engine::Routine SubWnd2::tmp_tutorial_2() {
  TutorialSpeech speech(*_root);
  engine::Routine first = speech.Say("Of course the others get EXP too!");
  co_await first;
  engine::Routine second = speech.Say(
      "Be sure to play lots of matches and get\nlots of EXP for your players. \u266a");
  co_await second;
  speech.Hide();
  // Unlike the score and reward steps, this one leaves the button's action alone and only points
  // at it.
  _root->StartSceneTutorial(TutorialOverlayText::NextButton());
  co_await engine::NextFrame{};
}

// Over the paused injury label.
engine::Routine SubWnd2::tmp_tutorial_3() {
  TutorialSpeech speech(*_root);
  // The mask moves too, so the figure, the balloon and the tap area share one layer during these
  // lines.
  speech.SetLayer("Effect", true);
  // Figure() is null when the scene has no "SDChara" or no "SD" under it.
  if (speech.Figure()) SpriteManager::SetSortingLayer(speech.Figure(), "front");
  for (const char* text : {"Uh-oh, it looks like someone's gotten hurt.",
                           "Every player has a Condition. The lower it\ngets, the more likely "
                           "it is they'll get hurt.",
                           "You can't start a match with an injured\nplayer on your team!",
                           "Fortunately, you can heal an injured player.\nWe'll explain that "
                           "later. \u266a"}) {
    engine::Routine line = speech.Say(text);
    co_await line;
  }
  // Both changes are undone before hiding. The scene objects outlive this speech and the
  // constructor does not reset layers, so a later speech would otherwise start on "Effect" and
  // "front".
  speech.SetLayer("Default", true);
  if (speech.Figure()) SpriteManager::SetSortingLayer(speech.Figure(), "middle");
  speech.Hide();
  co_await engine::NextFrame{};
}

// In the tutorial the label stops at its middle for the injury lines.
engine::Routine SubWnd2::tmp_injury_tutorial(engine::Animator* animator) {
  while (animator && animator->normalizedTime() < 0.5f) co_await engine::NextFrame{};
  // The player may take any time over the taps, so the animator is tested again afterwards through
  // this reference. With a null animator the wait and the pause drop out, but the lines still
  // play.
  engine::ObjRef<engine::Animator> paused(animator);
  if (paused) paused->SetEnabled(false);
  engine::Routine speech = tmp_tutorial_3();
  co_await speech;
  if (paused) {
    paused->SetEnabled(false);
    paused->SetEnabled(true);
  }
}

// --- reward ---

engine::Routine SubWnd3::tmp_tutorial() {
  TutorialSpeech speech(*_root);
  engine::Routine first =
      speech.Say("You got some chocolate and a training\npanel as a match reward.");
  co_await first;
  // Once is enough: the layer holds for both icon lines, until Hide ends the talk.
  speech.SetLayer("TutorialSprite", false);
  _root->StartSceneTutorial(TutorialOverlayText::Focus("-1.33,1.31", kRewardIconSize));
  engine::Routine second = speech.Say(
      "This is a Shoot training panel. It's an item\nyou can use to train your players.");
  co_await second;
  // Started while the first frame is still up: x goes from -1.33 to -0.01, a shift of 1.32 at the
  // same height and size.
  _root->StartSceneTutorial(TutorialOverlayText::Focus("-0.01,1.31", kRewardIconSize));
  engine::Routine third = speech.Say("Chocolate is an item used to raise your\nplayers' Trust.");
  co_await third;
  speech.Hide();
  SetButtonAt(gameObject(), "Scene/btn_next", [this] {
    _root->DestroySceneTutorial();
    // The step is set before the scene change is requested, so whatever runs after the change
    // finds it already there.
    LeagueGame2::TutorialHooks::Get().SetStartOpeningStep(OPENING_STEP_GAME_RESULT);
    _root->MoveNextScene(Main_League2Result::TUTORIAL_NEXT_SCENE);
  });
  _root->StartSceneTutorial(TutorialOverlayText::NextButton());
}

}  // namespace League2Result
