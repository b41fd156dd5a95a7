/*
 * Starts the club's two web requests and reports their outcome through a small shared state. Each
 * StartConnection resets that state to running, gathers the form fields and hands both to the Send
 * routine; the owner then polls IsConnectionEnd and, once it is true, IsError.
 */
#include "club/manage/records/ManageConnection.h"

#include "club/ClubParts.h"
#include "club/manage/Manage2Manager.h"
#include "data/user/UserDataManager.h"
#include "foundation/common/Common.h"
#include "foundation/record/Value.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"

namespace Manage2 {

namespace {

// The request's routine: marks the club record for refresh, sends and waits; `end` is set
// whatever the outcome, as the shared panels have dealt with a failure by then.
engine::Routine Send(std::string url, Dict fields, std::shared_ptr<ManageConnection::State> state) {
  // The arguments are taken by value, so the routine's frame keeps the url, fields and state alive
  // even when the connection object is gone before the reply.
  auto loader = std::make_shared<HttpLoader>();
  GameLib::DataRequestPool::SetFlag(
      static_cast<int32_t>(GameLib::UserDataManager::DataType::MANAGE));
  loader->Startup();
  loader->AddRequest("php1", Common::GetWebServerURL(url), &fields);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // No wait lies between these two writes, so a poller that sees the end also sees the final
  // error.
  state->error = loader->IsError();
  state->end = true;
}

}  // namespace

void ManageConnection::StartConnection() {
  *_state = State{false, false};
  Dict fields;
  if (!_manageMemberStr.empty()) fields.Set("member", Value(_manageMemberStr));
  // When the routine is not started nothing would ever set `end`, so the state becomes ended and
  // failed at once.
  if (!Club::RunPersistent(Send(Manage2Manager::GET_URL, std::move(fields), _state)))
    *_state = State{true, true};
}

void ManageFacilityConnection::StartConnection(int32_t type, bool isExpand) {
  *_state = ManageConnection::State{false, false};
  _type = type;
  _isExpand = isExpand;
  Dict fields;
  fields.Set("type", Value(_type));
  fields.Set("isExpand", Value(_isExpand ? 1 : 0));
  if (!_manageMemberStr.empty()) fields.Set("member", Value(_manageMemberStr));
  if (!Club::RunPersistent(Send(Manage2Manager::EXTEND_URL, std::move(fields), _state)))
    *_state = ManageConnection::State{true, true};
}

}  // namespace Manage2
