// The request runner: its turn, token fetch, identity and pending fields, send and resend,
// error panels and the single end callback.
#include "net/request/HttpRequest2.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/Base64.h"
#include "net/device/PushNotificationManager.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpRequestBehaviour.h"
#include "net/request/HttpSimple.h"

namespace {

HttpRequest2Hooks& HookSlot() {
  static HttpRequest2Hooks hooks;
  return hooks;
}

constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss";

template <class R>
R Ask(const std::function<R()>& hook, R fallback = R()) {
  // An unset hook gives the fallback, so callers need no check: without user_id, for example, the
  // id sent is -1.
  return hook ? hook() : std::move(fallback);
}

}  // namespace

void HttpRequest2::SetHooks(HttpRequest2Hooks hooks) {
  HookSlot() = std::move(hooks);
}

const HttpRequest2Hooks& HttpRequest2::Hooks() {
  return HookSlot();
}

HttpRequest2::HttpRequest2() : _field(std::make_shared<Dict>()) {}

HttpRequest2::~HttpRequest2() = default;

// Call this before the setters: it ends in Clear, which wipes URL, fields and callbacks. The id
// drawn here goes out as "ri" with the token exchange and the main exchange, resends included.
void HttpRequest2::Startup() {
  if (_game_obj) engine::Destroy(_game_obj.get());
  _behaviour = HttpRequestBehaviour::CreateHost("sys:HttpRequest2");
  _game_obj = _behaviour->gameObject();
  _req_id = CreateReqID();
  _error_panel_result = 0;
  Clear();
}

// Panel flags, simple mode, time-out and the last answer are left as they are, so a reused request
// keeps them.
void HttpRequest2::Clear() {
  _connection_success_method = nullptr;
  _connection_fail_method = nullptr;
  _url.clear();
  _token.clear();
  _error_msg.clear();
  _field = std::make_shared<Dict>();
  _header.clear();
  _base_args.reset();
  _chk_token_flg = true;
}

void HttpRequest2::SetFieldDict(std::shared_ptr<Dict> field) {
  // Shared, not copied: the token, ids and pending fields are later written into the caller's own
  // dictionary. Null becomes an empty one, so *_field can be read without a check.
  _field = field ? std::move(field) : std::make_shared<Dict>();
}

void HttpRequest2::SetLodingPanel(bool indicator, bool error_panel, bool retry_button) {
  _loading_panel_flag = indicator;
  SetErrorPanel(error_panel, retry_button);
}

void HttpRequest2::SetErrorPanel(bool error_panel, bool retry_button) {
  _loading_error_panel_flag = error_panel;
  _loading_error_retry_flag = retry_button;
}

void HttpRequest2::SetBasicArgs(std::string user, std::string pass) {
  _base_args.emplace(std::move(user), std::move(pass));
}

std::optional<std::pair<std::string, std::string>> HttpRequest2::GetBasicArgs() const {
  return _base_args;
}

void HttpRequest2::SetCallBack(Callback fail, Callback success) {
  _connection_fail_method = std::move(fail);
  _connection_success_method = std::move(success);
}

const engine::HttpResponse* HttpRequest2::GetWWW() const {
  // Null until an answer or failure has come in. A time-out stores none, so the response of an
  // earlier attempt then remains.
  return _www ? &*_www : nullptr;
}

void HttpRequest2::ConnectionWithRequest() {
  std::shared_ptr<HttpRequest2> self = weak_from_this().lock();
  if (!self) {
    engine::LogError("HttpRequest2: own the request through std::shared_ptr before sending it");
    return;
  }
  if (!_behaviour) {
    engine::LogError("HttpRequest2: Startup was not called (or its object is gone): " + _url);
    return;
  }
  // The routine holds the shared pointer, so the request lives until its end callback even when
  // the caller lets go of it.
  _behaviour->StartRoutine(MainRoutine(std::move(self)));
}

// Gives up the turn and stops the old run before starting a new one; with s_is_exec still set, the
// new MainRoutine would wait for a turn held by the run just stopped.
void HttpRequest2::ReConnectRequest() {
  _error_id = 0;
  _token.clear();
  s_is_exec = false;
  if (_behaviour) _behaviour->StopAllRoutines();
  ConnectionWithRequest();
}

