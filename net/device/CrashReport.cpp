// Crash and error reports: hooks on logged and uncaught exceptions, gathering the main thread's
// values, and the enciphered post to the server.
#include "net/device/CrashReport.h"

#include <cxxabi.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Engine.h"
#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/Base64.h"
#include "net/cipher/TextUtil.h"
#include "net/device/DevicePlugin.h"
#include "net/request/HttpRequest2.h"

namespace {

// What the main thread owns, read there for each report.
struct MainThreadValues {
  bool domain_set = false;
  std::string url;
  std::string password;
  std::string server_version;
  std::string user_id;
  std::string last_access_url;
  std::string last_receive_url;
  std::string last_receive_response;  // base64, or empty
  std::string scene_name;
};

struct State {
  std::atomic<bool> is_send{false};
  std::atomic<bool> is_send_server_response{false};
  std::mutex mutex;  // notes, device info, scene source, main thread id
  std::vector<std::string> notes;
  std::string device_info;
  std::function<std::string()> scene_source;
  std::optional<std::thread::id> main_thread;
  int log_hook = 0;
  std::terminate_handler previous_terminate = nullptr;
};

State& S() {
  static State state;
  return state;
}

MainThreadValues ReadMainThreadValues() {
  MainThreadValues v;
  v.domain_set = Common::isSetDomain();
  if (!v.domain_set) return v;
  v.url = Common::GetWebServerURL(CrashReport::REPORT_PATH);
  v.password = Common::REQUEST_ENCRYPT_STR();
  v.server_version = HttpRequest2::ServerVersion();
  const auto& user_id = HttpRequest2::Hooks().user_id;
  v.user_id = std::to_string(user_id ? user_id() : -1);
  v.last_access_url = HttpRequest2::last_access_url();
  v.last_receive_url = HttpRequest2::last_receive_url();
  const engine::Bytes& body = HttpRequest2::last_receive_response();
  if (S().is_send_server_response && !body.empty()) v.last_receive_response = Base64::Encode(body);
  std::function<std::string()> scene;
  {
    std::lock_guard lock(S().mutex);
    scene = S().scene_source;
  }
  if (scene) v.scene_name = scene();
  return v;
}

bool OnMainThread() {
  std::lock_guard lock(S().mutex);
  return !S().main_thread || *S().main_thread == std::this_thread::get_id();
}

// On a worker the values are read by a task of the next frame; none when the main thread does
// not get to it in time (it may be waiting for this very worker).
std::optional<MainThreadValues> GatherMainThreadValues() {
  if (OnMainThread()) return ReadMainThreadValues();
  struct Handoff {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<MainThreadValues> values;
  };
  auto handoff = std::make_shared<Handoff>();
  engine::Engine::Post([handoff] {
    MainThreadValues values = ReadMainThreadValues();
    std::lock_guard lock(handoff->mutex);
    handoff->values = std::move(values);
    handoff->done.notify_all();
  });
  std::unique_lock lock(handoff->mutex);
  handoff->done.wait_for(lock, std::chrono::milliseconds(CrashReport::MAIN_THREAD_WAIT_MS),
                         [&] { return handoff->values.has_value(); });
  return handoff->values;
}

// The engine logs every exception its frame guard catches as an error line saying what threw.
bool IsCaughtExceptionLine(engine::LogLevel level, std::string_view message) {
  return level == engine::LogLevel::Error && message.find(" threw") != std::string_view::npos;
}

std::string CurrentExceptionText() {
  std::exception_ptr current = std::current_exception();
  if (!current) return "terminate: no exception";
  const std::type_info* type = abi::__cxa_current_exception_type();
  std::string name = type ? type->name() : "unknown";
  int status = 0;
  char* demangled = type ? abi::__cxa_demangle(type->name(), nullptr, nullptr, &status) : nullptr;
  if (demangled && status == 0) name = demangled;
  std::free(demangled);
  try {
    std::rethrow_exception(current);
  } catch (const std::exception& e) {
    return name + ":" + e.what();
  } catch (...) {
    return name + ":";
  }
}

[[noreturn]] void MyHandler() {
  CrashReport::ReportLocalError(CurrentExceptionText(), "");
  std::terminate_handler previous = S().previous_terminate;
  if (previous) previous();
  std::abort();
}

}  // namespace

