/*
 * Sends the scene's two requests and keeps the answers for the caller to collect. Start hands a
 * routine to the persistent runner, the routine waits for the loader and reads the answer, and
 * _isEnd turns true last, so the getters are to be read after IsEnd.
 */
#include "story/select/SelectConnections.h"

#include "core/game/GameMgr.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/codec/CastMethod.h"
#include "net/request/HttpLoader.h"
#include "story/select/SelectParts.h"

namespace Scenario2 {

using parts::RunPersistent;

// The object must be owned by a shared_ptr, or shared_from_this throws. If no runner exists the
// request counts as ended at once, so that a caller waiting on IsEnd does not wait forever.
void GetDataConnection::Start() {
  _isEnd = false;
  if (!RunPersistent(RequestRoutine(shared_from_this()))) _isEnd = true;
}

// Static, with the shared_ptr as its argument, so the routine itself keeps the connection alive
// after the scene drops its own pointer.
engine::Routine GetDataConnection::RequestRoutine(std::shared_ptr<GetDataConnection> self) {
  GameLib::GameMgr::GetInstance()->RequestMenuResponse();
  self->_http_loader = std::make_shared<HttpLoader>();
  self->_http_loader->Startup();
  self->_http_loader->AddRequest(REQUEST_KEY, Common::GetWebServerURL(REQUEST_PATH));
  self->_http_loader->StartRequest();
  while (!self->_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  if (const Dict* response = self->_http_loader->GetResponceData(REQUEST_KEY))
    self->ReadResponse(*response);
  self->_http_loader.reset();
  self->_isEnd = true;
}

// One status goes through all the reads and is tested once at the end. The numbers pass their
// present value as the fallback.
void GetDataConnection::ReadResponse(const Dict& response) {
  ReadStatus status;
  _userDataStr = CastMethod::GetString(response, "adv_user_data", "", status);
  _hideScenarioIds = CastMethod::GetString(response, "hide_adv_ids", "", status);
  _oneAdvCost = CastMethod::GetInt(response, "cost", _oneAdvCost, status);
  _limit = CastMethod::GetInt(response, "limit", _limit, status);
  if (!status)
    engine::LogError(std::string("ScenarioSelect: ") + REQUEST_PATH + ": " + status.error());
}

void ReleaseConnection::Start(int32_t mainCategory, const std::vector<std::string>& advIdAry,
                              int32_t heartNum) {
  _isEnd = false;
  // Drops the text of an earlier request, so a failed one cannot return it again.
  _userDataStr.clear();
  std::string joined;
  // The comma goes before every id but the first: {"a1", "a2"} becomes "a1,a2", and an empty list
  // gives an empty text.
  for (const std::string& id : advIdAry) joined += (joined.empty() ? "" : ",") + id;
  Dict fields;
  fields.Set("category", Value(std::to_string(mainCategory)));
  fields.Set("heartNum", Value(std::to_string(heartNum)));
  fields.Set("advIdAry", Value(joined));
  if (!RunPersistent(RequestRoutine(shared_from_this(), std::move(fields)))) _isEnd = true;
}

engine::Routine ReleaseConnection::RequestRoutine(std::shared_ptr<ReleaseConnection> self,
                                                  Dict fields) {
  GameLib::GameMgr::GetInstance()->RequestMenuResponse();
  self->_http_loader = std::make_shared<HttpLoader>();
  self->_http_loader->Startup();
  // fields is a by-value parameter, so it lives in the coroutine's frame and the pointer stays
  // valid through the wait below.
  self->_http_loader->AddRequest(REQUEST_KEY, Common::GetWebServerURL(REQUEST_PATH), &fields);
  self->_http_loader->StartRequest();
  while (!self->_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  if (const Dict* response = self->_http_loader->GetResponceData(REQUEST_KEY)) {
    ReadStatus status;
    self->_userDataStr = CastMethod::GetString(*response, "adv_user_data", "", status);
    if (!status)
      engine::LogError(std::string("ScenarioSelect: ") + REQUEST_PATH + ": " + status.error());
  }
  self->_http_loader.reset();
  self->_isEnd = true;
}

}  // namespace Scenario2
