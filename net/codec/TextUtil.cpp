// The protected-text cipher (check header, XOR, base64 or binary), whole-file text I/O and the
// colour/line-break markup of game texts.
#include "net/codec/TextUtil.h"

#include <array>
#include <cstdio>
#include <mutex>

#include "engine/io/Log.h"
#include "engine/text/Strings.h"
#include "engine/io/Threads.h"
#include "engine/text/Utf8.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/NumberText.h"
#include "net/codec/Base64.h"
#include "net/codec/CRC32.h"

namespace {

constexpr std::string_view kFiller = "00000000";

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string CheckText(std::uint32_t crc) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(crc));
  return std::string(digits, 8);
}

// C[i] = P[i] ^ K[i mod |K|], the key index starting on the first byte of `block`.
void XorInPlace(std::span<std::uint8_t> block, std::string_view password) {
  const auto key = AsBytes(password);
  std::size_t k = 0;
  for (auto& byte : block) {
    byte ^= key[k];
    if (++k == key.size()) k = 0;
  }
}

bool CheckPassword(std::string_view password) {
  if (!password.empty()) return true;
  engine::LogError("TextUtil: empty password (key resource not loaded?)");
  return false;
}

// Header bytes 0-7 against the check text of the payload.
bool HeaderMatches(std::span<const std::uint8_t> block, std::uint32_t crc) {
  const std::string expected = CheckText(crc);
  for (std::size_t i = 0; i < 8; ++i) {
    if (block[i] != static_cast<std::uint8_t>(expected[i])) return false;
  }
  return true;
}

std::mutex& SplitterMutex() {
  static std::mutex mutex;
  return mutex;
}
TextUtil::UnitSplitter& Splitter() {
  static TextUtil::UnitSplitter splitter;
  return splitter;
}

std::vector<std::string> SplitCodePoints(std::string_view text) {
  const std::vector<std::string_view> characters = engine::SplitCharacters(text);
  return {characters.begin(), characters.end()};
}

}  // namespace

std::optional<TextUtil::Bytes> TextUtil::EncryptTextReturnByteAry(std::string_view text,
                                                                  std::string_view password) {
  if (!CheckPassword(password)) return std::nullopt;
  Bytes block;
  block.reserve(HEADER_SIZE + text.size());
  const std::string check = GetCalcCRC32(text);
  block.insert(block.end(), check.begin(), check.end());
  block.insert(block.end(), kFiller.begin(), kFiller.end());
  block.insert(block.end(), text.begin(), text.end());
  XorInPlace(block, password);
  return block;
}

std::optional<std::string> TextUtil::EncryptText(std::string_view text, std::string_view password) {
  auto block = EncryptTextReturnByteAry(text, password);
  if (!block) return std::nullopt;
  return Base64::Encode(*block);
}

std::string TextUtil::DecryptText(std::string_view protected_text, std::string_view password,
                                  int& error) {
  auto block = Base64::Decode(protected_text);
  if (!block) {
    error = ERROR_NOT_BASE64;
    return {};
  }
  if (!CheckPassword(password)) {
    error = ERROR_NO_PASSWORD;
    return {};
  }
  XorInPlace(*block, password);
  if (block->size() < HEADER_SIZE) {
    error = ERROR_LENGTH;
    return {};
  }
  const std::string_view raw(reinterpret_cast<const char*>(block->data()) + HEADER_SIZE,
                             block->size() - HEADER_SIZE);
  // The check covers the payload as decoded text: malformed UTF-8 comes back replaced and then
  // no longer matches the writer's checksum.
  std::string payload = engine::SanitizeUtf8(raw);
  if (!HeaderMatches(*block, CRC32::Compute(AsBytes(payload)))) {
    error = ERROR_CHECK;
    return {};
  }
  error = ERROR_NONE;
  return payload;
}

