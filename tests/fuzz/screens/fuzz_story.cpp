// Story scripts and the story's answer. Even mode byte: a script text ("adv/NNNN" from the data
// server) read into rows, each row read and the whole walked for what it needs loaded first.
// Odd: the answer of "web/adv/get_scenario.php" (JSON): the user's scenario states, the reward
// and the word map, which the balloon applies to the script's lines (here to the answer's
// "serif" text).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/story/ScenarioRecords.h"
#include "foundation/record/NumberText.h"
#include "story/player/AdvPreload.h"
#include "story/player/AdvRow.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/text/Message.h"

namespace {

void Script(const std::string& text) {
  std::vector<Dict> rows;
  if (!Adv::ReadScriptRows(text, "fuzz", rows)) return;
  for (const Dict& row : rows) {
    fuzz::CheckRecord(row);
    std::string error;
    (void)Adv::ReadRow(row, &error);
  }
  (void)Adv::GatherPreload(rows);
}

void Answer(std::string_view text) {
  const std::optional<Dict> answer = fuzz::ReadAnswer(text);
  if (!answer) return;
  if (const Dict* users = (*answer)["scenario_user"].TryGetDict()) {
    for (const auto& [key, value] : *users) {
      ReadStatus status;
      (void)Adv::StdAdv::ScenarioUserInfo(value.AsDict(), status);
    }
  }
  (void)NumberText::ParseInt32((*answer)["reward"].ToText());
  const Message::WordMap map = Message::ReadWordMap((*answer)["replace_word_map"]);
  (void)Message::ReplaceWords(std::string((*answer)["serif"].AsText()), &map);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size);
  if (input.mode & 1)
    Answer(input.text);
  else
    Script(std::string(input.text));
  return 0;
}
