// The protected-text cipher: check header, repeating-key XOR, base64 or binary form. Each form
// is one pass over the text in cache-sized pieces (check sum, XOR and base64 of a piece
// together), with no intermediate strings.
#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/io/Log.h"
#include "engine/text/Utf8.h"
#include "net/cipher/Base64.h"
#include "net/cipher/CRC32.h"
#include "net/cipher/KeyStream.h"
#include "net/cipher/TextUtil.h"

namespace {

constexpr std::string_view kFiller = "00000000";
// Bytes per piece: a multiple of three (whole base64 groups) that stays in the first-level
// cache with its encoded form.
constexpr std::size_t kPiece = 3 * 2048;
// The base64 group that holds the header's last byte also holds the payload's first two.
constexpr std::size_t kHeadGroupEnd = 18;
constexpr std::size_t kPayloadInHeadGroup = kHeadGroupEnd - TextUtil::HEADER_SIZE;

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::array<char, 8> CheckText(std::uint32_t crc) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(crc));
  std::array<char, 8> text;
  std::copy(digits, digits + 8, text.begin());
  return text;
}

bool CheckPassword(std::string_view password) {
  if (!password.empty()) return true;
  engine::LogError("TextUtil: empty password (key resource not loaded?)");
  return false;
}

KeyStream KeysFor(std::string_view password, std::size_t block_size) {
  return KeyStream(password, std::min(block_size, kPiece));
}

// The plain header (check text and filler) followed by the first payload bytes.
std::size_t PutHead(std::uint32_t crc, std::string_view payload_start, std::uint8_t* out) {
  const auto check = CheckText(crc);
  std::copy(check.begin(), check.end(), out);
  std::copy(kFiller.begin(), kFiller.end(), out + check.size());
  std::copy(payload_start.begin(), payload_start.end(), out + TextUtil::HEADER_SIZE);
  return TextUtil::HEADER_SIZE + payload_start.size();
}

// Header bytes 0-7 against the check text of the payload.
bool HeaderMatches(std::span<const std::uint8_t> head, std::uint32_t crc) {
  const auto expected = CheckText(crc);
  return std::equal(expected.begin(), expected.end(), head.begin());
}

// Checks payload pieces as they come: each is cut before its last character start, which may
// still be missing continuation bytes, and that tail is checked with the next piece.
class Utf8Check {
 public:
  explicit Utf8Check(const std::uint8_t* payload) : _payload(payload) {}
  void Through(std::size_t end) {
    std::size_t cut = end;
    for (int back = 0; back < 4 && cut > _checked; ++back) {
      if ((_payload[--cut] & 0xC0) != 0x80) break;
    }
    Check(cut);
  }
  bool Valid(std::size_t end) {
    Check(end);
    return _valid;
  }

 private:
  void Check(std::size_t end) {
    if (_valid && end > _checked) {
      _valid = engine::IsValidUtf8(
          std::string_view(reinterpret_cast<const char*>(_payload) + _checked, end - _checked));
    }
    _checked = std::max(_checked, end);
  }
  const std::uint8_t* _payload;
  std::size_t _checked = 0;
  bool _valid = true;
};

}  // namespace

std::optional<TextUtil::Bytes> TextUtil::EncryptTextReturnByteAry(std::string_view text,
                                                                  std::string_view password) {
  if (!CheckPassword(password)) return std::nullopt;
  const KeyStream keys = KeysFor(password, HEADER_SIZE + text.size());
  Bytes block(HEADER_SIZE + text.size());
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < text.size(); i += kPiece) {
    const auto piece = AsBytes(text.substr(i, kPiece));
    crc = CRC32::Update(crc, piece);
    keys.ApplyTo(piece, block.data() + HEADER_SIZE + i, HEADER_SIZE + i);
  }
  PutHead(crc, {}, block.data());
  keys.Apply(std::span(block.data(), HEADER_SIZE), 0);
  return block;
}

std::optional<std::string> TextUtil::EncryptText(std::string_view text, std::string_view password) {
  if (!CheckPassword(password)) return std::nullopt;
  const KeyStream keys = KeysFor(password, HEADER_SIZE + text.size());
  std::string out(Base64::EncodedSize(HEADER_SIZE + text.size()), '\0');
  // The payload after the header's group goes first; the header last, as it checks the whole.
  const std::size_t in_head = std::min(text.size(), kPayloadInHeadGroup);
  std::uint32_t crc = CRC32::Update(0, AsBytes(text.substr(0, in_head)));
  std::array<std::uint8_t, kPiece> piece;
  for (std::size_t i = in_head; i < text.size(); i += kPiece) {
    const auto plain = AsBytes(text.substr(i, kPiece));
    crc = CRC32::Update(crc, plain);
    keys.ApplyTo(plain, piece.data(), HEADER_SIZE + i);
    Base64::EncodeTo(std::span(piece.data(), plain.size()), out.data() + (HEADER_SIZE + i) / 3 * 4);
  }
  std::array<std::uint8_t, kHeadGroupEnd> head;
  const std::size_t head_size = PutHead(crc, text.substr(0, in_head), head.data());
  keys.Apply(std::span(head.data(), head_size), 0);
  Base64::EncodeTo(std::span(head.data(), head_size), out.data());
  return out;
}

