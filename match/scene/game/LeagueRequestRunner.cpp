// The match requests on the request queue.

#include "match/scene/game/LeagueRequestRunner.h"

#include <algorithm>

#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"

namespace LeagueGame2 {

LeagueRequestRunner::LeagueRequestRunner(Answer on_answer) : _on_answer(std::move(on_answer)) {}

LeagueRequestRunner::~LeagueRequestRunner() = default;

void LeagueRequestRunner::Post(const std::string& path, const std::string& key, Dict fields,
                               bool is_save) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  if (is_save) loader->SetTimeOutSecond(SAVE_TIME_OUT_SECONDS);
  loader->AddRequest(key, Common::GetWebServerURL(path), &fields);
  // A running queue keeps itself alive: a save needs no owner here.
  loader->StartRequest();
  if (!is_save) _pending.push_back({key, std::move(loader)});
}

void LeagueRequestRunner::Update() {
  // An answer may post the next request: the finished ones are taken out first.
  std::vector<Pending> done;
  const auto is_done = [](const Pending& p) { return p.loader->IsCmpAll(); };
  std::copy_if(_pending.begin(), _pending.end(), std::back_inserter(done), is_done);
  _pending.erase(std::remove_if(_pending.begin(), _pending.end(), is_done), _pending.end());
  for (const Pending& p : done) {
    if (_on_answer) _on_answer(p.key, p.loader->GetResponceData(p.key));
  }
}

}  // namespace LeagueGame2