void HttpRequest2::SystemSyncFlagReset() {
  s_is_exec = false;
  s_is_error = false;
  // End compares this count with the one noted when the turn was taken, and so leaves the flags
  // alone if a reset came between.
  ++s_reset_count;
}

void HttpRequest2::HoldUntilLoaded(const std::shared_ptr<engine::SceneLoadOperation>& boot_load) {
  s_reset_hold = boot_load;
}

bool HttpRequest2::IsHeldForReset() {
  // The scene manager lets go of a load once it is done, and with the engine.
  const std::shared_ptr<const engine::SceneLoadOperation> load = s_reset_hold.lock();
  // An expired pointer counts as loaded, so a load that is gone cannot hold requests back.
  return load && !load->isDone();
}

void HttpRequest2::SetLastURLSchemeParam() {
  URLSchemeReader::RetireCode(s_last_url_scheme);
}

std::string HttpRequest2::lastURLSchemeId() {
  return s_last_url_scheme ? s_last_url_scheme->id : std::string();
}

std::string HttpRequest2::lastURLSchemeParam() {
  return s_last_url_scheme ? s_last_url_scheme->param : std::string();
}

void HttpRequest2::ResetStatics() {
  s_req_id = 0;
  s_last_url_scheme.reset();
  s_server_version.clear();
  // Raises the reset count rather than zeroing it, so a request begun before still sees a
  // different number.
  SystemSyncFlagReset();
  s_reset_hold.reset();
  _next_token.reset();
  _last_access_url.clear();
  _last_receive_url.clear();
  _last_receive_response.clear();
}

// ---- Main routine ----

// Sub-routines are awaited through named locals: temporaries inside a co_await expression of
// a routine destroyed while suspended are destroyed twice by the compiler in use.
engine::Routine HttpRequest2::MainRoutine(std::shared_ptr<HttpRequest2> self) {
  // The run goes: wait for the shared turn, get a token if needed, fill the fields once, then send
  // until an outcome or a panel's answer ends it. A way out that skipped the end methods after the
  // turn was taken would leave s_is_exec set and later requests waiting.
  bool waited = false;
  while (s_is_exec && !IsHeldForReset()) {
    waited = true;
    co_await engine::NextFrame{};
  }
  if (IsHeldForReset()) {
    // Never inside ConnectionWithRequest: the caller is still setting the request up.
    if (!waited) co_await engine::NextFrame{};
    End(EndKind::CutOff);
    co_return;
  }
  if (s_is_error) co_return;  // dropped: an earlier request ended fatally
  // No suspension lies between the last look at s_is_exec and this line, so two waiting requests
  // cannot both take the turn.
  s_is_exec = true;
  _turn_reset_count = s_reset_count;
  _taken = {};

  // A token kept from an earlier answer saves the token exchange; with the token check off, this
  // request uses neither.
  bool need_token = _chk_token_flg && !_next_token;
  while (need_token) {
    if (IsHeldForReset()) {
      End(EndKind::CutOff);
      co_return;
    }
    engine::Routine token = TokenRoutine();
    co_await token;
    if (!_loading_error_panel_flag && _error_id != ERROR_ID::NONE) {
      onErrorEnd_notErrorPanel();
      co_return;
    }
    if (_error_id == ERROR_ID::NONE) {
      need_token = false;
      continue;
    }
    engine::Routine panel = _error_id == ERROR_ID::BIN_VERSION ? StartErrorPanelUpdate(_server_msg)
                            : _error_id == ERROR_ID::MAINTE    ? StartErrorPanelMainte(_server_msg)
                                                               : StartError_Panel(_error_id);
    co_await panel;
    // Only result 1 fetches again, and only a transport failure brings the retry button that can
    // give it. Maintenance ends the request whatever the result.
    if (_error_id == ERROR_ID::MAINTE || _error_panel_result != 1) {
      onErrorEnd();
      co_return;
    }
  }

  // Runs once, ahead of the send loop: the pending state is taken from its hooks here, and a
  // resend repeats the same fields.
  if (_chk_token_flg && !AddStandardFields()) {
    // The held token cannot be enciphered: a local failure, nothing is sent.
    _error_id = ERROR_ID::TOKEN_ERROR;
    if (!_loading_error_panel_flag) {
      onErrorEnd_notErrorPanel();
      co_return;
    }
    _loading_error_retry_flag = false;
    engine::Routine panel = StartError_Panel(_error_id);
    co_await panel;
    onErrorEnd();
    co_return;
  }
  // Taken once, so each resend carries the date of the first attempt.
  _req_date = TimeManager::DateTime2String(TimeManager::GetNowDateTime(), kDateFormat);

  for (;;) {
    if (IsHeldForReset()) {
      End(EndKind::CutOff);
      co_return;
    }
    engine::Routine send = SendRoutine();
    co_await send;
    if (!_loading_error_panel_flag || (_error_id == ERROR_ID::NONE && !_transport_failed)) {
      if (_error_id == ERROR_ID::NONE) {
        onCmpEnd();
      } else {
        onErrorEnd_notErrorPanel();
      }
      co_return;
    }
    const bool resend_offered = _transport_failed;
    engine::Routine panel = PanelForOutcome();
    co_await panel;  // the update and ban panels never answer
    // Only a transport failure can be sent again. An error the server answered with ends the
    // request, whatever the panel returns.
    if (resend_offered && _error_panel_result == 1) continue;
    onErrorEnd();
    co_return;
  }
  (void)self;
}

