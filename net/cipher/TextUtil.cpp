// Whole-file text I/O (plain and enciphered) and the colour/line-break markup of game texts;
// the cipher itself is in TextUtilCipher.cpp.
#include "net/cipher/TextUtil.h"

#include <array>
#include <mutex>

#include "engine/io/Threads.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"

namespace {

// A function-local static is built on first use, so the lock is ready even for a call made during
// static initialisation.
std::mutex& SplitterMutex() {
  static std::mutex mutex;
  return mutex;
}
// Callers must hold SplitterMutex while they use the returned reference.
TextUtil::UnitSplitter& Splitter() {
  static TextUtil::UnitSplitter splitter;
  return splitter;
}

// Copies the views into strings of their own, so the result has the same type as that of a
// UnitSplitter and does not depend on `text` staying alive.
std::vector<std::string> SplitCodePoints(std::string_view text) {
  const std::vector<std::string_view> characters = engine::SplitCharacters(text);
  return {characters.begin(), characters.end()};
}

}  // namespace

bool TextUtil::SaveTextFile(const std::string& path, std::string_view text, engine::FileMode mode,
                            std::string* error) {
  return engine::Files::WriteFileAtomic(path, text, mode, error);
}

// Tries three times, sleeping 8 ms after each miss, so a missing or empty file costs about 24 ms.
// Both end as the empty text, with no reason given. Invalid UTF-8 is sanitised rather than
// refused.
std::string TextUtil::LoadTextFile(const std::string& path) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    auto text = engine::Files::ReadText(path);
    if (text && !text->empty()) {
      return engine::IsValidUtf8(*text) ? std::move(*text) : engine::SanitizeUtf8(*text);
    }
    engine::SleepMs(8);
  }
  return {};
}

bool TextUtil::SaveTextFile_Cryptography(const std::string& path, std::string_view text,
                                         std::string_view password, engine::FileMode mode,
                                         std::string* error) {
  auto enciphered = EncryptText(text, password);
  // Returns before anything is written, so an existing file at `path` stays as it was.
  if (!enciphered) {
    if (error) *error = "no password";
    return false;
  }
  return SaveTextFile(path, *enciphered, mode, error);
}

// A file that could not be loaded reaches DecryptText as empty text, so `error` only ever tells
// what DecryptText made of it.
std::string TextUtil::LoadTextFile_Cryptography(const std::string& path, std::string_view password,
                                                int& error) {
  return DecryptText(LoadTextFile(path), password, error);
}

void TextUtil::WriteMS_fromString(Bytes& stream, std::string_view text) {
  stream.insert(stream.end(), text.begin(), text.end());
}

// An empty function is allowed and brings back the split by SplitCodePoints.
void TextUtil::SetUnitSplitter(UnitSplitter splitter) {
  std::lock_guard lock(SplitterMutex());
  Splitter() = std::move(splitter);
}

void TextUtil::ReplaceColorMarkers(std::string& text) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> TEXT_COLOR{{
      {"#RED#", "<color=\"red\">"},
      {"#BLUE#", "<color=\"blue\">"},
      {"#YELLOW#", "<color=\"yellow\">"},
      {"#PINK#", "<color=#ff73ae>"},
  }};
  for (const auto& [tag, opening] : TEXT_COLOR) engine::ReplaceAll(text, tag, opening);
  // The four colours share one closing marker, so it needs no table entry.
  engine::ReplaceAll(text, "#COLOR#", "</color>");
}

std::string TextUtil::GetGameText(std::string_view a_text, int a_line, bool a_digit) {
  std::string text(a_text);
  ReplaceColorMarkers(text);
  // An explicit break marker in the text takes precedence: a_line is then ignored.
  if (text.find(FULL_WIDTH_AT) != std::string::npos) {
    engine::ReplaceAll(text, FULL_WIDTH_AT, "\n");
  } else if (a_line > 0) {
    UnitSplitter splitter;
    {
      // The splitter is copied under the lock and called outside it, so a slow one does not block
      // other threads and one that calls SetUnitSplitter does not deadlock.
      std::lock_guard lock(SplitterMutex());
      splitter = Splitter();
    }
    const auto units = splitter ? splitter(text) : SplitCodePoints(text);
    std::string joined;
    joined.reserve(text.size() + units.size() / static_cast<std::size_t>(a_line) + 1);
    for (std::size_t i = 0; i < units.size(); ++i) {
      // Breaks go between groups, never at the start or end: 7 units with a_line = 3 get one
      // before units 3 and 6, and 6 units only one.
      if (i > 0 && i % static_cast<std::size_t>(a_line) == 0) joined.push_back('\n');
      joined += units[i];
    }
    text = std::move(joined);
  }
  if (a_digit) {
    // Text that does not parse as a 32-bit integer falls through and is returned without digit
    // grouping.
    if (auto number = NumberText::ParseInt32(text)) return CommonText::GetValueCommaStr(*number);
  }
  return text;
}
