// The placeholder banner's text of a cut-in.

#include "match/presentation/view/cutin/CutInDetailText.h"

#include <cstdlib>
#include <vector>

#include "data/skill/SkillDataActive.h"
#include "match/sim/Chara.h"

namespace LeagueGame2 {
namespace {

// Null entries are passed over before the comma is added, so null, Abe, null, Ito gives "Abe,
// Ito". With nobody to name the text is empty, which drops the " vs ".
std::string Names(const std::vector<Chara*>& charas) {
  std::string text;
  for (const Chara* c : charas) {
    if (!c) continue;
    if (!text.empty()) text += ", ";
    text += c->GetName();
  }
  return text;
}

}  // namespace

std::string FormatSuccessPer(int32_t per_mille) {
  // The sign is written apart because whole / 10 loses it for small rates: -5 gives "-0.5%".
  const int32_t whole = std::abs(per_mille);
  return (per_mille < 0 ? "-" : "") + std::to_string(whole / 10) + "." +
         std::to_string(whole % 10) + "%";
}

std::string CutInDetailText(const EventDemo& demo) {
  std::string text;
  const auto add_line = [&text](const std::string& line) {
    if (line.empty()) return;
    text += (text.empty() ? "" : "\n") + line;
  };
  const std::string home = Names(demo.chara_1p);
  const std::string away = Names(demo.chara_2p);
  add_line(home + (!home.empty() && !away.empty() ? " vs " : "") + away);
  std::string line = demo.title;
  // A rate of 0 is still shown, as "0.0%"; only an absent one is left out. Without a title the
  // rate stands alone.
  if (demo.success_per) line += (line.empty() ? "" : "  ") + FormatSuccessPer(*demo.success_per);
  add_line(line);
  if (demo.skill) {
    std::string skill = "Skill: " + demo.skill->GetSkillName();
    if (demo.skill_chara) skill += " (" + demo.skill_chara->GetName() + ")";
    add_line(skill);
  }
  return text;
}

}  // namespace LeagueGame2
