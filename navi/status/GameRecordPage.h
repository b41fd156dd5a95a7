#pragma once

// The status window's game record page: matches, goals, goals per match, shots and goals per
// shot over league and exhibition matches, with the small running heroine in the user's
// league uniform that steps through its animations when tapped.

#include <string>

#include "navi/league/LeagueCharaSd.h"
#include "navi/status/CharaStatusPageBase.h"
#include "engine/scene/ObjRef.h"

class TextUnit;

namespace CharaStatusWindow::CharaStatusPage {

class GameRecordPage : public CharaStatusPageBase {
 public:
  using FigureType = League::LeagueCharaSd::ANIMATION_TYPE;
  // Loads that never end stop the wait after this many frames (the figure keeps its look).
  static constexpr int32_t kLoadWaitFrames = 600;

  struct RecordTexts {
    std::string games, goals, goals_per_game, shots, goal_percent;
  };
  static RecordTexts FormatRecord(const StdChara::CharaDataEx& card);

  void InitSub() override;
  engine::Routine LoadCoroutine(StdChara::CharaDataEx& card, const std::string& asset_key) override;
  void Setup(StdChara::CharaDataEx& card) override;

 private:
  void SetupSdChara(const StdChara::CharaDataEx& card);
  void TapFigure();

  engine::ObjRef<TextUnit> _textGameNum;
  engine::ObjRef<TextUnit> _textGoalNum;
  engine::ObjRef<TextUnit> _textGoalAverageInGame;
  engine::ObjRef<TextUnit> _textShootNum;
  engine::ObjRef<TextUnit> _textGoalPercentInShootNum;
  engine::ObjRef<League::LeagueCharaSd> _leagueCharaSd;
};

}  // namespace CharaStatusWindow::CharaStatusPage