std::string TextUtil::DecryptText(std::string_view protected_text, std::string_view password,
                                  int& error, Utf8 utf8_check) {
  if (password.empty()) {
    // Not base64 is the first thing said of a text, even without a password.
    error = Base64::Decode(protected_text) ? ERROR_NO_PASSWORD : ERROR_NOT_BASE64;
    if (error == ERROR_NO_PASSWORD) CheckPassword(password);
    return {};
  }
  Base64::Decoder decoder(protected_text);
  std::array<std::uint8_t, kHeadGroupEnd> head;
  const auto head_size = decoder.Next(head.data(), head.size());
  const std::size_t max_size = Base64::Decoder::MaxDecodedSize(protected_text.size());
  const KeyStream keys = KeysFor(password, max_size);
  // Each piece is deciphered in a buffer that stays in cache and then appended: the payload is
  // written once, never cleared first.
  std::string payload;
  payload.reserve(std::max(max_size, HEADER_SIZE) - HEADER_SIZE + SPARE_CAPACITY);
  std::uint32_t crc = 0;
  Utf8Check utf8(reinterpret_cast<const std::uint8_t*>(payload.data()));
  if (head_size) {
    keys.Apply(std::span(head.data(), *head_size), 0);
    const auto in_head =
        std::span(head).first(std::max(*head_size, HEADER_SIZE)).subspan(HEADER_SIZE);
    crc = CRC32::Update(0, in_head);
    payload.append(reinterpret_cast<const char*>(in_head.data()), in_head.size());
  }
  std::array<std::uint8_t, kPiece> piece;
  bool base64 = head_size.has_value();
  while (base64) {
    const auto n = decoder.Next(piece.data(), piece.size());
    base64 = n.has_value();
    if (!n || *n == 0) break;
    const std::span deciphered(piece.data(), *n);
    keys.Apply(deciphered, HEADER_SIZE + payload.size());
    crc = CRC32::Update(crc, deciphered);
    payload.append(reinterpret_cast<const char*>(piece.data()), *n);
    if (utf8_check == Utf8::Checked) utf8.Through(payload.size());
  }
  if (!base64) {
    error = ERROR_NOT_BASE64;
    return {};
  }
  if (*head_size < HEADER_SIZE) {
    error = ERROR_LENGTH;
    return {};
  }
  const std::size_t size = payload.size();
  // The check covers the payload as decoded text: malformed UTF-8 comes back replaced and then
  // no longer matches the writer's checksum. Left to the reader, only a payload that fails
  // its check as deciphered is looked at here.
  bool matches = utf8_check == Utf8::LeftToReader && HeaderMatches(head, crc);
  if (!matches) {
    if (!(utf8_check == Utf8::Checked ? utf8.Valid(size) : engine::IsValidUtf8(payload))) {
      payload = engine::SanitizeUtf8(payload);
      crc = CRC32::Update(0, AsBytes(payload));
    }
    matches = HeaderMatches(head, crc);
  }
  if (!matches) {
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
  const auto block = buffer.subspan(offset, size);
  const KeyStream keys = KeysFor(password, size);
  std::array<std::uint8_t, HEADER_SIZE> head;
  keys.ApplyTo(block.first(HEADER_SIZE), head.data(), 0);
  Bytes payload(size - HEADER_SIZE);
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < payload.size(); i += kPiece) {
    const auto piece = block.subspan(HEADER_SIZE + i, std::min(kPiece, payload.size() - i));
    keys.ApplyTo(piece, payload.data() + i, HEADER_SIZE + i);
    crc = CRC32::Update(crc, std::span(payload.data() + i, piece.size()));
  }
  if (!HeaderMatches(head, crc)) {
    error = ERROR_CHECK;
    return std::nullopt;
  }
  error = ERROR_NONE;
  return payload;
}

std::string TextUtil::GetCalcCRC32(std::string_view text) {
  const auto check = CheckText(CRC32::Compute(AsBytes(text)));
  return std::string(check.begin(), check.end());
}

std::string TextUtil::GetCalcCRC32(std::span<const std::uint8_t> bytes, std::size_t offset,
                                   std::size_t size) {
  const auto check = CheckText(CRC32::Compute(bytes, offset, size));
  return std::string(check.begin(), check.end());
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
  Bytes out(range.size());
  KeysFor(password, range.size()).ApplyTo(range, out.data(), 0);
  return out;
}
