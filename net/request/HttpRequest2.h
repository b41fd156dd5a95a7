// One game-server request from token to answer, with its error panels and callbacks.
#pragma once

// One request to the game server. It takes the process-wide turn (one game-server request at a
// time), fetches a token when it holds none, adds the identity fields and the pending client
// state once, posts through HttpSimple, decodes the answer, shows the error panel that fits a
// failure, offers a resend after a transport failure, and ends through exactly one callback,
// or, after a fatal error, drops every later request until the system is reset. From an error
// panel's system reset until the boot scene it loads is built, no exchange starts: a request
// that reaches its turn or its next exchange meanwhile ends unsent through its fail callback.
//
// Own it through std::shared_ptr (std::make_shared): a running request keeps itself alive
// until its routine ends. Use: Startup, set Url/ChkTokenFlg/Field, optionally the time-out,
// panel flags and simple mode, SetCallBack, ConnectionWithRequest.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/EngineFwd.h"
#include "engine/io/Http.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/device/URLSchemeReader.h"
#include "net/request/ErrorId.h"
#include "net/request/HttpRequest2Hooks.h"

namespace engine {
struct SceneLoadOperation;
}  // namespace engine
class HttpRequestBehaviour;
class HttpSimple;

class HttpRequest2 : public std::enable_shared_from_this<HttpRequest2> {
 public:
  using ERROR_ID = HttpRequest2Codes::ERROR_ID;
  using RESPONSE_CODE = HttpRequest2Codes::RESPONSE_CODE;
  enum class BASIC_KEY { USER = 0, PASS = 1 };
  struct SIMPLE_MODE {
    static constexpr int NONE = 0;
    static constexpr int WEB = 1;
    static constexpr int DATA = 2;
  };
  using Callback = std::function<void(HttpRequest2& request)>;

  // Protocol field and key names.
  static constexpr std::string_view SignaturePath = "web/token/get_token.php";
  static constexpr std::string_view UserIdName = "ui";
  static constexpr std::string_view TokenIdName = "uu";
  static constexpr std::string_view paramName_sv = "sv";
  static constexpr std::string_view paramName_iv = "iv";
  static constexpr std::string_view TokenParamName = "token";
  static constexpr std::string_view NextTokenParamName = "next_token";
  static constexpr std::string_view BinVersionName = "binVer";
  static constexpr std::string_view OSTypeKey = "OSType";
  static constexpr std::string_view PlatformType = "platformType";
  static constexpr std::string_view ServerVersionName = "serverVer";
  static constexpr std::string_view LastInformationDateName = "lastInfoDate";
  static constexpr std::string_view requestDateName = "reqDate";
  static constexpr std::string_view ResponceCodeName = "res_code";
  static constexpr std::string_view ResponceMainteMsg = "mainte_msg";
  static constexpr std::string_view ReqURLScheme = "req_us_response";
  static constexpr std::string_view ResponceBinVerMsg = "bin_ver_msg";
  static constexpr std::string_view ResponceDataMultiMode = "res_multi_mode";
  static constexpr std::string_view ReqCacheValidTimeKey = "res_cache_valid_time";
  static constexpr std::string_view RequestOpeningStep = "req_openingStep";
  static constexpr std::string_view ResponseNotificationKey = "res_notification";
  static constexpr std::string_view RequestNotificationKey = "req_notification";
  static constexpr std::string_view UserInfoKey = "user_info";
  static constexpr std::string_view ReqUpdateItemKey = "req_update_item";
  static constexpr std::string_view ReqLocalFlagsKey = "req_local_flags";
  static constexpr std::string_view ReqFlagKey = "req_flag";
  static constexpr std::string_view ResFlagKey = "res_flag";
  static constexpr std::string_view ResResVerKey = "res_res_ver_key";
  static constexpr std::string_view ResUpdateItemKey = "res_update_item";
  static constexpr std::string_view ResUpdateCharaItemKey = "res_update_chara_item";
  static constexpr std::string_view ReqUpdateCharaKey = "req_update_chara";
  static constexpr std::string_view ReqUpdateTutorialKey = "req_update_tutorial";

