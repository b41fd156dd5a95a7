#pragma once

// A scene manager whose start waits for its first request beside the menu: the scenes that
// read their page from one request (the vote scenes, the players book, the older scenario
// selection) keep the request's loader and the flag the start waits on here.

#include <memory>

#include "core/scene/CommonManager.h"

class HttpLoader;

class RequestSceneManager : public CommonManager {
 public:
  RequestSceneManager();
  ~RequestSceneManager() override;

  // The menu is ready and the scene's first request has ended.
  bool IsStartSceneOK() override;

 protected:
  bool _loaded = false;
  std::shared_ptr<HttpLoader> _http_loader;
};
