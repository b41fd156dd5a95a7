// The match requests on the request queue.

#include "match/scene/game/LeagueRequestRunner.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "net/request/HttpRequest2.h"

namespace LeagueGame2 {

LeagueRequestRunner::LeagueRequestRunner(Answer on_answer) : _on_answer(std::move(on_answer)) {}

LeagueRequestRunner::~LeagueRequestRunner() = default;

// A save leaves through PostSave and never enters _pending, so its key is not used and Update
// hands back no answer for it.
void LeagueRequestRunner::Post(const std::string& path, const std::string& key, Dict fields,
                               bool is_save) {
  if (is_save) {
    PostSave(path, std::move(fields));
    return;
  }
  // Each request gets a loader of its own, so a slow one does not hold back the answer of another.
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(key, Common::GetWebServerURL(path), &fields);
  loader->StartRequest();
  _pending.push_back({key, std::move(loader)});
}

void LeagueRequestRunner::PostSave(const std::string& path, Dict fields) {
  _save = std::make_shared<HttpRequest2>();
  _save->Startup();
  _save->SetUrl(Common::GetWebServerURL(path));
  _save->SetChkTokenFlg(true);
  _save->SetFieldDict(std::make_shared<Dict>(std::move(fields)));
  _save->SetTimeOutSecond(SAVE_TIME_OUT_SECONDS);
  _save->SetLodingPanel(false, false, false);
  _save->SetSimpleMode(HttpRequest2::SIMPLE_MODE::WEB);
  // A lost save only costs the resume point: the match goes on.
  _save->SetCallBack(
      [](HttpRequest2& failed) {
        // The response may be null and its error text empty; the error id is logged in both cases.
        const engine::HttpResponse* www = failed.GetWWW();
        engine::LogWarning("LeagueRequestRunner: a save was lost (error " +
                           std::to_string(failed.GetErrorId()) +
                           (www && !www->error.empty() ? ": " + www->error : std::string()) + ")");
      },
      [](HttpRequest2&) { engine::LogInfo("LeagueRequestRunner: saved"); });
  _save->ConnectionWithRequest();
}

void LeagueRequestRunner::Update() {
  // An answer may post the next request: the finished ones are taken out first.
  std::vector<Pending> done;
  const auto is_done = [](const Pending& p) { return p.loader->IsCmpAll(); };
  // Both passes keep the order: with A and C ended and B still running, A and C are answered in
  // that order and B stays. The copies share the loaders, which therefore outlive the erase.
  std::copy_if(_pending.begin(), _pending.end(), std::back_inserter(done), is_done);
  _pending.erase(std::remove_if(_pending.begin(), _pending.end(), is_done), _pending.end());
  for (const Pending& p : done) {
    // The answer belongs to the loader, which may go when `done` does at the end of Update. A
    // receiver that needs it longer has to copy it.
    if (_on_answer) _on_answer(p.key, p.loader->GetResponceData(p.key));
  }
}

}  // namespace LeagueGame2
