// Reports exceptions and detected failures to the game server with device and player details.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Sends one report to the game server when something goes wrong on the device: an exception
// the frame caught (logged by the engine), an exception nothing caught, or a failure the game
// detects itself. The report carries the device, versions, player, last server exchange, scene
// and the latest investigation notes; it is posted enciphered to
// "web/common/local_exception.php", outside the request queue. After one report attempt the
// next goes out only after ClearSendFlag. Safe from any thread: the values the main thread
// owns are read there (a worker's report waits for the next frame to read them), and the post
// blocks only the reporting thread.
class CrashReport {
 public:
  static constexpr std::string_view REPORT_PATH = "web/common/local_exception.php";
  static constexpr std::size_t MAX_NOTES = 5;
  // Upper bound of the blocking post.
  static constexpr float POST_TIMEOUT_SECONDS = 10.0f;
  // How long a worker's report waits for the main thread to read its values.
  static constexpr int MAIN_THREAD_WAIT_MS = 5000;

  CrashReport() = delete;

  // Once, on the main thread, by the boot reset: reports exceptions the engine logs and
  // exceptions nothing caught, and takes the device description from the plug-in.
  static void Init();
  // Undoes Init and forgets every state (tests, shutdown).
  static void Shutdown();

  static void ReportLocalError(std::string_view error, std::string_view stack_trace);
  static void ReportLocalLogicalError(std::string_view title, std::string_view stack_trace);
  // Keeps the newest MAX_NOTES notes.
  static void AddTyousaMsg(std::string note);
  static void SetIsSendServerResponse(bool on);
  static void ClearSendFlag();

  // The scene address of the transition in progress (installed at start-up from the fade manager).
  static void SetSceneNameSource(std::function<std::string()> source);

  // One line: backslashes doubled, line feeds and carriage returns as "#".
  static std::string InitSendString(std::string_view text);
  // "0:" + note 0, "#", "1:" + note 1, ...
  static std::string MakeTyousaMsg(const std::vector<std::string>& notes);
};
