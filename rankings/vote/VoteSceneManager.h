// What the two vote scenes (the running vote and its announcement) share: the loader of their
// requests and the flag their start waits on beside the menu.
#pragma once

#include <memory>

#include "core/scene/CommonManager.h"

class HttpLoader;

namespace RankingVote {

class VoteSceneManager : public CommonManager {
 public:
  VoteSceneManager();
  ~VoteSceneManager() override;

  // The menu is ready and the scene's first request has ended.
  bool IsStartSceneOK() override;
  void StartScene() override {}

 protected:
  bool _loaded = false;
  std::shared_ptr<HttpLoader> _http_loader;
};

}  // namespace RankingVote
