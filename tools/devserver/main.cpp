// pitch_devserver: the loopback stand-in of the game and asset servers (see README.md).
#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/MasterTime.h"
#include "tools/devserver/PostingService.h"
#include "tools/devserver/StandIn.h"
#include "tools/devserver/routes/TestRoutes.h"
#include "tools/sampledata/SampleWorld.h"

namespace {

void Usage() {
  std::printf(
      "usage: pitch_devserver --data DIR [--data DIR ...] [--port P] [--host ADDR] [--keys FILE]\n"
      "       [--opening-step N] [--time \"yyyy-MM-dd HH:mm:ss\"] [--time-shift N[s|m|h|d]]\n"
      "  serves DIR/answers/<path>.answer (canned answers) and DIR/files/<path>, from the\n"
      "  first DIR that has it; a .txt list is the lines of every DIR that has it\n"
      "  --keys FILE: the client's key resource; with it the account's values are\n"
      "  kept and change as it plays: the league match (its save record, result,\n"
      "  earnings and the league standing), the team-edit saves, name changes, shop\n"
      "  purchases, scout draws, medal exchanges, treatments, action points and\n"
      "  the player cards, answered in the next login, as is the day's login bonus\n"
      "  (due from 05:00 until taken); the fate demo tool's\n"
      "  test request is answered from the chara master, and every other test path\n"
      "  below /web/test/ (the debug panels) with res_code 0.\n"
      "  --opening-step N (with --keys): the account's logins and a new account\n"
      "  answer opening step N (1: the opening goes on with its tutorial match).\n"
      "  --time T, --time-shift N (with --keys): the stand-in's clock starts at T\n"
      "  (UTC, the game clock's zone) and/or N seconds (minutes, hours, days) away\n"
      "  from the system's; it runs on from there and every answer of its own sets\n"
      "  the client's game clock. GET /web/test/stand_in_time.php?shift=N or\n"
      "  ?set=T moves it while it runs.\n"
      "  --port 0 (the default) picks a free port; the chosen one is printed.\n"
      "  With PITCH_POSTING_CONSUMER_KEY and PITCH_POSTING_CONSUMER_SECRET set, the\n"
      "  posting service's stand-in answers below /posting/.\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> data_dirs;
  std::string host = "127.0.0.1";
  std::string keys;
  int port = 0;
  std::optional<int32_t> opening_step;
  std::string time_set;
  std::string time_shift;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option given last without its value matches no branch that needs one and ends in the
    // error branch, so argv is not read past its end.
    bool has_value = i + 1 < argc;
    if (arg == "--data" && has_value) {
      data_dirs.emplace_back(argv[++i]);
    } else if (arg == "--port" && has_value) {
      port = std::atoi(argv[++i]);
    } else if (arg == "--keys" && has_value) {
      keys = argv[++i];
    } else if (arg == "--host" && has_value) {
      host = argv[++i];
    } else if (arg == "--opening-step" && has_value) {
      opening_step = std::atoi(argv[++i]);
    } else if (arg == "--time" && has_value) {
      time_set = argv[++i];
    } else if (arg == "--time-shift" && has_value) {
      time_shift = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else {
      std::fprintf(stderr, "pitch_devserver: unknown or incomplete option %s\n", arg.c_str());
      Usage();
      return 2;
    }
  }
  for (const std::string& dir : data_dirs) {
    // Every folder is checked before anything is set up, so a mistyped one stops the start instead
    // of showing up later as missing answers.
    if (!std::filesystem::is_directory(dir)) {
      std::fprintf(stderr, "pitch_devserver: --data must name a folder: %s\n", dir.c_str());
      return 2;
    }
  }
  if (data_dirs.empty()) {
    std::fprintf(stderr, "pitch_devserver: --data must name a folder\n");
    return 2;
  }
  // The first folder holds the sample world the match, deck and fate routes read.
  const std::string& data_dir = data_dirs.front();

  // Stop on SIGINT/SIGTERM: the signals are taken by sigwait below, not by a handler, so the
  // server is stopped from ordinary code.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  // Has to come before any thread is created, because new threads inherit the mask. A thread with
  // the signals unblocked could receive one, and its default action would end the process without
  // the orderly stop. A signal that arrives during the setup stays pending until sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  httplib::Server server;
  // Stays empty without --keys; the code below tests it before using its clock.
  std::optional<devserver::StandIn> stand_in;
  if (!keys.empty()) {
    std::string error;
    devserver::StandInOptions options;
    options.data_dir = data_dir;
    const auto request_password = sampledata::ReadKeyPassword(keys, "s1", &error);
    // The second password is read only when the first was found, so `error` still holds the
    // message of the first failure.
    const auto response_password =
        request_password ? sampledata::ReadKeyPassword(keys, "s2", &error) : std::nullopt;
    if (response_password) {
      options.request_password = *request_password;
      options.response_password = *response_password;
      options.opening_step = opening_step;
      stand_in = devserver::InstallStandIn(server, options, &error);
    }
    // Failures of the key file, the installation and the clock options all end here with the one
    // message in `error`. The test of `stand_in` has to come first, since the clock is reached
    // through it.
    if (!stand_in || !devserver::MoveClock(*stand_in->clock, time_shift, time_set, &error)) {
      std::fprintf(stderr, "pitch_devserver: %s\n", error.c_str());
      return 2;
    }
  } else if (!time_set.empty() || !time_shift.empty()) {
    std::fprintf(stderr, "pitch_devserver: --time and --time-shift need --keys\n");
    return 2;
  }
  std::unique_ptr<devserver::PostingService> posting;
  const char* consumer_key = std::getenv("PITCH_POSTING_CONSUMER_KEY");
  const char* consumer_secret = std::getenv("PITCH_POSTING_CONSUMER_SECRET");
  // Both variables have to be set and not empty; otherwise the service is left out and the server
  // starts without it.
  if (consumer_key && *consumer_key && consumer_secret && *consumer_secret) {
    devserver::PostingService::Options options;
    options.consumer_key = consumer_key;
    options.consumer_secret = consumer_secret;
    posting = std::make_unique<devserver::PostingService>(options);
    posting->Install(server);
  }
  // Registered last: httplib tries its handlers in the order they were added, so the handlers
  // added above get a request before the ones for the data folders.
  devserver::InstallRoutes(server, data_dirs);
  // Both ways end in one value, the bound port or a number that is not positive. Binding apart
  // from listening makes the chosen port known before the accept loop starts, so it can be
  // printed.
  int bound =
      port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
  if (bound <= 0) {
    std::fprintf(stderr, "pitch_devserver: cannot listen on %s:%d\n", host.c_str(), port);
    return 1;
  }
  std::printf("pitch_devserver: listening on http://%s:%d/ serving %s\n", host.c_str(), bound,
              data_dir.c_str());
  if (stand_in) {
    std::printf("pitch_devserver: its time is %s (UTC)\n",
                devserver::TimeText(stand_in->clock->Now()).c_str());
  }
  // Output to a pipe or file is buffered in blocks; without the flush a program that starts the
  // server and reads the port from its output could wait forever.
  std::fflush(stdout);

  // listen_after_bind blocks until the server is stopped, so it gets its own thread and leaves
  // this one free for sigwait.
  std::thread listener([&] { server.listen_after_bind(); });
  int signal_number = 0;
  sigwait(&stop_signals, &signal_number);
  // A stop before the accept loop runs would be lost: give the loop a moment to start.
  for (int i = 0; i < 100 && !server.is_running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  server.stop();
  // stop() makes the accept loop return. The thread uses `server` by reference, so it has to be
  // joined before main returns and destroys it.
  listener.join();
  std::printf("pitch_devserver: stopped (%s)\n", strsignal(signal_number));
  return 0;
}