std::optional<TextUtil::Bytes> TextUtil::DecryptServerRes(std::span<const std::uint8_t> buffer,
                                                          std::size_t offset, std::size_t size,
                                                          std::string_view password, int& error) {
  offset = std::min(offset, buffer.size());
  size = std::min(size, buffer.size() - offset);
  if (!CheckPassword(password)) {
    error = ERROR_NO_PASSWORD;
    return std::nullopt;
  }
  if (size < HEADER_SIZE) {
    error = ERROR_LENGTH;
    return std::nullopt;
  }
  Bytes block(buffer.begin() + static_cast<std::ptrdiff_t>(offset),
              buffer.begin() + static_cast<std::ptrdiff_t>(offset + size));
  XorInPlace(block, password);
  if (!HeaderMatches(block, CRC32::Compute(block, HEADER_SIZE, block.size() - HEADER_SIZE))) {
    error = ERROR_CHECK;
    return std::nullopt;
  }
  block.erase(block.begin(), block.begin() + HEADER_SIZE);
  error = ERROR_NONE;
  return block;
}

std::string TextUtil::GetCalcCRC32(std::string_view text) {
  return CheckText(CRC32::Compute(AsBytes(text)));
}

std::string TextUtil::GetCalcCRC32(std::span<const std::uint8_t> bytes, std::size_t offset,
                                   std::size_t size) {
  return CheckText(CRC32::Compute(bytes, offset, size));
}

std::optional<TextUtil::Bytes> TextUtil::CreateDES(std::string_view text,
                                                   std::string_view password) {
  return CreateDES(AsBytes(text), 0, text.size(), password);
}

std::optional<TextUtil::Bytes> TextUtil::CreateDES(std::span<const std::uint8_t> bytes,
                                                   std::size_t offset, std::size_t size,
                                                   std::string_view password) {
  if (!CheckPassword(password)) return std::nullopt;
  offset = std::min(offset, bytes.size());
  const auto range = bytes.subspan(offset, std::min(size, bytes.size() - offset));
  Bytes out(range.begin(), range.end());
  XorInPlace(out, password);
  return out;
}

bool TextUtil::SaveTextFile(const std::string& path, std::string_view text, engine::FileMode mode,
                            std::string* error) {
  return engine::Files::WriteFileAtomic(path, text, mode, error);
}

std::string TextUtil::LoadTextFile(const std::string& path) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    auto text = engine::Files::ReadText(path);
    if (text && !text->empty()) return engine::SanitizeUtf8(*text);
    engine::SleepMs(8);
  }
  return {};
}

bool TextUtil::SaveTextFile_Cryptography(const std::string& path, std::string_view text,
                                         std::string_view password, engine::FileMode mode,
                                         std::string* error) {
  auto enciphered = EncryptText(text, password);
  if (!enciphered) {
    if (error) *error = "no password";
    return false;
  }
  return SaveTextFile(path, *enciphered, mode, error);
}

std::string TextUtil::LoadTextFile_Cryptography(const std::string& path, std::string_view password,
                                                int& error) {
  return DecryptText(LoadTextFile(path), password, error);
}

void TextUtil::WriteMS_fromString(Bytes& stream, std::string_view text) {
  stream.insert(stream.end(), text.begin(), text.end());
}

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
  engine::ReplaceAll(text, "#COLOR#", "</color>");
}

std::string TextUtil::GetGameText(std::string_view a_text, int a_line, bool a_digit) {
  std::string text(a_text);
  ReplaceColorMarkers(text);
  if (text.find(FULL_WIDTH_AT) != std::string::npos) {
    engine::ReplaceAll(text, FULL_WIDTH_AT, "\n");
  } else if (a_line > 0) {
    UnitSplitter splitter;
    {
      std::lock_guard lock(SplitterMutex());
      splitter = Splitter();
    }
    const auto units = splitter ? splitter(text) : SplitCodePoints(text);
    std::string joined;
    joined.reserve(text.size() + units.size() / static_cast<std::size_t>(a_line) + 1);
    for (std::size_t i = 0; i < units.size(); ++i) {
      if (i > 0 && i % static_cast<std::size_t>(a_line) == 0) joined.push_back('\n');
      joined += units[i];
    }
    text = std::move(joined);
  }
  if (a_digit) {
    if (auto number = NumberText::ParseInt32(text)) return CommonText::GetValueCommaStr(*number);
  }
  return text;
}
