// Text helpers: the protected-text cipher of requests, responses and local files, text files
// and game-text markup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"

// Text helpers; mainly the protected-text cipher that guards request bodies, responses and the
// local data files: a 16-byte check header (CRC-32 as 8 lower-case hex digits, then "00000000")
// before the payload, the block XORed with a repeating password, as base64 (text form) or raw
// bytes (binary form, responses only). Stateless; safe from any thread.
class TextUtil {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // Error ids of the deciphering calls.
  static constexpr int ERROR_NONE = 0;
  static constexpr int ERROR_CHECK = 1;   // check text does not match the payload
  static constexpr int ERROR_LENGTH = 2;  // deciphered block shorter than the header
  static constexpr int ERROR_NOT_BASE64 = 3;
  static constexpr int ERROR_NO_PASSWORD = 4;  // empty password (key resource not loaded)

  static constexpr std::size_t HEADER_SIZE = 16;
  // A deciphered text keeps this much spare capacity past its end, so a JSON reader (whose
  // parser reads up to 64 bytes past a text) can parse it where it lies.
  static constexpr std::size_t SPARE_CAPACITY = 64;

  // Protected text of `text`; none (and one error line) for an empty password.
  static std::optional<std::string> EncryptText(std::string_view text, std::string_view password);
  // The enciphered block itself, before base64.
  static std::optional<Bytes> EncryptTextReturnByteAry(std::string_view text,
                                                       std::string_view password);

  // Who makes sure a deciphered payload is UTF-8. A malformed payload is read replaced (U+FFFD),
  // which its check text must then match.
  enum class Utf8 {
    Checked,
    // The payload comes back as deciphered when its check text matches its bytes, for a reader
    // that checks UTF-8 itself (the JSON parser does); should it turn out not to be UTF-8, a
    // Checked deciphering gives what the text reads as.
    LeftToReader,
  };
  // The payload text, or the empty text with `error` set to 1..4.
  static std::string DecryptText(std::string_view protected_text, std::string_view password,
                                 int& error, Utf8 utf8 = Utf8::Checked);
  // Binary form: the block is buffer[offset, offset + size) and the key starts on its first
  // byte. The payload bytes, or none with `error` set. A range outside the buffer reads as the
  // part that lies inside it.
  static std::optional<Bytes> DecryptServerRes(std::span<const std::uint8_t> buffer,
                                               std::size_t offset, std::size_t size,
                                               std::string_view password, int& error);

  static std::string GetCalcCRC32(std::string_view text);
  static std::string GetCalcCRC32(std::span<const std::uint8_t> bytes, std::size_t offset,
                                  std::size_t size);

  // The XOR step; none for an empty password.
  static std::optional<Bytes> CreateDES(std::string_view text, std::string_view password);
  static std::optional<Bytes> CreateDES(std::span<const std::uint8_t> bytes, std::size_t offset,
                                        std::size_t size, std::string_view password);

  // Whole UTF-8 text files (no byte-order mark), written atomically. False with a reason in
  // `error` when the write fails.
  static bool SaveTextFile(const std::string& path, std::string_view text,
                           engine::FileMode mode = engine::FileMode::Normal,
                           std::string* error = nullptr);
  // Up to three attempts 8 ms apart (a writer may be replacing the file); the empty text when
  // the file stays missing, unreadable or empty.
  static std::string LoadTextFile(const std::string& path);
  static bool SaveTextFile_Cryptography(const std::string& path, std::string_view text,
                                        std::string_view password,
                                        engine::FileMode mode = engine::FileMode::Normal,
                                        std::string* error = nullptr);
  static std::string LoadTextFile_Cryptography(const std::string& path, std::string_view password,
                                               int& error);

  static void WriteMS_fromString(Bytes& stream, std::string_view text);

  // Display markup: "#RED#", "#BLUE#", "#YELLOW#", "#PINK#" open a colour, "#COLOR#" closes
  // it; the full-width "＠" is a line break (and turns wrapping off), else a break goes before
  // every `a_line`-th display unit; with `a_digit` a text that is a whole 32-bit number gets
  // thousands separators.
  static std::string GetGameText(std::string_view a_text, int a_line, bool a_digit);
  // The colour markers of that markup as rich-text tags.
  static void ReplaceColorMarkers(std::string& text);
  static constexpr std::string_view FULL_WIDTH_AT = "\xEF\xBC\xA0";  // U+FF20

  // The display-unit splitter of the text labels (one unit per visible character, open tags
  // carried into each unit). It is installed at start-up with the UI kit's splitter; until then
  // every code point is one unit.
  using UnitSplitter = std::function<std::vector<std::string>(std::string_view)>;
  static void SetUnitSplitter(UnitSplitter splitter);
};
