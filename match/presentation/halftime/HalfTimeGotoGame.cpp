// The go-to-game button of half time.
#include "match/presentation/halftime/HalfTimeGotoGame.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction2.h"

namespace LeagueHalfTime2 {

// Sends the line-up to the server and, once the request succeeds, runs the callback that leaves
// half time. Setup stores both, enables the collider and binds the press; OnPress encodes the
// line-up and starts EndHalfTimeRoutine, which waits for the loader. _sending and the collider
// hold back further presses while a request runs. A failure resets both; after a success they stay
// as they are, so nothing is sent twice during the scene change.
void HalfTimeGotoGame::Setup(const HalfTimeLineup* lineup, std::function<void()> switch_to_match) {
  _lineup = lineup;
  _switch_to_match = std::move(switch_to_match);
  SetColliderEnabled(true);
  auto* button = gameObject()->GetComponent<ButtonAction2>();
  if (!button) {
    engine::LogError("HalfTimeGotoGame '" + gameObject()->Path() + "': no ButtonAction2");
    return;
  }
  button->ResetActionFunction();
  button->SetActionFunction([this] { OnPress(); });
}

void HalfTimeGotoGame::SetColliderEnabled(bool enabled) {
  if (auto* collider = gameObject()->GetComponent<engine::Collider2D>())
    collider->SetEnabled(enabled);
}

void HalfTimeGotoGame::OnPress() {
  if (_sending || !_lineup) return;
  _sending = true;
  SetColliderEnabled(false);
  StartRoutine(EndHalfTimeRoutine(_lineup->CreateHttpParamString()));
}

// The text is taken by value because the coroutine outlives the caller's temporary; a reference
// would dangle after the first wait.
engine::Routine HalfTimeGotoGame::EndHalfTimeRoutine(std::string member_change_data) {
  _loader = std::make_shared<HttpLoader>();
  _loader->Startup();
  const Dict fields{{"member_change_data", member_change_data}};
  _loader->AddRequest(kRequestKey, Common::GetWebServerURL(kRequestPath), &fields);
  _loader->StartRequest();
  co_await engine::WaitUntil{[this] { return _loader->IsCmpAll(); }};
  // The result is taken before the loader is released, since _loader is empty from the next line
  // on.
  const bool failed = _loader->IsError();
  _loader.reset();
  if (failed) {
    // Nothing reached the server: the changes stay on the map for another try.
    _sending = false;
    SetColliderEnabled(true);
    co_return;
  }
  if (_switch_to_match) _switch_to_match();
}

}  // namespace LeagueHalfTime2