  HttpRequest2();
  ~HttpRequest2();
  HttpRequest2(const HttpRequest2&) = delete;
  HttpRequest2& operator=(const HttpRequest2&) = delete;

  // Creates the "sys:HttpRequest2" object with its behaviour, takes the request id, clears.
  void Startup();
  void Clear();

  const std::string& Url() const { return _url; }
  void SetUrl(std::string url) { _url = std::move(url); }
  // The live field dictionary. The request queue shares its entry's dictionary with the
  // runner, so the standard fields land in the caller's own dictionary.
  Dict& Field() { return *_field; }
  void SetFieldDict(std::shared_ptr<Dict> field);
  engine::HttpFields& Header() { return _header; }
  bool ChkTokenFlg() const { return _chk_token_flg; }
  void SetChkTokenFlg(bool on) { _chk_token_flg = on; }
  float TimeOutSecond() const { return _timeOut; }
  void SetTimeOutSecond(float seconds) { _timeOut = seconds; }
  void SetIsItemUpdateFlag(bool on) { _isItemUpdateFlag = on; }

  void SetLodingPanel(bool indicator, bool error_panel, bool retry_button);
  void SetErrorPanel(bool error_panel, bool retry_button);
  void SetErrorPanelRetry(bool retry_button) { _loading_error_retry_flag = retry_button; }
  void SetSimpleMode(int mode) { _simple_mode = mode; }
  int SimpleMode() const { return _simple_mode; }
  void SetUserParam(std::any param) { _user_param = std::move(param); }
  const std::any& GetUserParam() const { return _user_param; }
  // Optional Basic credentials; sending writes "Authorization" into Header() (not sent).
  void SetBasicArgs(std::string user, std::string pass);
  std::optional<std::pair<std::string, std::string>> GetBasicArgs() const;

  // Read when the request ends, so they may be set after sending.
  void SetCallBack(Callback fail, Callback success);

  // Starts the request routine on the request's behaviour (first step at once).
  void ConnectionWithRequest();
  void ReConnectRequest();

  const Dict& GetReturnData() const { return _return_data; }
  const std::string& GetReturnData_SimpleMode() const { return _return_data_simple; }
  // The last finished transfer; null before one ended.
  const engine::HttpResponse* GetWWW() const;
  const std::string& GetErrorMsg() const { return _error_msg; }
  const std::string& GetServerMsg() const { return _server_msg; }
  // "res_code" of the answer as an integer, 1 when absent.
  int GetResponseCode() const;
  int GetErrorId() const { return _error_id; }
  int ReqId() const { return _req_id; }

  // ---- Response handling ----
  // Decodes a finished transfer (either form), runs the central manager's system step on a
  // readable answer and returns it; an unreadable body gives {"res_code": 1}.
  static Dict ParseResposData(const engine::HttpResponse& www);
  // Maps an answer to its error id, storing "error_msg" / "mainte_msg" / "bin_ver_msg".
  int GetErrorIDResposData(const Dict& data);

  // ---- Process-wide state ----
  static void SystemSyncFlagReset();
  // The system reset's hold, set by the error panels' reset with the load of the boot scene:
  // until that load is done (the boot scene's reset runs while it builds), no request takes
  // its turn or starts an exchange. A failed or finished load holds nothing.
  static void HoldUntilLoaded(const std::shared_ptr<engine::SceneLoadOperation>& boot_load);
  static bool IsHeldForReset();
  static bool IsExec() { return s_is_exec; }
  static bool IsSystemError() { return s_is_error; }
  static void SetLastURLSchemeParam();
  static std::string lastURLSchemeId();
  static std::string lastURLSchemeParam();
  static const std::string& ServerVersion() { return s_server_version; }
  static void SetServerVersion(std::string version) { s_server_version = std::move(version); }
  static const std::string& last_access_url() { return _last_access_url; }
  static const std::string& last_receive_url() { return _last_receive_url; }
  static const engine::Bytes& last_receive_response() { return _last_receive_response; }
  // The token the server handed out for the next request, if one is held.
  static const std::optional<std::string>& NextToken() { return _next_token; }
  static int CreateReqID() { return s_req_id++; }
  // Start-up state of the counters and flags (tests, the boot reset).
  static void ResetStatics();

