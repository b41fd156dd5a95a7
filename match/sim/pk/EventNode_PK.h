#pragma once

// The shoot-out played back kick by kick from the computed kick list: the announcement of a
// kick, the kick itself, and the result board between two kicks. Cut-ins only.

#include <cstdint>
#include <string>

#include "match/sim/event/EventNode.h"
#include "match/sim/pk/PKManager.h"

namespace LeagueGame2 {

// Owner the kicker, first param the keeper.
class EventNode_PKStart : public EventNode {
 public:
  EventNode_PKStart(const PKManager& pk_manager, const PKManager::ResultData& result_data)
      : _result_data(result_data), _pk_manager(pk_manager) {}
  const char* GetKindName() const override { return "EventNode_PKStart"; }

 protected:
  void OnPlayEncountDemo() override;
  void OnExeEvent() override;

 private:
  PKManager::ResultData _result_data;
  const PKManager& _pk_manager;
};

// Owner the kicker, first param the keeper.
class EventNode_PKMain : public EventNode {
 public:
  explicit EventNode_PKMain(const PKManager::ResultData& result_data) : _result_data(result_data) {}
  const char* GetKindName() const override { return "EventNode_PKMain"; }

 protected:
  void OnExeEvent() override;

 private:
  PKManager::ResultData _result_data;
};

// Owner the kicker who just shot, first param the next kicker.
class EventNode_PKInterval : public EventNode {
 public:
  EventNode_PKInterval(const PKManager& pk_manager, int32_t index)
      : _pk_manager(pk_manager), _index(index) {}
  const char* GetKindName() const override { return "EventNode_PKInterval"; }

 protected:
  void OnPlayEncountDemo() override;

 private:
  const PKManager& _pk_manager;
  int32_t _index;
};

// "pk_start_attack_num01" for the user's first kick, "pk_start_defense_num03" for the
// opponent's third; the shot and keeper cut-ins by orbit and motion.
std::string GetPKStartDemoName(const PKManager::ResultData& kick);
std::string GetPKShootDemoName(PKManager::BALL_ORBIT orbit);
std::string GetPKKeeperDemoName(PKManager::KEEPER_MOTION motion);

}  // namespace LeagueGame2
