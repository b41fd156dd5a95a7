/*
 * Turns the command line into an AppConfig and writes the help text. Options come in three kinds,
 * each with its own table: flags that set a bool, texts stored as given, and values that a small
 * parser must accept first. ParseCommandLine looks each argument up in these tables in turn, and
 * the first problem ends the parse with a message. The parsers write their result only on success,
 * so a refused value leaves its field as it was. Options that depend on the build are left out of
 * both the help and the parse where the build lacks them.
 */
#include "app/run/AppConfig.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "app/DebugTools.h"
#include "story/player/StdAdv.h"

namespace app {
namespace {

// At 30 frames a second this is about 38 days, and it stays well inside an int.
constexpr int kMaxFrames = 100'000'000;

bool ParseFrames(std::string_view text, int* out) {
  int n = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // from_chars stops at the first character that is no digit, so the end pointer must be checked
  // as well: "30x" parses as 30 but is refused. "-5" parses and falls to the range test, "+5" does
  // not parse at all, and a number too large for an int comes back as an error. Zero is refused
  // because in AppConfig it means that no count was given.
  if (ec != std::errc() || ptr != text.data() + text.size() || n <= 0 || n > kMaxFrames)
    return false;
  *out = n;
  return true;
}

// Zero is a valid seed here, unlike a frame count; the optional keeps "seed 0" apart from "no seed
// given".
bool ParseSeed(std::string_view text, std::optional<int32_t>* out) {
  int32_t n = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || ptr != text.data() + text.size() || n < 0) return false;
  *out = n;
  return true;
}

// "1" the demo player, "2" the fate demo player.
bool ParseDemoPlayerMode(std::string_view text, LeagueGame2::DEMO_PLAYER_MODE* out) {
  if (text == "1") {
    *out = LeagueGame2::DEMO_PLAYER_MODE::DEMO_PLAYER;
  } else if (text == "2") {
    *out = LeagueGame2::DEMO_PLAYER_MODE::FATE_PLAYER;
  } else {
    return false;
  }
  return true;
}

// "C,B": two whole numbers from 0 to 2147483647.
bool ParseBoard(std::string_view text, std::optional<std::pair<int32_t, int32_t>>* out) {
  const std::size_t comma = text.find(',');
  // The split is at the first comma: "12,3" gives 12 and 3. With "1,2,3" the second part is "2,3",
  // whose parse stops at its comma, so the end check below refuses it.
  if (comma == std::string_view::npos) return false;
  int32_t chara = 0;
  int32_t board = 0;
  const std::string_view a = text.substr(0, comma);
  const std::string_view b = text.substr(comma + 1);
  const auto ra = std::from_chars(a.data(), a.data() + a.size(), chara);
  const auto rb = std::from_chars(b.data(), b.data() + b.size(), board);
  if (a.empty() || b.empty() || ra.ec != std::errc() || rb.ec != std::errc() ||
      ra.ptr != a.data() + a.size() || rb.ptr != b.data() + b.size() || chara < 0 || board < 0) {
    return false;
  }
  *out = std::make_pair(chara, board);
  return true;
}

bool IsHttpUrl(std::string_view url) {
  return (url.starts_with("http://") && url.size() > 7) ||
         (url.starts_with("https://") && url.size() > 8);
}

}  // namespace

std::string UsageText() {
  // These lines hang on the same build checks as the parser, so the help offers them just where
  // they are accepted.
  const std::string developer =
      LeagueGame2::IsDeveloperBuild()
          ? "  --demo-player M    (developer build) every shown match plays demo mode M instead:\n"
            "                     1 the cut-in demo player, 2 the fate demo tool\n"
          : "";
  const std::string debug_scene =
      HasDebugTools()
          ? "  --debug-scene      (developer build) start in the debug scene, not the title\n"
          : "";
  return "usage: pitchside [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR]\n"
         "                 [--server URL] [--launch-link URL] [--match [--halftime]] [--seed N]\n"
         "                 [--story ID] [--board C,B] [--older-scenario-select]\n"
         "                 [--tap-points FILE] [--help]\n"
         "  --headless         draw offscreen (also chosen when there is no display)\n"
         "  --frames N         run N frames, then quit (headless default: " +
         std::to_string(kHeadlessFrames) +
         ")\n"
         "  --screenshot FILE  save the last frame as a PNG\n"
         "  --data-dir DIR     keep the client's files in DIR\n"
         "  --server URL       the game server (http:// or https://)\n"
         "  --launch-link URL  the link the client was opened with (scheme://...?id=...);\n"
         "                     scene://NAME opens that scene once at home\n"
         "  --match            log in, play one league match to its result, print its log\n"
         "                     and final score (with the shoot-out's) and who won, then quit;\n"
         "                     headless, as fast as it goes\n"
         "  --halftime         with --match: the first half leads to the half-time scene, which\n"
         "                     waits for its go-to-game button (headless the run presses it)\n"
         "  --seed N           the match's seed (0 to 2147483647): same seed, same match\n"
         "  --story ID         once at home, play the scenario ID (digits) and come back home\n"
         "  --board C,B        once at home, open board B of heroine C (two whole numbers)\n"
         "  --older-scenario-select\n"
         "                     the story selection shows its older two tabs (unread heroine\n"
         "                     scenarios; team and event scenarios by category)\n"
         "  --tap-points FILE  answer where objects are: object paths written to FILE, one a\n"
         "                     line (\"*\" for every button), are answered in FILE.out as\n"
         "                     \"x y path\" window pixels from the upper left where a tap\n"
         "                     reaches it, \"covered path: by other\" or \"none path: why\";\n"
         "                     a line \"text PATH\" with the text the label there shows\n"
         "  --help             show this text\n" +
         developer + debug_scene;
}

