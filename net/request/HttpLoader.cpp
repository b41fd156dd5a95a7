// The request queue's run: adding entries, running them one by one, and the per-key results.
#include "net/request/HttpLoader.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/DesignedWaits.h"
#include "net/request/HttpRequest2.h"
#include "net/request/HttpRequestBehaviour.h"

HttpLoader::~HttpLoader() = default;

void HttpLoader::Startup() {
  // A repeated Startup removes the earlier host before making a new one. A run destroys its host
  // at the end, so another StartRequest needs Startup first.
  if (_game_obj) engine::Destroy(_game_obj.get());
  _behaviour = HttpRequestBehaviour::CreateHost("sys:HttpLoader");
  _game_obj = _behaviour->gameObject();
  _data_list.clear();
  _cmp_callback = nullptr;
  _error_callback = nullptr;
  _is_cmp = false;
}

void HttpLoader::AddRequest(std::string key, std::string url, const Dict* fields, int simple_mode,
                            bool is_check_token) {
  auto data = std::make_unique<DATA>();
  data->_url = std::move(url);
  // A copy, because the runner writes its own fields into this dictionary and the caller's must
  // stay as it was.
  data->_query = std::make_shared<Dict>(fields ? *fields : Dict());
  data->_ctrl_key = std::move(key);
  data->_simple_mode = simple_mode;
  data->_is_check_token = is_check_token;
  _data_list.push_back(std::move(data));
}

void HttpLoader::StartRequest() {
  std::shared_ptr<HttpLoader> self = weak_from_this().lock();
  if (!self) {
    engine::LogError("HttpLoader: own the loader through std::shared_ptr before starting it");
    return;
  }
  if (!_behaviour) {
    engine::LogError("HttpLoader: Startup was not called (or its object is gone)");
    return;
  }
  // The moved pointer lives in the routine's frame, so the loader outlasts its last outside owner
  // while the queue runs.
  _behaviour->StartRoutine(QueueRoutine(std::move(self)));
}

engine::Routine HttpLoader::QueueRoutine(std::shared_ptr<HttpLoader> self) {
  _is_error = false;
  // Size and entry are read afresh on each pass, so an entry added during the run is still sent;
  // each DATA sits on the heap and stays put when the vector grows.
  for (std::size_t i = 0; i < _data_list.size(); ++i) {
    DATA* data = _data_list[i].get();
    engine::Routine entry = EntryRoutine(data);
    co_await entry;
    if (data->_error) {
      _is_error = true;
      if (_error_callback) _error_callback(data->_http_req.get(), data->_ctrl_key);
      break;
    }
  }
  // Runs after a failed run too, following the error callback, and IsCmpAll is still false inside
  // it.
  if (_cmp_callback) _cmp_callback(*this);
  if (_game_obj) engine::Destroy(_game_obj.get());
  _is_cmp = true;
  (void)self;
}

engine::Routine HttpLoader::EntryRoutine(DATA* data) {
  data->_status = DATA_STATUS::LOAD;
  auto request = std::make_shared<HttpRequest2>();
  // Startup clears the URL, fields and callbacks, so it has to come before the setters.
  request->Startup();
  request->SetTimeOutSecond(_timeOut);
  request->SetUrl(data->_url);
  request->SetFieldDict(data->_query);
  request->SetChkTokenFlg(data->_is_check_token);
  request->SetSimpleMode(data->_simple_mode);
  request->SetUserParam(data);
  // The entry belongs to the loader: answer only while the loader still exists.
  auto finish = [weak = weak_from_this(), data](bool error) {
    if (!weak.lock()) return;
    data->_status = DATA_STATUS::CMP;
    data->_error = error;
  };
  request->SetCallBack([finish](HttpRequest2&) { finish(true); },
                       [finish](HttpRequest2&) { finish(false); });
  data->_http_req = request;
  request->ConnectionWithRequest();
  while (data->_status != DATA_STATUS::CMP) co_await engine::NextFrame{};
  // An entry ends a frame after its answer, by design.
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
}

bool HttpLoader::IsError_forKey(std::string_view key) const {
  const DATA* data = GetData(key);
  // _is_error follows the entry's own mark at least a frame later, so a failed key reports true
  // once the queue has stopped at it.
  return _is_error && data && data->_status == DATA_STATUS::CMP && data->_error;
}

const Dict* HttpLoader::GetResponceData(std::string_view key) const {
  const DATA* data = GetData(key);
  if (!data || data->_status != DATA_STATUS::CMP || data->_error || !data->_http_req) {
    return nullptr;
  }
  // The pointer leads into the entry's request; do not keep it past the next Startup, which drops
  // the entries.
  return &data->_http_req->GetReturnData();
}

std::string HttpLoader::GetResponceData_SimpleMode(std::string_view key) const {
  const DATA* data = GetData(key);
  // No status check, so an entry still loading or failed gives whatever text its request holds.
  if (!data || !data->_http_req) return std::string();
  return data->_http_req->GetReturnData_SimpleMode();
}

HttpRequest2* HttpLoader::GetHttpReqest(std::string_view key) const {
  const DATA* data = GetData(key);
  return data ? data->_http_req.get() : nullptr;
}

HttpLoader::DATA* HttpLoader::GetData(std::string_view key) const {
  // With duplicate keys the first entry answers; a second one can still be sent, but lookups by
  // key do not reach it.
  for (const auto& data : _data_list) {
    if (data->_ctrl_key == key) return data.get();
  }
  return nullptr;
}
