/*
 * Holds back a step until the home scene is ready, by asking a condition from an engine ticker.
 * Callers can therefore register during start-up.
 */
#include "app/run/AtHome.h"

#include <memory>
#include <string>
#include <utility>

#include "app/scenes/HomeScene.h"
#include "engine/Engine.h"
#include "ui/scene/FadeManager.h"

namespace app {

namespace {

// Runs `step` once, on the first frame `ready` holds.
void RunOnceWhen(std::function<bool()> ready, std::function<void()> step) {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  // Copies of the ticker's closure share this one slot, so the step runs once whichever copy is
  // called.
  auto pending = std::make_shared<std::function<void()>>(std::move(step));
  engine->AddTicker(0, [pending, ready = std::move(ready)] {
    if (!*pending || !ready()) return;
    // The slot is emptied before the call, so a ticker entered again from the step finds nothing
    // to run.
    std::function<void()> run = std::exchange(*pending, nullptr);
    run();
  });
}

}  // namespace

void RunOnceAtHome(std::function<void()> step) {
  RunOnceWhen([] { return IsHomeAtRest(); }, std::move(step));
}

void OpenLaunchLinkAtHome(const AppConfig& config) {
  if (!config.launch_link.starts_with("scene://")) return;
  RunOnceWhen([] { return IsHomeAtRest() && IsHomeNotificationPassDone(); },
              [link = config.launch_link] {
                FadeManager::GetInstance()->LoadLevel_FromAppLocalURL(link);
              });
}

}  // namespace app
