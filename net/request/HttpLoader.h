// The request queue that runs named game-server requests one after another.
#pragma once

// The request queue: a feature queues named game-server requests, starts the run and polls
// IsCmpAll once per frame. Requests go strictly one after another, each through its own
// HttpRequest2, and the run stops at the first that fails; later entries are never sent.
// Own it through std::shared_ptr (std::make_shared): a running queue keeps itself alive.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

class HttpRequest2;
class HttpRequestBehaviour;

class HttpLoader : public std::enable_shared_from_this<HttpLoader> {
 public:
  enum class DATA_STATUS { NONE = 0, LOAD = 1, CMP = 2 };

  // One queued request.
  struct DATA {
    std::string _url;
    DATA_STATUS _status = DATA_STATUS::NONE;
    std::shared_ptr<HttpRequest2> _http_req;
    // Shared with the runner, which adds its standard fields to this same dictionary.
    std::shared_ptr<Dict> _query;
    bool _error = false;
    std::string _ctrl_key;
    int _simple_mode = 0;
    bool _is_check_token = true;
  };

  using CmpCallback = std::function<void(HttpLoader& loader)>;
  using ErrorCallback = std::function<void(HttpRequest2* request, const std::string& key)>;

  HttpLoader() = default;
  ~HttpLoader();
  HttpLoader(const HttpLoader&) = delete;
  HttpLoader& operator=(const HttpLoader&) = delete;

  // Creates "sys:HttpLoader" with its behaviour, empties the queue and the callbacks.
  void Startup();
  // No fields: a new empty dictionary. Nothing is sent yet.
  void AddRequest(std::string key, std::string url, const Dict* fields = nullptr,
                  int simple_mode = 0, bool is_check_token = true);
  float TimeOutSecond() const { return _timeOut; }
  void SetTimeOutSecond(float seconds) { _timeOut = seconds; }
  void SetCmpCallback(CmpCallback callback) { _cmp_callback = std::move(callback); }
  void SetErrorCallback(ErrorCallback callback) { _error_callback = std::move(callback); }
  void StartRequest();

  bool IsCmpAll() const { return _is_cmp; }
  bool IsError() const { return _is_error; }
  bool IsError_forKey(std::string_view key) const;
  // The decoded answer of an entry that ended without error; null otherwise.
  const Dict* GetResponceData(std::string_view key) const;
  // The raw text; empty when there is no such entry or it has not started.
  std::string GetResponceData_SimpleMode(std::string_view key) const;
  HttpRequest2* GetHttpReqest(std::string_view key) const;
  // The first entry of that key; null when none.
  DATA* GetData(std::string_view key) const;

 private:
  engine::Routine QueueRoutine(std::shared_ptr<HttpLoader> self);
  engine::Routine EntryRoutine(DATA* data);

  std::vector<std::unique_ptr<DATA>> _data_list;
  engine::ObjRef<HttpRequestBehaviour> _behaviour;
  engine::ObjRef<engine::SceneObject> _game_obj;
  bool _is_error = false;
  bool _is_cmp = true;
  CmpCallback _cmp_callback;
  ErrorCallback _error_callback;
  float _timeOut = 20.0f;
};
