// The match's event cut-ins: the demo lists read, each animation id they name drawn once in
// its bundle, the bundles' shared banner sheet and heroine slots beside them.
#include "tools/artset/heroines/MatchCutInArt.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

#include "foundation/record/Value.h"
#include "tools/artset/heroines/CutIns.h"
#include "tools/sampledata/SampleWorld.h"

namespace artset {
namespace {

namespace fs = std::filesystem;

// Serves the league and the skill list; ids of the skill form are moved out of it by BundleOf.
constexpr const char* kLeagueBundle = "ssp5/league_ssp";
constexpr const char* kPKBundle = "ssp5/league_pk_ssp";

// The banner colours, one row of the sheet each, by what the cut-in shows.
struct Kind {
  std::string_view word;  // the name's first word starts with it
  // Kinds with an equal hue share one banner row.
  float hue;
};
// Restarts before the goal: "goal_kick" is a restart.
constexpr Kind kKinds[] = {{"pass", 205.0f},     {"dribble", 28.0f},     {"offence", 28.0f},
                           {"back_", 28.0f},     {"sliding", 28.0f},     {"goal_kick", 170.0f},
                           {"kick_off", 170.0f}, {"begin_kick", 170.0f}, {"throw", 170.0f},
                           {"corner", 170.0f},   {"ball_out", 170.0f},   {"shoot", 0.0f},
                           {"goal", 0.0f},       {"gall", 0.0f},         {"keeper", 130.0f},
                           {"input", 275.0f},    {"pk", 320.0f}};
// Anything else (the whistle, a substitution, a half's end).
constexpr float kOtherHue = 50.0f;

// Each hue once, in order of first use, then the other hue: 205, 28, 170, 0, 130, 275, 320, 50, so
// eight rows. BannerSheet draws the rows in this order and BannerRow returns positions in it, so
// both must get the same vector.
std::vector<float> SheetHues() {
  std::vector<float> hues;
  for (const Kind& kind : kKinds)
    if (std::find(hues.begin(), hues.end(), kind.hue) == hues.end()) hues.push_back(kind.hue);
  hues.push_back(kOtherHue);
  return hues;
}

// Splits at underscores and drops empty pieces: "sp_shoot_0012_1" gives "sp", "shoot", "0012",
// "1", and "a__b" gives "a", "b". An empty name gives no words.
std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t at = name.find('_');; at = name.find('_', start)) {
    // With no underscore left, npos as the length takes the rest of the name, and the loop returns
    // after adding it.
    const std::string_view word =
        name.substr(start, at == std::string_view::npos ? at : at - start);
    if (!word.empty()) words.emplace_back(word);
    if (at == std::string_view::npos) return words;
    start = at + 1;
  }
}

// Digits only, so a sign or an empty text is not a number. The cast is needed because std::isdigit
// is undefined for negative char values.
bool IsNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// A skill's demo name without its "sp_": the skill's kind leads.
std::string_view Subject(std::string_view name) {
  // The result points into the caller's text, which must outlive it.
  return name.starts_with("sp_") ? name.substr(3) : name;
}

// The first matching kind wins: "goal_kick" finds hue 170, row 2, before "goal" could give it hue
// 0, row 3. "game_end" matches none and takes hue 50, row 7. `hues` must hold every kind's hue and
// the other hue, as SheetHues makes it; otherwise the result could be one past the last row.
int BannerRow(const std::string& demo_name, const std::vector<float>& hues) {
  const std::string_view subject = Subject(demo_name);
  float hue = kOtherHue;
  for (const Kind& kind : kKinds) {
    if (subject.starts_with(kind.word)) {
      hue = kind.hue;
      break;
    }
  }
  return static_cast<int>(std::find(hues.begin(), hues.end(), hue) - hues.begin());
}

// A goal and a half's end hold the screen longer; a skill a little.
int Frames(const std::string& demo_name) {
  // The prefix is "goal_0", not "goal_", so that "goal_01" holds for 45 frames (1.5 seconds at 30
  // per second) while the restart "goal_kick" keeps 30.
  if (demo_name.starts_with("goal_0") || demo_name.starts_with("game_") || demo_name == "pk_result")
    return 45;
  return demo_name.starts_with("sp_") ? 40 : 30;
}

