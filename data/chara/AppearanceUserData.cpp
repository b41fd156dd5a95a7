/*
 * Builds one owned costume from its tab-separated entry and links it to its costume master row.
 * The constructor treats the pieces in two grades: the first seven must parse or `status` fails,
 * while trouble with the last two is only reported.
 */
#include "data/chara/AppearanceUserData.h"

#include "data/chara/CharaKeys.h"
#include "data/charamaster/CharaMasters.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "net/device/CrashReport.h"
#include "net/codec/ResStrParser.h"

namespace StdChara {

namespace {

constexpr int kRequiredPieces = 7;
constexpr int kAllPieces = 9;

void Report(std::string_view title, std::string_view entry) {
  CrashReport::ReportLocalLogicalError(title, "");
  engine::LogError("AppearanceUserData: " + std::string(title) + " in \"" + std::string(entry) +
                   "\"");
}

int32_t OptionalPiece(ResStrParser& pieces, int index, std::string_view title,
                      std::string_view entry) {
  // The piece is fetched as text and parsed here, so a bad number ends in a report and -1 without
  // failing the caller's `status`.
  if (const auto value = NumberText::ParseInt32(pieces.GetVal<std::string>(index))) return *value;
  Report(title, entry);
  return -1;
}

}  // namespace

AppearanceUserData::AppearanceUserData(int32_t chara_id, std::string_view entry, ReadStatus& status)
    : _chara_id(chara_id) {
  ResStrParser pieces;
  pieces.ImportString(entry);
  if (pieces.Count() < kRequiredPieces) {
    status.Fail("owned costume \"" + std::string(entry) + "\" has fewer than 7 pieces");
    return;
  }
  // Each call moves on to the next piece, so the order of these lines is the order of the entry.
  _pose = pieces.GetValInc<int32_t>();
  _costume = pieces.GetValInc<int32_t>();
  _favor = pieces.GetValInc<int32_t>();
  _skill_id = pieces.GetValInc<int32_t>();
  _lock = pieces.GetValInc<int32_t>();
  _complete = pieces.GetValInc<int32_t>();
  _get_time = pieces.GetValInc<DateTime>();
  if (!pieces.status()) {
    status.Fail("owned costume \"" + std::string(entry) + "\": " + pieces.status().error());
    return;
  }
  // The optional pair is read only when both are there: with eight pieces the ability id is
  // skipped too.
  if (pieces.Count() >= kAllPieces) {
    _ability_id = OptionalPiece(pieces, 7, "_ability_id error", entry);
    _sub_skill_id = OptionalPiece(pieces, 8, "_sub_skill_id error", entry);
  } else {
    Report("AppearanceUserData error", entry);
  }
  // The lookup key is made from the pose and costume, so it must follow their parsing.
  _dataM = CharaMasters::GetAppearanceData(_chara_id, Appearance());
}

std::string AppearanceUserData::Appearance() const {
  return CharaFormat(_pose, _costume);
}

}  // namespace StdChara