namespace {

// The pointer to member names the field to set, so a new flag needs only a row in the table below
// and no parsing code.
struct FlagOption {
  std::string_view name;
  bool AppConfig::*field;
};
constexpr FlagOption kFlagOptions[] = {
    {"--headless", &AppConfig::headless},
    {"--match", &AppConfig::match},
    {"--older-scenario-select", &AppConfig::older_scenario_select},
    {"--halftime", &AppConfig::halftime}};

struct TextOption {
  std::string_view name;
  std::string AppConfig::*field;
};
constexpr TextOption kTextOptions[] = {{"--screenshot", &AppConfig::screenshot},
                                       {"--data-dir", &AppConfig::data_dir},
                                       {"--tap-points", &AppConfig::tap_points},
                                       {"--launch-link", &AppConfig::launch_link}};

// An option whose value is checked: `set` refuses a bad one, which `refused` then explains.
struct CheckedOption {
  std::string_view name;
  // A plain function pointer: the lambdas in the table capture nothing and reach the configuration
  // only through their argument.
  bool (*set)(std::string_view value, AppConfig* config);
  std::string refused;
};

// Built at run time because the messages are assembled strings and the last row depends on the
// build.
std::vector<CheckedOption> CheckedOptions() {
  std::vector<CheckedOption> options = {
      {"--frames", [](std::string_view v, AppConfig* c) { return ParseFrames(v, &c->frames); },
       "--frames needs a whole number from 1 to " + std::to_string(kMaxFrames)},
      {"--seed", [](std::string_view v, AppConfig* c) { return ParseSeed(v, &c->seed); },
       "--seed needs a whole number from 0 to 2147483647"},
      {"--story",
       [](std::string_view v, AppConfig* c) {
         if (!Adv::StdAdv::IsAdvId(v)) return false;
         // The assignment copies the characters, so the configuration does not depend on the
         // argument array afterwards.
         c->story = v;
         return true;
       },
       "--story needs a scenario id: four or more digits"},
      {"--board", [](std::string_view v, AppConfig* c) { return ParseBoard(v, &c->board); },
       "--board needs a heroine id and a board number: C,B"},
      {"--server",
       [](std::string_view v, AppConfig* c) {
         if (!IsHttpUrl(v)) return false;
         c->server_url = v;
         return true;
       },
       "--server needs an http:// or https:// address"}};
  // The demo modes are no option at all outside developer builds.
  if (LeagueGame2::IsDeveloperBuild())
    options.push_back({"--demo-player",
                       [](std::string_view v, AppConfig* c) {
                         return ParseDemoPlayerMode(v, &c->demo_player_mode);
                       },
                       "--demo-player needs 1 (the demo player) or 2 (the fate demo tool)"});
  return options;
}

// Taking the array by reference lets the compiler deduce its length. The result points into the
// constant table and is null when no name matches exactly.
template <class Option, std::size_t N>
const Option* Find(const Option (&options)[N], std::string_view name) {
  for (const Option& option : options)
    if (option.name == name) return &option;
  return nullptr;
}

}  // namespace

// On Error or Help the configuration may already hold the options read so far, so the caller
// should use it only after Run. When an option is repeated, the last value wins.
ParseOutcome ParseCommandLine(int argc, const char* const* argv, AppConfig* config,
                              std::string* message) {
  const std::vector<CheckedOption> checked = CheckedOptions();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Help ends the parse at once and later arguments are not looked at, but a mistake before it
    // is reported first: "--bogus --help" is an error.
    if (arg == "--help" || arg == "-h") return ParseOutcome::Help;
    if (const FlagOption* flag = Find(kFlagOptions, arg)) {
      config->*flag->field = true;
      continue;
    }
    // Without the debug tools this falls through to the tables, which do not know the name, and
    // ends as an unknown option.
    if (arg == "--debug-scene" && HasDebugTools()) {
      config->debug_scene = true;
      continue;
    }
    const TextOption* text = Find(kTextOptions, arg);
    const auto check = std::find_if(checked.begin(), checked.end(),
                                    [arg](const CheckedOption& o) { return o.name == arg; });
    if (!text && check == checked.end()) {
      *message = "unknown option '" + std::string(arg) + "'";
      return ParseOutcome::Error;
    }
    // An empty value counts as missing, because an empty string in AppConfig means that the option
    // was not given.
    if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
      *message = std::string(arg) + " needs a value";
      return ParseOutcome::Error;
    }
    // Stepping the index here keeps the loop from reading the value as the next option.
    const std::string_view value = argv[++i];
    if (text) {
      config->*text->field = value;
    } else if (!check->set(value, config)) {
      *message = check->refused;
      return ParseOutcome::Error;
    }
  }
  // Checked after the loop so that the two options may come in either order.
  if (config->halftime && !config->match) {
    *message = "--halftime goes with --match";
    return ParseOutcome::Error;
  }
  return ParseOutcome::Run;
}

}  // namespace app