// "sp_<kind>_<effect:04>_<n>": the skill bundle the match loads the id from.
std::string BundleOf(const std::string& id, const std::string& list_bundle) {
  // "sp_shoot_0012_1" goes to "ssp5/league_skill_ssp_sp_shoot_0012". The effect is kept as text,
  // so its leading zeros survive. An id whose third word is not exactly four digits, such as
  // "sp_shoot_12_1", stays in the list's own bundle.
  const std::vector<std::string> words = Words(id);
  if (words.size() >= 3 && words[0] == "sp" && words[2].size() == 4 && IsNumber(words[2]))
    return "ssp5/league_skill_ssp_sp_" + words[1] + "_" + words[2];
  return list_bundle;
}

struct Named {
  // Every record naming the id in this bundle must agree on this, or MatchCutInBundles fails.
  bool is_text = false;
  std::string demo_name;  // of the first record naming it
};

// A missing field reads as empty text, which the callers take as "names nothing".
std::string Text(const Dict& record, std::string_view key) {
  const Value* value = record.Find(key);
  return value ? std::string(value->AsText()) : std::string();
}

}  // namespace

std::string DemoCaption(const std::string& demo_name) {
  // What the moment is to the player watching, not how the animation is named.
  static const std::map<std::string_view, std::string_view> moments = {
      {"begin_kick_off", "KICK OFF"},
      {"kick_off", "KICK OFF"},
      {"harryup", "FINAL MINUTES!"},
      {"game_first_end", "HALF TIME"},
      {"game_end", "FULL TIME"},
      {"game_end_pk", "PENALTIES!"},
      {"member_change_start", "SUBSTITUTION"},
      {"member_change", "SUBSTITUTION"},
      {"dribble_joint", "DRIBBLE"},
      {"dribble_result", "DRIBBLE"},
      {"dribble_btl_avoid", "GOT PAST!"},
      {"back_dribble_btl_avoid", "SHAKEN OFF!"},
      {"sliding_fail", "TACKLE MISSED"},
      {"back_sliding_fail", "TACKLE MISSED"},
      {"sliding_success", "TACKLE WON!"},
      {"back_sliding_success", "TACKLE WON!"},
      {"offence_1", "FACE-OFF"},
      {"offence_2", "TWO ON ONE"},
      {"offence_3", "THREE ON ONE"},
      {"back_encount_1", "CHASED DOWN"},
      {"back_encount_2", "CHASED DOWN"},
      {"back_encount_3", "CHASED DOWN"},
      {"pass_low_start", "PASS"},
      {"pass_low_go", "PASS"},
      {"pass_low_joint", "PASS"},
      {"pass_hi_start", "LONG BALL"},
      {"pass_hi_go", "LONG BALL"},
      {"pass_hi_joint", "LONG BALL"},
      {"pass_back_low_start", "BACK PASS"},
      {"pass_back_low_go", "BACK PASS"},
      {"pass_back_low_end", "BACK PASS"},
      {"pass_back_hi_start", "LONG BACK PASS"},
      {"pass_back_hi_go", "LONG BACK PASS"},
      {"pass_back_hi_end", "LONG BACK PASS"},
      {"pass_low_end", "PASS RECEIVED"},
      {"pass_hi_end", "BALL RECEIVED"},
      {"pass_low_end_keeper", "KEEPER COLLECTS"},
      {"pass_hi_end_keeper", "KEEPER COLLECTS"},
      {"pass_low_cut_success", "INTERCEPTED!"},
      {"pass_hi_cut_success", "INTERCEPTED!"},
      {"pass_low_cut_fail", "IT GETS THROUGH"},
      {"pass_hi_cut_fail", "IT GETS THROUGH"},
      {"shoot", "SHOT!"},
      {"shoot_direct", "VOLLEY!"},
      {"shoot_direct_low", "LOW VOLLEY!"},
      {"shoot_direct_head", "HEADER!"},
      {"shoot_decay", "THE SHOT FADES"},
      {"shoot_miss", "WIDE!"},
      {"gall_post", "OFF THE POST!"},
      {"goal_01", "GOAL!"},
      {"keeper_begin_catch", "THE KEEPER DIVES"},
      {"keeper_begin_catch_sp", "SUPER SAVE!"},
      {"keeper_begin_catch_win", "CAUGHT!"},
      {"keeper_begin_punching", "THE KEEPER PUNCHES"},
      {"keeper_begin_punching_sp", "SUPER PUNCH!"},
      {"keeper_begin_punching_win", "PUNCHED CLEAR!"},
      {"keeper_catch_soft", "SAFE HANDS"},
      {"keeper_lose", "BEATEN!"},
      {"ball_out_top", "OUT OF PLAY"},
      {"ball_out_bottom", "OUT OF PLAY"},
      {"throw_in_begin", "THROW-IN"},
      {"throw_in_top", "THROW-IN"},
      {"throw_in_bottom", "THROW-IN"},
      {"goal_kick_begin", "GOAL KICK"},
      {"goal_kick", "GOAL KICK"},
      {"corner_kick_begin", "CORNER KICK"},
      {"corner_kick_top", "CORNER KICK"},
      {"corner_kick_bottom", "CORNER KICK"},
      {"pk_start", "PENALTY SHOOT-OUT"},
      {"pk_shoot_left", "AIMS LEFT"},
      {"pk_shoot_center", "DOWN THE MIDDLE"},
      {"pk_shoot_right", "AIMS RIGHT"},
      {"pk_gk_left", "DIVES LEFT"},
      {"pk_gk_center", "STANDS TALL"},
      {"pk_gk_right", "DIVES RIGHT"},
      {"pk_goal", "GOAL!"},
      {"pk_nogoal", "SAVED!"},
      {"pk_result", "SHOOT-OUT OVER"}};
  // Only whole names match here. The table goes before the rules by prefix and word below, so a
  // single name can be given its own caption without touching them.
  if (const auto found = moments.find(demo_name); found != moments.end())
    return std::string(found->second);
  // Every prompt waits for the player's command.
  if (demo_name.starts_with("input_")) return "YOUR MOVE";
  // The shoot-out rule checks the first, third and fourth words but not the second. Any third word
  // other than "attack" counts as theirs, and std::stoi drops the leading zero of "03".
  const std::vector<std::string> words = Words(demo_name);
  // "pk_start_attack_num03": the shoot-out's third kick, ours or theirs.
  if (words.size() == 4 && words[0] == "pk" && words[3].starts_with("num") &&
      IsNumber(std::string_view(words[3]).substr(3)))
    return (words[2] == "attack" ? "OUR KICK " : "THEIR KICK ") +
           std::to_string(std::stoi(words[3].substr(3)));
  // A skill's cut-in: "sp_<kind>_<effect>_<n>".
  if (words.size() >= 2 && words[0] == "sp") {
    static const std::map<std::string_view, std::string_view> kinds = {
        {"shoot", "SPECIAL SHOT!"}, {"pass", "SPECIAL PASS!"}, {"dribble", "SPECIAL DRIBBLE!"}};
    // A kind the table lacks still gets a caption, the general "SPECIAL MOVE!".
    const auto found = kinds.find(words[1]);
    return std::string(found != kinds.end() ? found->second : "SPECIAL MOVE!");
  }
  // A name the sample world does not use yet: its words, numbers left out.
  std::string caption;
  for (const std::string& word : words) {
    // Only words made wholly of digits are dropped: "free_kick_02" becomes "FREE KICK", but
    // "num03" would be shown as "NUM03". A name of nothing but numbers gives an empty caption.
    if (IsNumber(word)) continue;
    std::string shown = word;
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    caption += (caption.empty() ? "" : " ") + shown;
  }
  return caption;
}

