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

constexpr const char* kLeagueBundle = "ssp5/league_ssp";
constexpr const char* kPKBundle = "ssp5/league_pk_ssp";

// The banner colours, one row of the sheet each, by what the cut-in shows.
struct Kind {
  std::string_view word;  // the name's first word starts with it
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

std::vector<float> SheetHues() {
  std::vector<float> hues;
  for (const Kind& kind : kKinds)
    if (std::find(hues.begin(), hues.end(), kind.hue) == hues.end()) hues.push_back(kind.hue);
  hues.push_back(kOtherHue);
  return hues;
}

std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t at = name.find('_');; at = name.find('_', start)) {
    const std::string_view word =
        name.substr(start, at == std::string_view::npos ? at : at - start);
    if (!word.empty()) words.emplace_back(word);
    if (at == std::string_view::npos) return words;
    start = at + 1;
  }
}

bool IsNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// A skill's demo name without its "sp_": the skill's kind leads.
std::string_view Subject(std::string_view name) {
  return name.starts_with("sp_") ? name.substr(3) : name;
}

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
  if (demo_name.starts_with("goal_0") || demo_name.starts_with("game_") || demo_name == "pk_result")
    return 45;
  return demo_name.starts_with("sp_") ? 40 : 30;
}

// "sp_<kind>_<effect:04>_<n>": the skill bundle the match loads the id from.
std::string BundleOf(const std::string& id, const std::string& list_bundle) {
  const std::vector<std::string> words = Words(id);
  if (words.size() >= 3 && words[0] == "sp" && words[2].size() == 4 && IsNumber(words[2]))
    return "ssp5/league_skill_ssp_sp_" + words[1] + "_" + words[2];
  return list_bundle;
}

struct Named {
  bool is_text = false;
  std::string demo_name;  // of the first record naming it
};

std::string Text(const Dict& record, std::string_view key) {
  const Value* value = record.Find(key);
  return value ? std::string(value->AsText()) : std::string();
}

}  // namespace

std::string DemoCaption(const std::string& demo_name) {
  static const std::map<std::string_view, std::string_view> moments = {
      {"goal_01", "GOAL!"},
      {"pk_goal", "GOAL!"},
      {"pk_nogoal", "SAVED!"},
      {"begin_kick_off", "KICK OFF"},
      {"game_first_end", "HALF TIME"},
      {"game_end", "FULL TIME"},
      {"game_end_pk", "PENALTIES"},
      {"harryup", "HURRY UP!"},
      {"gall_post", "OFF THE POST"},
      {"member_change_start", "SUBSTITUTION"}};
  if (const auto found = moments.find(demo_name); found != moments.end())
    return std::string(found->second);
  if (demo_name.starts_with("input_")) return "YOUR MOVE";
  static const std::map<std::string_view, std::string_view> spelt = {
      {"hi", "HIGH"},   {"btl", "BATTLE"}, {"encount", "ENCOUNTER"},  {"btm", "BOTTOM"},
      {"gk", "KEEPER"}, {"sp", "SPECIAL"}, {"dshoot", "DIRECT SHOOT"}};
  std::string caption;
  for (const std::string& word : Words(demo_name)) {
    if (IsNumber(word)) continue;
    std::string shown = word;
    if (const auto found = spelt.find(word); found != spelt.end()) {
      shown = found->second;
    } else if (word.starts_with("num") && IsNumber(std::string_view(word).substr(3))) {
      shown = "#" + std::to_string(std::stoi(word.substr(3)));
    }
    for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    caption += (caption.empty() ? "" : " ") + shown;
  }
  return caption;
}

std::optional<std::vector<AnimationBundle>> MatchCutInBundles(const fs::path& world,
                                                              std::string* error) {
  const std::pair<const char*, const char*> lists[] = {
      {"league_dat/league_demo_list_league.json", kLeagueBundle},
      {"league_dat/league_demo_list_skill.json", kLeagueBundle},
      {"league_dat/league_demo_list_pk.json", kPKBundle}};
  std::map<std::string, std::map<std::string, Named>> bundles;  // bundle: id: what it shows
  for (const auto& [list, list_bundle] : lists) {
    const fs::path source = world / list;
    if (!fs::exists(source)) continue;
    const auto records = sampledata::ReadObject(source, error);
    if (!records) return std::nullopt;
    for (const auto& [key, value] : *records) {
      const Dict* record = value.TryGetDict();
      if (!record) continue;
      const std::string demo_name = Text(*record, "demo_name");
      std::vector<std::pair<std::string, bool>> named;  // id, is a text
      for (const char* field : {"main_id", "bg_id", "effect1_id", "effect2_id", "text_id"}) {
        const std::string id = Text(*record, field);
        if (id.empty()) continue;
        named.emplace_back(id, std::string_view(field) == "text_id");
        // A mirrored play shows the background whose id ends in "1".
        if (std::string_view(field) == "bg_id")
          named.emplace_back(id.substr(0, id.size() - 1) + "1", false);
      }
      for (const auto& [id, is_text] : named) {
        auto [at, added] =
            bundles[BundleOf(id, list_bundle)].try_emplace(id, Named{is_text, demo_name});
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
  const std::string sheet = BannerSheet(hues).EncodePng();
  const std::string slot = CutInSlotStandIn().EncodePng();
  std::vector<AnimationBundle> out;
  for (const auto& [path, ids] : bundles) {
    AnimationBundle bundle{path, {}};
    bundle.entries.emplace_back(std::string(kBannerSheet) + ".png", sheet);
    for (const char* name : kCutInSlots)
      bundle.entries.emplace_back(std::string(name) + ".png", slot);
    for (const auto& [id, named] : ids) {
      const int frames = Frames(named.demo_name);
      if (named.is_text) {
        const CutIn caption = MakeCaption(id, DemoCaption(named.demo_name), frames);
        bundle.entries.emplace_back("prefab/" + id + ".json", caption.data);
        bundle.entries.emplace_back(caption.texture + ".png", caption.picture.EncodePng());
      } else {
        bundle.entries.emplace_back("prefab/" + id + ".json",
                                    MatchCutInData(id, BannerRow(named.demo_name, hues),
                                                   static_cast<int>(hues.size()), frames));
      }
    }
    out.push_back(std::move(bundle));
  }
  return out;
}

}  // namespace artset