// A plain function, not a routine of its own: it picks one panel routine and returns it for the
// caller to await. It expects a failed attempt, since the default branch shows an error panel for
// _error_id as it stands.
engine::Routine HttpRequest2::PanelForOutcome() {
  if (_transport_failed) {
    _loading_error_retry_flag = true;
    return StartError_Panel(_error_id);
  }
  switch (_error_id) {
    case ERROR_ID::MAINTE:
      return StartErrorPanelMainte(_server_msg);
    case ERROR_ID::BIN_VERSION:
      return StartErrorPanelUpdate(_server_msg);
    case ERROR_ID::BAN_USER: {
      const Value* ban = _return_data.Find("ban_message");
      return StartErrorPanelBan(ban ? ban->ToText() : std::string());
    }
    default:
      break;
  }
  // A resend may have left the flag on: after a time-out and then an error in the answer, the
  // second panel must not offer another retry.
  _loading_error_retry_flag = false;
  const Value* custom = _return_data.Find("err_message");
  if (custom && !custom->IsNull() && !custom->ToText().empty()) {
    return StartError_PanelCustom(_error_id, custom->ToText());
  }
  return StartError_Panel(_error_id);
}

std::shared_ptr<HttpSimple> HttpRequest2::MakeExchange(const std::string& url) const {
  auto simple = HttpSimple::Create(_behaviour.get(), url);
  simple->SetLoadingPanel(_loading_panel_flag);
  simple->SetTimeout(_timeOut);
  return simple;
}

void HttpRequest2::AddTransportFields(HttpSimple& simple) const {
  const std::string info_date = TimeManager::DateTime2String(
      Ask(Hooks().last_saw_information_time, DateTime::MinValue()), kDateFormat);
  simple.AddData(OSTypeKey, std::to_string(Common::GetOSType()));
  simple.AddData(PlatformType, std::to_string(Common::GetPlatformType()));
  simple.AddData(ServerVersionName, s_server_version);
  simple.AddData(BinVersionName, Common::GetBinVersion());
  simple.AddData(LastInformationDateName, std::to_string(TimeManager::String2Long(info_date)));
}