// Works in two passes: first every list is read and its ids sorted into bundles, then each id is
// drawn. A bad list therefore ends the call before anything is drawn, and no partial result comes
// back. With no list present the result is an empty vector, not nullopt.
std::optional<std::vector<AnimationBundle>> MatchCutInBundles(const fs::path& world,
                                                              std::string* error) {
  const std::pair<const char*, const char*> lists[] = {
      {"league_dat/league_demo_list_league.json", kLeagueBundle},
      {"league_dat/league_demo_list_skill.json", kLeagueBundle},
      {"league_dat/league_demo_list_pk.json", kPKBundle}};
  // Ordered maps draw an id once per bundle, however many records name it, and keep the output
  // order by path and id rather than by record.
  std::map<std::string, std::map<std::string, Named>> bundles;  // bundle: id: what it shows
  for (const auto& [list, list_bundle] : lists) {
    const fs::path source = world / list;
    if (!fs::exists(source)) continue;
    const auto records = sampledata::ReadObject(source, error);
    if (!records) return std::nullopt;
    for (const auto& [key, value] : *records) {
      const Dict* record = value.TryGetDict();
      // Values that are not objects are skipped, not reported.
      if (!record) continue;
      const std::string demo_name = Text(*record, "demo_name");
      std::vector<std::pair<std::string, bool>> named;  // id, is a text
      for (const char* field : {"main_id", "bg_id", "effect1_id", "effect2_id", "text_id"}) {
        const std::string id = Text(*record, field);
        // Also guards the background rule below, where id.size() - 1 would wrap round for an empty
        // id.
        if (id.empty()) continue;
        named.emplace_back(id, std::string_view(field) == "text_id");
        // A mirrored play shows the background whose id ends in "1".
        if (std::string_view(field) == "bg_id")
          named.emplace_back(id.substr(0, id.size() - 1) + "1", false);
      }
      for (const auto& [id, is_text] : named) {
        // try_emplace keeps the first record's entry, so where several records share an id, the
        // earliest one read decides its caption, banner and length. It also absorbs the repeat
        // when a background id already ends in "1".
        auto [at, added] =
            bundles[BundleOf(id, list_bundle)].try_emplace(id, Named{is_text, demo_name});
        // A text and a main animation of one id would both be written to "prefab/<id>.json" in
        // this bundle, so the clash is an error. The same id in two bundles is no clash.
        if (!added && at->second.is_text != is_text) {
          if (error)
            *error = source.string() + ": record " + key + " names \"" + id +
                     "\" both as a text and as a main animation";
          return std::nullopt;
        }
      }
    }
  }
  const std::vector<float> hues = SheetHues();
  // Encoded once here and copied into each bundle, since the pictures are the same everywhere.
  const std::string sheet = BannerSheet(hues).EncodePng();
  const std::string slot = CutInSlotStandIn().EncodePng();
  std::vector<AnimationBundle> out;
  for (const auto& [path, ids] : bundles) {
    AnimationBundle bundle{path, {}};
    // The sheet and both slots go into every bundle, so each has the shared pictures beside its
    // animations.
    bundle.entries.emplace_back(std::string(kBannerSheet) + ".png", sheet);
    for (const char* name : kCutInSlots)
      bundle.entries.emplace_back(std::string(name) + ".png", slot);
    for (const auto& [id, named] : ids) {
      // Text and main animations take their length from the same rule, so a caption and a banner
      // first named by the same record run equally long.
      const int frames = Frames(named.demo_name);
      if (named.is_text) {
        const CutIn caption = MakeCaption(id, DemoCaption(named.demo_name), frames);
        bundle.entries.emplace_back("prefab/" + id + ".json", caption.data);
        // A caption brings its own picture; the main animations use the shared sheet and slots
        // instead.
        bundle.entries.emplace_back(caption.texture + ".png", caption.picture.EncodePng());
      } else {
        bundle.entries.emplace_back(
            "prefab/" + id + ".json",
            MatchCutInData(id, BannerRow(named.demo_name, hues), static_cast<int>(hues.size()),
                           frames, named.demo_name.starts_with("input_")));
      }
    }
    out.push_back(std::move(bundle));
  }
  return out;
}

}  // namespace artset
