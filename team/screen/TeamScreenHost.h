// What the team-edit screen's lists, rows, panels and buttons need from the scene that runs
// them: the deck editor, the deck-copy panel, the footer, sounds, and the user's formation,
// event, team-battle and expedition state. The scene manager implements it (the defaults read
// the game's data; the team-battle answers are the scene's, whose start-up brings the block, so
// a host without a scene shows no team-battle bonus); tests hand in their own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/deck/FormationReleaseData.h"

namespace StdChara {
class CharaDataEx;
}

namespace Team {

class TeamDeckEditor;
enum class Mode : int32_t;

class TeamScreenHost {
 public:
  virtual ~TeamScreenHost() = default;
  virtual TeamDeckEditor& Editor() = 0;
  // Shows or hides the deck-copy panel (filled for the selected deck when shown).
  virtual void ShowDeckCopyPanel(bool shown) = 0;
  // The footer of the screen: its message, and what its back button does (null: it leads
  // to the home scene again).
  virtual void SetFooterMessage(const std::string& /*text*/) {}
  virtual void SetFooterBack(std::function<void()> /*action*/) {}
  // A team battle is in its entry or battle phase: the user has a team-battle block with a
  // first user record and its battle's world record, and the battle's master row is in a
  // bonus phase. Without one no team-battle total or mark is shown.
  virtual bool IsTeamBtlBonusPhase() const { return false; }
  // The card's team-battle bonus for its rarity and the user's side; 0 without a special row.
  virtual int32_t GetTeamBtlBonus(const StdChara::CharaDataEx& /*card*/) const { return 0; }
  // The formations the user can be offered, with unlock level and list order.
  virtual std::shared_ptr<const Deck2::FormationReleaseData::Table> GetFormationReleaseDataAry()
      const;
  // The formation is among the user's unlocked formations (the per-user team-edit block).
  virtual bool IsFormationReleased(int32_t formation_id) const;
  // The card's event point bonus for the events active now (0 for none).
  virtual int32_t GetEventPointBonus(const StdChara::CharaDataEx& card) const;
  // Whether an event that shows special points in team edit is active.
  virtual bool IsEventPointShown() const;
  // An expedition is under way (its members cannot be released now).
  virtual bool IsNowExpedition() const;
  virtual void PlaySe(const char* /*se_name*/) {}
  // Position-change mode (a tap on a second place exchanges the two). The scene that runs
  // the board owns the flag; without one the host keeps it.
  virtual bool IsPositionChgMode() const { return _isPositionChgMode; }
  virtual void SetPositionChgMode(bool flag) { _isPositionChgMode = flag; }
  // Shows a mode of the right-hand side when the host owns the modes (true; it then calls
  // TeamScreen::ApplyMode); false lets the screen apply it itself.
  virtual bool ShowMode(Mode /*mode*/) { return false; }

 private:
  bool _isPositionChgMode = false;
};

}  // namespace Team