engine::Routine HttpRequest2::SendRoutine() {
  _url = Common::AddURLGetQuery(_url, "ri=" + std::to_string(_req_id));
  if (_simple_mode == SIMPLE_MODE::DATA && _url.find("file://") != std::string::npos) {
    _url = _url.substr(0, _url.find('?'));
  }
  if (_base_args) {
    const std::string pair = _base_args->first + ":" + _base_args->second;
    const std::string auth =
        "Basic " +
        Base64::Encode(std::span(reinterpret_cast<const uint8_t*>(pair.data()), pair.size()));
    bool replaced = false;
    for (auto& [name, value] : _header) {
      if (name == "Authorization") {
        value = auth;
        replaced = true;
      }
    }
    if (!replaced) _header.emplace_back("Authorization", auth);
  }
  std::shared_ptr<HttpSimple> simple = MakeExchange(_url);
  for (const auto& [name, value] : *_field) simple->AddData(name, value.ToText());
  // In DATA mode just the request's own fields go out, with neither the device and version values
  // nor the date.
  if (_simple_mode != SIMPLE_MODE::DATA) {
    AddTransportFields(*simple);
    simple->AddData(requestDateName, _req_date);
  }

  _transport_failed = false;
  // Cleared before Request, or the wait below would take the mark of the token exchange or an
  // earlier attempt for this one's answer.
  _exchange_done = false;
  // The callbacks hold the request weakly, so an answer arriving after the request is gone is
  // ignored.
  std::weak_ptr<HttpRequest2> weak = weak_from_this();
  simple->SetOnDone([weak](const engine::HttpResponse& www) {
    auto self = weak.lock();
    if (!self) return;
    // In the simple modes the text is kept unparsed, so no server error id and no next token are
    // read from it.
    if (self->_simple_mode != SIMPLE_MODE::NONE) {
      self->_return_data_simple = www.text();
      self->_error_id = ERROR_ID::NONE;
    } else {
      self->_return_data = ParseResposData(www);
      self->_error_id = self->GetErrorIDResposData(self->_return_data);
      // Kept in a static for whichever request next needs a token, even when this answer carries
      // an error id.
      const Value* next = self->_return_data.Find(NextTokenParamName);
      if (next && !next->IsNull() && !next->ToText().empty()) _next_token = next->ToText();
    }
    self->_www = www;
    _last_receive_url = self->_url;
    self->_exchange_done = true;
  });
  simple->SetOnFail([weak](const engine::HttpResponse& www) {
    auto self = weak.lock();
    if (!self) return;
    self->_error_id = ERROR_ID::SERVER_ERROR;
    self->_www = www;
    self->_transport_failed = true;
    self->_exchange_done = true;
  });
  simple->SetOnTimeOut([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->_error_id = ERROR_ID::SERVER_TIMEOUT_ERROR;
    self->_transport_failed = true;
    self->_exchange_done = true;
  });
  _last_access_url = _url;
  simple->Request();
  co_await engine::WaitUntil{[this] { return _exchange_done; }};
}

engine::Routine HttpRequest2::TokenRoutine() {
  std::string url = Common::GetWebServerURL(SignaturePath);
  // Clears what the last attempt left. The retry flag starts off and is set at the end just for a
  // transport failure, so a token the server refused gets no retry button.
  _transport_failed = false;
  _loading_error_retry_flag = false;
  _error_id = ERROR_ID::NONE;
  url = Common::AddURLGetQuery(url, "ri=" + std::to_string(_req_id));
  std::shared_ptr<HttpSimple> simple = MakeExchange(url);
  const auto& hooks = Hooks();
  simple->AddData(BinVersionName, Common::GetBinVersion());
  simple->AddData(UserIdName, std::to_string(Ask(hooks.user_id, int32_t{-1})));
  simple->AddData(TokenIdName, Ask(hooks.uuid));
  AddTransportFields(*simple);

  _exchange_done = false;
  std::weak_ptr<HttpRequest2> weak = weak_from_this();
  simple->SetOnDone([weak](const engine::HttpResponse& www) {
    auto self = weak.lock();
    if (!self) return;
    const Dict answer = ParseResposData(www);
    self->_error_id = self->GetErrorIDResposData(answer);
    if (self->_error_id == ERROR_ID::NONE) {
      const Value* token = answer.Find(TokenParamName);
      // No token, or one the cipher cannot encipher: the request has nothing to send.
      std::optional<std::string> enciphered;
      if (token && !token->IsNull()) enciphered = Common::TryEncrypt(token->ToText());
      if (enciphered) {
        self->_token = std::move(*enciphered);
        self->Field().Set(TokenParamName, Value(self->_token));
        self->Field().Set(TokenIdName, Value(Ask(Hooks().uuid)));
      } else {
        self->_error_id = ERROR_ID::TOKEN_ERROR;
      }
    }
    self->_exchange_done = true;
  });
  auto failed = [weak] {
    auto self = weak.lock();
    if (!self) return;
    // Failure and time-out share one id with an unusable token; _transport_failed tells them
    // apart.
    self->_error_id = ERROR_ID::TOKEN_ERROR;
    self->_transport_failed = true;
    self->_exchange_done = true;
  };
  simple->SetOnFail([failed](const engine::HttpResponse&) { failed(); });
  simple->SetOnTimeOut(failed);
  _last_access_url = url;
  simple->Request();
  co_await engine::WaitUntil{[this] { return _exchange_done; }};
  if (_loading_error_panel_flag && _transport_failed) _loading_error_retry_flag = true;
}