void CrashReport::Init() {
  State& s = S();
  std::string device_info = kst7203Activity::GetInstance().GetSystemInfoStr();
  {
    std::lock_guard lock(s.mutex);
    s.device_info = std::move(device_info);
    s.main_thread = std::this_thread::get_id();
  }
  if (s.log_hook == 0) {
    s.log_hook = engine::AddLogHook([](engine::LogLevel level, std::string_view message) {
      if (IsCaughtExceptionLine(level, message)) ReportLocalError(message, "");
    });
    s.previous_terminate = std::set_terminate(MyHandler);
  }
}

void CrashReport::Shutdown() {
  State& s = S();
  if (s.log_hook != 0) {
    engine::RemoveLogHook(s.log_hook);
    std::set_terminate(s.previous_terminate);
    s.log_hook = 0;
    s.previous_terminate = nullptr;
  }
  std::lock_guard lock(s.mutex);
  s.notes.clear();
  s.device_info.clear();
  s.scene_source = nullptr;
  s.main_thread.reset();
  s.is_send = false;
  s.is_send_server_response = false;
}

void CrashReport::ReportLocalError(std::string_view error, std::string_view stack_trace) {
  State& s = S();
  if (s.is_send.exchange(true)) return;
  const std::optional<MainThreadValues> main = GatherMainThreadValues();
  // Without the server domain nothing is sent; the flag stays set until ClearSendFlag.
  if (!main || !main->domain_set) return;

  std::vector<std::string> notes;
  std::string device_info;
  {
    std::lock_guard lock(s.mutex);
    notes.swap(s.notes);
    device_info = s.device_info;
  }
  const Dict report{
      {"bin_ver", Common::GetBinVersion()},
      {"os_type", std::to_string(Common::GetOSType())},
      {"platform", std::to_string(Common::GetPlatformType())},
      {"server_version", main->server_version},
      {"user_id", main->user_id},
      {"device_info", device_info},
      {"local_date", TimeManager::GetDeviceLocalDateTime().Format("yyyyMMddHHmmss")},
      {"exception", InitSendString(error)},
      {"last_access_url", InitSendString(main->last_access_url)},
      {"last_receive_url", InitSendString(main->last_receive_url)},
      {"last_receive_response", main->last_receive_response},
      {"scene_name", InitSendString(main->scene_name)},
      {"stackTrace", InitSendString(stack_trace)},
      {"TyousaMsg", MakeTyousaMsg(notes)},
  };
  const std::optional<std::string> enciphered =
      TextUtil::EncryptText(Common::ConvertObjectToJsonStr(Value(report)), main->password);
  if (!enciphered) return;  // no request password: the report is lost
  engine::HttpForm form;
  form.AddField("req_data", *enciphered);
  // The answer is not read and a failed post is not retried.
  engine::HttpClient::Perform(
      engine::HttpRequest::Post(main->url, form).Timeout(POST_TIMEOUT_SECONDS));
}

void CrashReport::ReportLocalLogicalError(std::string_view title, std::string_view stack_trace) {
  ReportLocalError(title, stack_trace);
}

void CrashReport::AddTyousaMsg(std::string note) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.notes.push_back(std::move(note));
  if (s.notes.size() > MAX_NOTES) s.notes.erase(s.notes.begin());
}

void CrashReport::SetIsSendServerResponse(bool on) {
  S().is_send_server_response = on;
}

void CrashReport::ClearSendFlag() {
  S().is_send = false;
}

void CrashReport::SetSceneNameSource(std::function<std::string()> source) {
  std::lock_guard lock(S().mutex);
  S().scene_source = std::move(source);
}

std::string CrashReport::InitSendString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n' || c == '\r') {
      out += '#';
    } else {
      out += c;
    }
  }
  return out;
}

std::string CrashReport::MakeTyousaMsg(const std::vector<std::string>& notes) {
  std::string out;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (i > 0) out += '#';
    out += std::to_string(i) + ":" + notes[i];
  }
  return out;
}
