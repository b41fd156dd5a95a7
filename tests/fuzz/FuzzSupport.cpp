#include "FuzzSupport.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <sanitizer/common_interface_defs.h>

#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonJson.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/TextUtil.h"

namespace fuzz {
namespace {

std::string& ScratchDir() {
  static std::string dir;
  return dir;
}

void RemoveScratchDir() {
  std::error_code ignored;  // best effort at exit; the folder is scratch space
  std::filesystem::remove_all(ScratchDir(), ignored);
}

// The folder PITCH_FUZZ_DATA_DIR names (the test run gives one, so the paths, and with them
// the run, are the same every time), else a new one below the system temp folder.
std::string UseScratchDataDir() {
  if (!ScratchDir().empty()) return ScratchDir();
  if (const char* given = std::getenv("PITCH_FUZZ_DATA_DIR"); given && *given) {
    std::error_code error;
    std::filesystem::create_directories(given, error);
    if (error) Fail("no scratch folder at PITCH_FUZZ_DATA_DIR: " + error.message());
    ScratchDir() = given;
  } else {
    std::string pattern = (std::filesystem::temp_directory_path() / "pitch-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Fail("no scratch folder below the temp folder");
    ScratchDir() = pattern;
  }
  std::atexit(RemoveScratchDir);
  engine::Files::SetDataDir(ScratchDir());
  return ScratchDir();
}

}  // namespace

Input Split(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  return {data[0], AsText(data + 1, size - 1), {data + 1, size - 1}};
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

void Fail(std::string_view what) {
  // Through the sanitizer's report channel, which stays open when libFuzzer silences stderr.
  __sanitizer_report_error_summary(("fuzz: " + std::string(what)).c_str());
  std::abort();
}

void CheckRecord(const Value& value) {
  if (const Dict* dict = value.TryGetDict()) CheckRecord(*dict);
  if (const List* list = value.TryGetList()) {
    for (const Value& element : *list) CheckRecord(element);
  }
}

void CheckRecord(const Dict& dict) {
  for (const auto& [key, value] : dict) {
    Check(dict.Find(key) == &value, "a record key does not find its own entry (repeated key?)");
    CheckRecord(value);
  }
}

std::optional<Dict> ReadAnswer(std::string_view text) {
  // An empty view may have no bytes behind it at all, which the JSON reader must not be given.
  if (text.empty()) return std::nullopt;
  std::optional<Dict> answer = Common::JsonData2DictionaryEx(text);
  if (answer) CheckRecord(*answer);
  return answer;
}

bool SameRecord(const Value& a, const Value& b) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case Value::Type::Float:
      return std::bit_cast<std::uint32_t>(*a.TryGetFloat()) ==
             std::bit_cast<std::uint32_t>(*b.TryGetFloat());
    case Value::Type::Double:
      return std::bit_cast<std::uint64_t>(*a.TryGetDouble()) ==
             std::bit_cast<std::uint64_t>(*b.TryGetDouble());
    case Value::Type::Dict: {
      const Dict& x = *a.TryGetDict();
      const Dict& y = *b.TryGetDict();
      if (x.size() != y.size()) return false;
      for (std::size_t i = 0; i < x.size(); ++i) {
        const auto& [key, value] = x.EntryAt(i);
        if (key != y.EntryAt(i).first || !SameRecord(value, y.EntryAt(i).second)) return false;
      }
      return true;
    }
    case Value::Type::List:
      return std::ranges::equal(*a.TryGetList(), *b.TryGetList(), SameRecord);
    default:
      return a == b;
  }
}

void EmptyScratchDataDir() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(UseScratchDataDir(), error)) {
    std::filesystem::remove_all(entry.path(), error);
    if (error) break;
  }
  if (error) Fail("scratch folder not emptied: " + error.message());
}

void WriteScratchFile(const std::string& path, std::string_view contents) {
  std::string error;
  if (!engine::Files::WriteFileAtomic(path, contents, engine::FileMode::OwnerOnly, &error)) {
    Fail("scratch file not written: " + error);
  }
}

std::string Protect(std::string_view payload, std::string_view password) {
  auto text = TextUtil::EncryptText(payload, password);
  if (!text) Fail("the text cipher refused a non-empty password");
  return *text;
}

}  // namespace fuzz

// libFuzzer calls it once before the first input. The game clock stands at a fixed time, so no
// input depends on the device's clock.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  TimeManager::SetBaseTime(*DateTime::FromParts(2025, 4, 1, 12, 0, 0));
  Common::SetSecretKeyProvider([](std::string_view entry) -> std::string {
    if (entry == "s1") return std::string(fuzz::kRequestPassword);
    if (entry == "s2") return std::string(fuzz::kResponsePassword);
    if (entry == "s3") return std::string(fuzz::kLocalFilePassword);
    return {};
  });
  return 0;
}
