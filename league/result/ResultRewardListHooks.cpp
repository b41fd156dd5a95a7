/*
 * Answers a request for the reward list with a logged warning and false, so the caller knows no
 * dialog was opened.
 */
#include "league/result/ResultRewardListHooks.h"

#include "engine/io/Log.h"

namespace League2Result {

bool ResultRewardListHooks::OpenRewardList(
    engine::SceneObject& /*dialog*/, const std::vector<ObjectManager::ObjectData>& /*objects*/) {
  engine::LogWarning("League2Result: no reward list installed for the event league's rewards");
  return false;
}

}  // namespace League2Result
