#pragma once

// Strategy nodes: while one is attached to a player AI it sets the base position the player
// runs to, instead of the AI's situation steps. Each node has a step routine the match steps
// once per frame (its first step runs on attachment) and a per-frame check that ends it.

#include <string>

#include "engine/math/Math.h"

namespace LeagueGame2 {

class Chara;
class CharaAI;
class LeagueContext;

class CharaAINode {
 public:
  virtual ~CharaAINode() = default;

  // Binds the node and runs the routine's first step.
  void Startup(LeagueContext* league, Chara* chara, CharaAI* chara_ai);
  virtual std::string GetText() const { return "CharaAINode"; }
  // Run by the AI's movement frame while the node is attached; may end the node.
  virtual void Update() {}
  // One step of the node's routine; nothing once it has finished.
  void Step();
  // Stops the routine and detaches the node (the AI resets its base position).
  void EndNode();
  bool IsEnd() const { return !_is_running; }

 protected:
  // A step of the routine; returns false when the routine has finished.
  virtual bool StepRoutine() { return false; }

  LeagueContext* _league = nullptr;
  Chara* _chara = nullptr;
  CharaAI* _chara_ai = nullptr;

 private:
  bool _is_running = false;
};

// The holder runs to a corner of the attacked goal line, then waits there for a team mate
// near the goal; ends when it finds one or loses the ball.
class CharaAINode_SideAttack : public CharaAINode {
 public:
  explicit CharaAINode_SideAttack(bool is_up_side) : _is_up_side(is_up_side) {}
  std::string GetText() const override { return "CharaAINode_SideAttack"; }
  void Update() override;

 protected:
  bool StepRoutine() override;

 private:
  bool _is_up_side;
  bool _is_started = false;
  engine::Vec2 _corner;
};

// A forward (or midfielder) waiting for the cross at a point drawn once near the goal; ends
// when it gets the ball.
class CharaAINode_SideAttake_Shooter : public CharaAINode {
 public:
  std::string GetText() const override { return "CharaAINode_SideAttake_Shooter"; }
  void Update() override;

 protected:
  bool StepRoutine() override;

 private:
  bool _is_started = false;
};

}  // namespace LeagueGame2
