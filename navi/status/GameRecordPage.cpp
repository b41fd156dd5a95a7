/*
 * Fills the record page and prepares its animated figure. InitSub binds the labels and the tap
 * action, LoadCoroutine requests the figure's assets, waits for them and builds the figure, and
 * Setup writes the texts and starts the run animation. Labels and figure are looked up by path and
 * tested at each use, so a template without one of them still works for the rest.
 */
#include "navi/status/GameRecordPage.h"

#include <cstdio>

#include "assets/load/GameAssetMgr.h"
#include "navi/status/SdCharaFigure.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "ui/touch/ChildRef.h"

namespace CharaStatusWindow::CharaStatusPage {

namespace {

// Keeps trailing zeros, so 0.5 with 4 digits reads 0.5000.
std::string Fixed(double value, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
  return buffer;
}

}  // namespace

GameRecordPage::RecordTexts GameRecordPage::FormatRecord(const StdChara::CharaDataEx& card) {
  // Widened before adding, so that two large 32-bit counts cannot overflow.
  const int64_t games = static_cast<int64_t>(card._league_game) + card._exhibition_game;
  const int64_t goals = static_cast<int64_t>(card._league_get_point) + card._exhibition_get_point;
  const int64_t shots = static_cast<int64_t>(card._league_shoot) + card._exhibition_shoot;
  RecordTexts texts;
  texts.games = Common::GetValueCommaStr(games);
  texts.goals = Common::GetValueCommaStr(goals);
  texts.goals_per_game = Fixed(Common::Average(goals, games, 4), 4);
  texts.shots = Common::GetValueCommaStr(shots);
  // Four digits in the ratio leave two in the percentage: 25 goals from 125 shots is 0.2 and reads
  // 20.00, without a percent sign.
  texts.goal_percent = Fixed(static_cast<double>(Common::Average(goals, shots, 4)) * 100.0, 2);
  return texts;
}

void GameRecordPage::InitSub() {
  engine::SceneObject* root = _sceneObject.get();
  _textGameNum = ChildRef::Get<TextUnit>(root, "gameNum/_dytext_score");
  _textGoalNum = ChildRef::Get<TextUnit>(root, "goalNum/_dytext_score");
  _textGoalAverageInGame = ChildRef::Get<TextUnit>(root, "goalAverageInGame/_dytext_score");
  _textShootNum = ChildRef::Get<TextUnit>(root, "shootNum/_dytext_score");
  _textGoalPercentInShootNum = ChildRef::Get<TextUnit>(root, "goalPercentInShootNum/_dytext_score");
  _leagueCharaSd = ChildRef::Get<League::LeagueCharaSd>(root, "sd_area/sd_chara");
  if (League::LeagueCharaSd* figure = _leagueCharaSd.get()) {
    figure->SetDecisionState(ButtonAction::State::NONE);
    figure->SetActionFunction([this] { TapFigure(); });
  }
}

// The card and the key are references still read after the waits, so the caller must keep both
// alive until the routine ends.
engine::Routine GameRecordPage::LoadCoroutine(StdChara::CharaDataEx& card,
                                              const std::string& asset_key) {
  const auto master = GameLib::GameMgr::GetCharaDataM(card._chara_id);
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  engine::Component* runner = mgr ? mgr->GetSystemScenebehaviour() : nullptr;
  auto assets = GameLib::GameAssetMgr::GetInstance();
  std::weak_ptr<bool> alive = _alive;
  // Without the character's master row or a runner nothing is requested, and the routine goes
  // straight to the wait.
  if (master && runner) {
    assets->StartLoadAsset_CharaUniform3(runner, FigureUniformId(*master), asset_key);
    const League::LeagueCharaSd* figure = _leagueCharaSd.get();
    // Animations the figure already has are not loaded again when another card is shown.
    if (figure && !figure->GetSSP(FigureType::RUN)) LoadFigureAnimations(runner, asset_key);
    assets->StartLoadAsset_CharaLeague(runner, card._chara_id, asset_key);
  }
  // The loads share one key, so a single test covers them all. At frame 600 the loop gives up with
  // a warning and the figure is built anyway.
  for (int32_t frame = 0; !assets->IsEndLoadAsset(asset_key); ++frame) {
    if (frame >= kLoadWaitFrames) {
      engine::LogWarning("GameRecordPage: the figure's loads did not end; shown without them");
      break;
    }
    co_await engine::NextFrame{};
  }
  // The page may have been destroyed during the wait; members are off limits until this passes.
  if (!alive.lock()) co_return;
  SetupSdChara(card);
  co_await engine::NextFrame{};
  if (!alive.lock()) co_return;
  if (League::LeagueCharaSd* figure = _leagueCharaSd.get()) figure->gameObject()->SetActive(true);
}

void GameRecordPage::SetupSdChara(const StdChara::CharaDataEx& card) {
  if (League::LeagueCharaSd* figure = _leagueCharaSd.get()) BuildFigure(*figure, card._chara_id);
}

void GameRecordPage::TapFigure() {
  // Qualified because this method's own name hides the namespace function.
  if (League::LeagueCharaSd* figure = _leagueCharaSd.get()) CharaStatusWindow::TapFigure(*figure);
}

void GameRecordPage::Setup(StdChara::CharaDataEx& card) {
  const RecordTexts texts = FormatRecord(card);
  // The rows point into the local texts, which must outlive the loop below.
  const std::pair<TextUnit*, const std::string*> rows[] = {
      {_textGameNum.get(), &texts.games},
      {_textGoalNum.get(), &texts.goals},
      {_textGoalAverageInGame.get(), &texts.goals_per_game},
      {_textShootNum.get(), &texts.shots},
      {_textGoalPercentInShootNum.get(), &texts.goal_percent}};
  for (const auto& [label, text] : rows) {
    if (label) label->SetText(*text);
  }
  if (League::LeagueCharaSd* figure = _leagueCharaSd.get()) {
    figure->ChangeAnimationType(FigureType::RUN);
    figure->PlaySdChara(FigureType::RUN, 0, 0, -1, 0.0f);
  }
}

}  // namespace CharaStatusWindow::CharaStatusPage
