/*
 * Fills a costume row from a master dictionary and splits its packed stage text into trust and
 * story pairs. Problems are reported through the ReadStatus passed along every read, so the object
 * is complete only if that status is still good after construction.
 */
#include "data/charamaster/CharaAppearanceDataM.h"

#include <array>
#include <string_view>

#include "data/chara/CharaKeys.h"
#include "data/master/MasterRowRead.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"

namespace {

namespace Read = GameLib::MasterRowRead;

DateTime DefaultReleaseDate() {
  return DateTime::FromParts(2015, 1, 1).value_or(DateTime::MinValue());
}

std::vector<CharaAppearanceDataM::AppearanceStageData> ReadStages(const std::string& text,
                                                                  ReadStatus& status) {
  // Stages keep the order of the text, and MaxFavor takes the last one, so the row must list its
  // highest trust last. "100,a|250,b" gives two stages and a MaxFavor of 250.
  std::vector<CharaAppearanceDataM::AppearanceStageData> stages;
  for (const std::string& piece : Common::SplitText(text, "|")) {
    const std::vector<std::string> parts = Common::SplitText(piece, ",");
    const std::optional<int32_t> favor =
        parts.empty() ? std::nullopt : NumberText::ParseInt32(parts[0]);
    if (parts.size() < 2 || !favor) {
      // The first malformed piece ends the reading; stages before it are still returned, so the
      // failed status is what marks the row as unusable.
      status.Fail("stage \"" + piece + "\" is not \"trust,story\"");
      return stages;
    }
    stages.push_back({*favor, parts[1]});
  }
  return stages;
}

}  // namespace

CharaAppearanceDataM::CharaAppearanceDataM(const Dict& row, ReadStatus& status) {
  const auto integer = [&](std::string_view key) {
    return Read::TypedInt(row, key, std::nullopt, status);
  };
  _chara_id = integer("chara_id");
  _pose = integer("pose");
  _costume = integer("costume");
  StdChara::kParamFieldIndex.ReadAll(*this, integer);
  _skill_id = integer("skill_id");
  _name = Read::Text(row, "name", std::nullopt, status);
  _about = Read::Text(row, "about", std::nullopt, status);
  _stage_data = ReadStages(Read::Text(row, "stage_data", std::nullopt, status), status);
  _releaseDate = Read::Date(row, "release_date", DefaultReleaseDate(), status);
}

std::string CharaAppearanceDataM::Appearance() const {
  return StdChara::CharaFormat(_pose, _costume);
}