  // Hooks installed by the layers above at start-up (see HttpRequest2Hooks.h).
  static void SetHooks(HttpRequest2Hooks hooks);
  static const HttpRequest2Hooks& Hooks();

 private:
  // CutOff: dropped by the system reset's hold before an exchange; no callback runs.
  enum class EndKind { Success, Fatal, Quiet, CutOff };

  engine::Routine MainRoutine(std::shared_ptr<HttpRequest2> self);
  engine::Routine TokenRoutine();
  engine::Routine SendRoutine();
  // Panel step routines: open the panel, then wait for its answer (_error_panel_result).
  engine::Routine StartError_Panel(int error_id);
  engine::Routine StartError_PanelCustom(int error_id, std::string text);
  engine::Routine StartErrorPanelMainte(std::string text);
  engine::Routine StartErrorPanelUpdate(std::string text);
  engine::Routine StartErrorPanelBan(std::string text);
  // The panel that fits the outcome of a main exchange.
  engine::Routine PanelForOutcome();
  void _onClickRetryBtn() { _error_panel_result = 1; }
  void _onClickCancelBtn() { _error_panel_result = 2; }
  std::function<void()> PanelAnswer(int result);

  // False when the held next token cannot be enciphered (nothing is added then).
  bool AddStandardFields();
  void AddPendingFields();
  std::shared_ptr<HttpSimple> MakeExchange(const std::string& url) const;
  void AddTransportFields(HttpSimple& simple) const;
  void RestoreTakenMarks();
  void onCmpEnd() { End(EndKind::Success); }
  void onErrorEnd() { End(EndKind::Fatal); }
  void onErrorEnd_notErrorPanel() { End(EndKind::Quiet); }
  void End(EndKind kind);

  int _error_id = 0;
  std::string _server_msg;
  int _req_id = 0;
  float _timeOut = 20.0f;
  engine::ObjRef<engine::SceneObject> _game_obj;
  engine::ObjRef<HttpRequestBehaviour> _behaviour;
  std::string _url;
  std::shared_ptr<Dict> _field;
  engine::HttpFields _header;
  std::string _token;
  std::optional<std::pair<std::string, std::string>> _base_args;
  Callback _connection_success_method;
  Callback _connection_fail_method;
  bool _chk_token_flg = true;
  bool _isItemUpdateFlag = false;
  bool _loading_panel_flag = true;
  bool _loading_error_panel_flag = true;
  bool _loading_error_retry_flag = true;
  std::any _user_param;
  std::optional<engine::HttpResponse> _www;
  int _error_panel_result = 0;
  int _simple_mode = SIMPLE_MODE::NONE;
  Dict _return_data;
  std::string _return_data_simple;
  std::string _error_msg;

  // This run's exchange and marks.
  std::string _req_date;
  bool _transport_failed = false;
  bool _exchange_done = false;
  HttpRequest2Hooks::TakenMarks _taken;
  // s_reset_count when this run took the turn.
  int _turn_reset_count = 0;

  static inline int s_req_id = 0;
  static inline std::optional<URLSchemeReader::Code> s_last_url_scheme;
  static inline std::string s_server_version;
  static inline bool s_is_exec = false;
  static inline bool s_is_error = false;
  // Counts SystemSyncFlagReset calls: a request that took its turn before a reset leaves the
  // turn and the error mark to what came after it.
  static inline int s_reset_count = 0;
  static inline std::weak_ptr<const engine::SceneLoadOperation> s_reset_hold;
  static inline std::optional<std::string> _next_token;
  static inline std::string _last_access_url;
  static inline std::string _last_receive_url;
  static inline engine::Bytes _last_receive_response;
};