// ---- Fields ----

bool HttpRequest2::AddStandardFields() {
  if (_next_token) {
    std::optional<std::string> enciphered = Common::TryEncrypt(*_next_token);
    // Used once: emptied before the result is checked, so a token that cannot be enciphered is not
    // tried again by the next request.
    _next_token.reset();
    if (!enciphered) return false;
    _token = std::move(*enciphered);
  }
  const auto& hooks = Hooks();
  Dict& field = Field();
  field.Set(TokenParamName, Value(_token));
  field.Set(UserIdName, Value(std::to_string(Ask(hooks.user_id, int32_t{-1}))));
  field.Set(TokenIdName, Value(Ask(hooks.uuid)));
  field.Set(paramName_sv, Value(Ask(hooks.sv)));
  field.Set(paramName_iv, Value(Ask(hooks.iv)));
  // Comes after the token step, so a failed encipherment returns before any pending state is
  // taken.
  AddPendingFields();
  return true;
}

void HttpRequest2::AddPendingFields() {
  const auto& hooks = Hooks();
  Dict& field = Field();
  // The take_ hooks hand pending state over to this request; _taken notes what was handed over so
  // that a failed end can give it back.
  if (std::optional<int32_t> step = Ask(hooks.take_opening_step, std::optional<int32_t>())) {
    field.Set(RequestOpeningStep, Value(*step));
    _taken.opening_step = true;
  }
  if (auto notification = PushNotificationManager::GetInstance()->GetRequestNotification()) {
    field.Set(RequestNotificationKey, Value(std::move(*notification)));
  }
  if (std::optional<Dict> scenes = Ask(hooks.take_tutorial_scene_data, std::optional<Dict>())) {
    // Marked even when the data is empty: the hook has handed it over either way, and a failed end
    // must restore it.
    _taken.tutorial = true;
    if (!scenes->empty()) {
      Dict body;
      body.Set("scene_data", Value(std::move(*scenes)));
      field.Set(ReqUpdateTutorialKey,
                Value(Common::ConvertObjectToJsonStr(Value(std::move(body)))));
    }
  }
  if (hooks.mark_scene_tutorial_update) hooks.mark_scene_tutorial_update();
  if (auto code = URLSchemeReader::GetCodeForRequest(s_last_url_scheme)) {
    field.Set(URLSchemeReader::CODE_ID_FIELD, Value(code->id));
    field.Set(URLSchemeReader::CODE_PARAM_FIELD, Value(code->param));
  }
  if (GameLib::DataRequestPool::IsExistRequest()) {
    // The mask is noted before Reset empties the pool. Types 0 and 4, for example, make 17, sent
    // as "11"; if the request fails, Restore puts 17 back beside bits set meanwhile, so 2 added in
    // between gives 19.
    field.Set("udreq", Value(GameLib::DataRequestPool::GetRequestFlag()));
    _taken.data_request_mask = GameLib::DataRequestPool::GetMask();
  }
  GameLib::DataRequestPool::Reset();
  if (_isItemUpdateFlag) field.Set(ReqUpdateItemKey, Value(int32_t{1}));
  if (auto flags = Ask(hooks.local_flags, std::optional<std::string>())) {
    field.Set(ReqLocalFlagsKey, Value(std::move(*flags)));
  }
  if (auto flags = Ask(hooks.update_flags, std::optional<std::string>())) {
    field.Set(ReqFlagKey, Value(std::move(*flags)));
  }
}

void HttpRequest2::RestoreTakenMarks() {
  const auto& hooks = Hooks();
  if (_taken.opening_step && hooks.restore_opening_step) hooks.restore_opening_step();
  if (_taken.tutorial && hooks.restore_tutorial_flag) hooks.restore_tutorial_flag();
  GameLib::DataRequestPool::Restore(_taken.data_request_mask);
  _taken = {};
}

