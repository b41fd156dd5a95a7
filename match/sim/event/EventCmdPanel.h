#pragma once

// The command manager as the events see it: a panel of a kind is started for a player and
// offers its commands; the player's AI may pick one at once; the events read the result. The
// match screen implements it with buttons; HeadlessCmdPanel offers the same commands without
// a window.

#include <memory>
#include <vector>

namespace LeagueGame2 {

class Chara;
class CmdNode;
class LeagueCmdNode;

class EventCmdPanel {
 public:
  enum class PANEL {
    NORMAL,   // the ball holder's free turn
    OFFENCE,  // the holder in an encounter
    DEFENCE,  // one defender in an encounter
  };
  virtual ~EventCmdPanel() = default;

  // Offers the panel's commands for the player and enables the panel; the duel's other side
  // (the holder for a defender, the defenders for the holder) as context.
  virtual void StartCmdPanel(PANEL panel, Chara& chara, const Chara* offence_chara,
                             const std::vector<Chara*>& defence_charas) = 0;
  // The set-piece panels: the receiver's choice after a pass, the keeper's save, a restart
  // pass to the listed receivers, the corner kick to them. A command manager without them
  // offers nothing there, and the event goes on without a command.
  enum class SET_PIECE_PANEL {
    SHOOT_SELECT,
    KEEPER,
    PASS,
    CORNER_KICK,
  };
  virtual void StartSetPieceCmdPanel(SET_PIECE_PANEL /*panel*/, Chara& /*chara*/,
                                     const std::vector<Chara*>& /*receivers*/) {
    Clear();
  }
  // The player's AI picks among the offered commands and every panel is disabled; false, with
  // no draw, when nothing is offered.
  virtual bool ExeAutoSelect(Chara& chara, bool is_skill_ok) = 0;
  // The started panel offers at least one command.
  virtual bool HasSelectNode() const = 0;
  virtual const CmdNode* GetResultNode() const = 0;
  bool IsEnd() const { return GetResultNode() != nullptr; }
  // No panel is enabled.
  virtual bool IsPanelEmpty() const = 0;
  // Forgets the result.
  virtual void Reset() = 0;
  // Drops the offered commands and disables every panel; the chosen commands the players hold
  // stay valid until the next turn.
  virtual void Clear() = 0;
  // A new turn: the players have forgotten their commands, the old commands may go.
  virtual void BeginTurn() = 0;
  // A command an event makes itself (a placeholder), kept as long as the offered ones.
  virtual const CmdNode* Keep(std::unique_ptr<LeagueCmdNode> node) = 0;
  // The intercept menu of a cutter without an intercept stand-by: built and chosen
  // automatically with one draw from the match's stream (nothing reads the choice). False
  // when the manager has no menu: the event then makes that draw itself.
  virtual bool StartPassCutMenu_AutoSelect(const Chara& /*cutter*/) { return false; }
};

}  // namespace LeagueGame2
