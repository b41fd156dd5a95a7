/*
 * Builds a dictionary from condition id to text and words the tokens inside those texts.
 * InitConditionData deciphers a heroine's block and hands it to AddLines, which fills the
 * dictionary shared by all heroines read so far. ScenarioIds and GetConditionUnlockExplain only
 * look ids up there, so a heroine's block has to be read before they can find her conditions. Both
 * rely on the same token scanner, and the wording callback decides what each token becomes.
 */
#include "board/scene/BoardConditions.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "assets/cache/PackCharaDataFile.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "data/chara/StdChara.h"
#include "engine/io/Log.h"
#include "net/cipher/TextUtil.h"

namespace LumenBoard {

namespace {

std::optional<int32_t> WholeNumber(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12" gives 12, while "12a", " 12", an empty text and a
  // value beyond 32 bits give none.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A "[key:value]" token: key and value of ASCII letters and digits.
struct Token {
  // The three views point into the scanned text, so a token must not outlive that string or be
  // used after it changes.
  std::string_view whole, key, value;
};

// Returns the index just past the run, which equals `from` when no letter or digit stands there;
// callers take that as an empty key or value.
size_t AlnumRun(std::string_view text, size_t from) {
  size_t end = from;
  while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])) != 0) ++end;
  return end;
}

std::vector<Token> Tokens(std::string_view text) {
  std::vector<Token> tokens;
  for (size_t open = text.find('['); open != std::string_view::npos;
       open = text.find('[', open + 1)) {
    // For "[advId:12]" the bracket is at 0, the colon at 6 and the closing bracket at 9, which
    // gives the key "advId" and the value "12". A malformed token is passed over, and the search
    // resumes right after its opening bracket, so in "[x[rarity:4]" the inner token is still
    // found.
    const size_t colon = AlnumRun(text, open + 1);
    if (colon == open + 1 || colon >= text.size() || text[colon] != ':') continue;
    const size_t close = AlnumRun(text, colon + 1);
    if (close == colon + 1 || close >= text.size() || text[close] != ']') continue;
    tokens.push_back({text.substr(open, close + 1 - open), text.substr(open + 1, colon - open - 1),
                      text.substr(colon + 1, close - colon - 1)});
  }
  return tokens;
}

}  // namespace

bool BoardConditionTexts::InitConditionData(int32_t chara_id, const std::string& pack_path,
                                            std::string_view password) {
  // The id is recorded before the pack is opened, so each heroine is tried once; a later call
  // returns true at once, whatever the first attempt gave.
  if (!_conditionDescCharaList.insert(chara_id).second) return true;
  GameLib::PackCharaDataFile pack;
  std::string error;
  bool found = false;
  const bool read =
      pack.OpenInitFile(pack_path, &error) &&
      pack.ReadFile(
          {chara_id},
          [&](const std::string& block) {
            found = true;
            int failure = 0;
            const std::string text = TextUtil::DecryptText(block, password, failure);
            if (failure != 0) {
              engine::LogError("BoardConditionTexts: heroine " + std::to_string(chara_id) +
                               "'s conditions do not decipher (" + std::to_string(failure) + ")");
              return;
            }
            AddLines(text);
          },
          &error);
  if (!read) {
    engine::LogError("BoardConditionTexts: " + pack_path + ": " + error);
    return false;
  }
  // Reached when the pack was read without an error but gave no block for this heroine.
  if (!found)
    engine::LogWarning("BoardConditionTexts: no conditions for heroine " +
                       std::to_string(chara_id));
  return found;
}

void BoardConditionTexts::AddLines(std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a line break; the remainder then becomes empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const size_t comma = line.find(',');
    const auto id = WholeNumber(line.substr(0, comma));
    // Without a comma the id was parsed from the whole line, so a bare "12" has a number but is
    // still skipped.
    if (!id || comma == std::string_view::npos) {
      engine::LogWarning("BoardConditionTexts: a line without its id: " + std::string(line));
      continue;
    }
    // The text is the second field: it holds no comma.
    std::string_view rest = line.substr(comma + 1);
    // "7,Clear it,x" stores "Clear it" under 7, and "7," stores an empty text.
    _conditionDescDic[*id] = std::string(rest.substr(0, rest.find(',')));
  }
}

std::vector<std::string> BoardConditionTexts::ScenarioIds(
    const std::vector<int32_t>& condition_ids) const {
  std::vector<std::string> ids;
  for (const int32_t condition : condition_ids) {
    const auto found = _conditionDescDic.find(condition);
    if (found == _conditionDescDic.end()) continue;
    for (const Token& token : Tokens(found->second))
      if (token.key == "advId" && std::find(ids.begin(), ids.end(), token.value) == ids.end())
        ids.emplace_back(token.value);
  }
  return ids;
}

std::string BoardConditionTexts::GetConditionUnlockExplain(int32_t condition_id,
                                                           const Wording& wording) const {
  const auto found = _conditionDescDic.find(condition_id);
  return found == _conditionDescDic.end() ? std::string() : WordTokens(found->second, wording);
}

std::string BoardConditionTexts::WordTokens(const std::string& text, const Wording& wording) {
  // Tokens are scanned in `text` while the edits go to this copy, so the token views stay valid.
  std::string out = text;
  std::vector<std::pair<std::string, std::string>> replacements;
  for (const Token& token : Tokens(text)) {
    const std::optional<std::string> word =
        wording ? wording(token.key, token.value) : std::nullopt;
    if (word) replacements.emplace_back(std::string(token.whole), *word);
  }
  for (const auto& [token, word] : replacements) {
    // The search goes on behind the inserted word, so a word that contains its own token cannot
    // make the loop run forever.
    for (size_t at = out.find(token); at != std::string::npos;
         at = out.find(token, at + word.size()))
      out.replace(at, token.size(), word);
  }
  return out;
}

BoardConditionTexts::Wording BoardConditionTexts::GameWording(
    std::function<std::optional<std::string>(std::string_view adv_id)> scenario_title) {
  // The title function is moved into the returned callable, which can therefore outlive this call.
  return [scenario_title = std::move(scenario_title)](
             std::string_view key, std::string_view value) -> std::optional<std::string> {
    // Handled before the number check, because a scenario id may contain letters.
    if (key == "advId") return scenario_title ? scenario_title(value) : std::nullopt;
    const auto number = WholeNumber(value);
    if (!number) return std::nullopt;
    if (key == "rarity") {
      const auto& names = StdChara::RARITY_NAME();
      // A number without a named rarity gives none, so the token stays visible in the text.
      const auto name = names.find(static_cast<StdChara::RARITY>(*number));
      return name != names.end() ? std::optional<std::string>(name->second) : std::nullopt;
    }
    if (key == "charaId") {
      // A heroine without a master or without a name also leaves her token unchanged.
      const auto master = GameLib::GameMgr::GetCharaMasterData(*number);
      return master && master->_name ? master->_name : std::nullopt;
    }
    return std::nullopt;
  };
}

}  // namespace LumenBoard