// ---- Panels ----

std::function<void()> HttpRequest2::PanelAnswer(int result) {
  // A panel may outlast the request; a click then finds no owner and does nothing.
  std::weak_ptr<HttpRequest2> weak = weak_from_this();
  return [weak, result] {
    if (auto self = weak.lock()) {
      if (result == 1) {
        self->_onClickRetryBtn();
      } else {
        self->_onClickCancelBtn();
      }
    }
  };
}

engine::Routine HttpRequest2::StartError_Panel(int error_id) {
  // Zero means no answer yet; an old result left here would end the wait at once.
  _error_panel_result = 0;
  if (!_loading_error_panel_flag) co_return;
  auto ctrl = GameLib::ErrorPanelCtrl::GetInstance();
  if (_loading_error_retry_flag) {
    ctrl->StartErrorPanel(PanelAnswer(1), PanelAnswer(2));
  } else {
    ctrl->StartErrorPanel_gotoTop(error_id, PanelAnswer(2));
  }
  co_await engine::WaitUntil{[this] { return _error_panel_result != 0; }};
}

engine::Routine HttpRequest2::StartError_PanelCustom(int error_id, std::string text) {
  _error_panel_result = 0;
  if (!_loading_error_panel_flag) co_return;
  GameLib::ErrorPanelCtrl::GetInstance()->StartCustomErrorPanel_gotoTop(error_id, PanelAnswer(2),
                                                                        text);
  co_await engine::WaitUntil{[this] { return _error_panel_result != 0; }};
}

engine::Routine HttpRequest2::StartErrorPanelMainte(std::string text) {
  _error_panel_result = 0;
  // The panel flag is not looked at: MainRoutine comes here only with panels on. The sole callback
  // is the cancel one, so no retry is offered.
  GameLib::ErrorPanelCtrl::GetInstance()->StartErrorPanel_Mainte(PanelAnswer(2), text);
  co_await engine::WaitUntil{[this] { return _error_panel_result != 0; }};
}

engine::Routine HttpRequest2::StartErrorPanelUpdate(std::string text) {
  _error_panel_result = 0;
  // No answer callback is handed over, so the result stays 0 and the request keeps the turn;
  // others wait until a reset frees it.
  GameLib::ErrorPanelCtrl::GetInstance()->StartErrorPanel_Update(text);
  // Until the system reset destroys the request.
  co_await engine::WaitUntil{[this] { return _error_panel_result != 0; }};
}

engine::Routine HttpRequest2::StartErrorPanelBan(std::string text) {
  _error_panel_result = 0;
  GameLib::ErrorPanelCtrl::GetInstance()->StartErrorPanel_Ban(text);
  // Until the system reset destroys the request.
  co_await engine::WaitUntil{[this] { return _error_panel_result != 0; }};
}

// ---- Ends ----

void HttpRequest2::End(EndKind kind) {
  if (_game_obj) engine::Destroy(_game_obj.get());
  // A cut-off request leaves the turn alone: the reset cleared it, and by now it may belong to
  // a request of the rebuilt boot scene. So does a request that ends after a reset it began
  // before (an error panel's cancel resets first, then the request ends fatally): its fatal
  // mark would otherwise drop every request after the reset, which nothing would clear again.
  if (kind == EndKind::CutOff) {
    engine::LogInfo("HttpRequest2: not sent, the system is being reset: " + _url);
  } else if (_turn_reset_count == s_reset_count) {
    s_is_exec = false;
    // Fatal makes waiting requests drop out at their s_is_error check; Quiet lets them go on.
    if (kind == EndKind::Fatal) s_is_error = true;
    if (kind == EndKind::Quiet) s_is_error = false;
  }
  // The server did not take the pending state: send it again with a later request.
  if (kind != EndKind::Success) RestoreTakenMarks();
  // A dropped request ends for nobody: its caller goes with the reset that dropped it.
  if (kind == EndKind::CutOff) return;
  // Copied to a local first, since the callback may call Clear or Startup on this request and so
  // empty the member while it runs. Flags and marks are settled by now, so a request started from
  // the callback can carry the restored state.
  Callback callback =
      kind == EndKind::Success ? _connection_success_method : _connection_fail_method;
  if (callback) callback(*this);
}
