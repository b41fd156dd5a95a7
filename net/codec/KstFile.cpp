// Loading an enciphered master file: decipher, then read its payload as a column table or JSON.
#include "net/codec/KstFile.h"

#include "engine/text/Utf8.h"
#include "foundation/common/CommonJson.h"
#include "foundation/record/Json.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/KstJson.h"

namespace {

std::size_t ReadableBytes(std::string_view) {
  return 0;
}
std::size_t ReadableBytes(const std::string& text) {
  return Json::ReadableBytes(text);
}

// `Text`: a view, or the deciphered string itself, which the JSON readers parse where it lies.
template <class Text>
std::optional<Dict> ReadTableOf(const Text& text, int& error, std::string* reason) {
  // A text shorter than the column-table tag can only be plain JSON ("{}" is a table without
  // rows); only the empty text, which is what an unreadable file gives, cannot be read.
  const bool short_text = !text.empty() && text.size() < KstJson::MAGIC_NUMBER.size();
  const auto column_table =
      short_text ? std::optional<bool>(false) : KstJson::IsKstJsonFormat(text);
  std::optional<Dict> table;
  std::string why = "empty text";
  if (column_table) {
    table = *column_table ? KstJson::Convert_KstJson2KeyValAry(text, &why, ReadableBytes(text))
                          : CommonJson::JsonData2DictionaryEx(text, &why);
  }
  if (!table) {
    error = KstFile::ERROR_FORMAT;
    if (reason) *reason = why;
    return std::nullopt;
  }
  error = TextUtil::ERROR_NONE;
  return table;
}

}  // namespace

std::optional<Dict> KstFile::LoadLocalDBFile_toDicionary(const std::string& path,
                                                         std::string_view password, int& error,
                                                         std::string* reason) {
  return LoadLocalDBFile_toDicionary_fromMemory(TextUtil::LoadTextFile(path), password, error,
                                                reason);
}

std::optional<Dict> KstFile::LoadLocalDBFile_toDicionary_fromMemory(std::string_view protected_text,
                                                                    std::string_view password,
                                                                    int& error,
                                                                    std::string* reason) {
  // The deciphered text has spare capacity for the JSON parser: it is not copied again. The
  // parser checks UTF-8 over the whole text (the tag before it is ASCII), so the cipher does
  // not check it first.
  std::string text =
      TextUtil::DecryptText(protected_text, password, error, TextUtil::Utf8::LeftToReader);
  int decipher_error = error;
  auto table = ReadTableOf(text, error, reason);
  if (!table && decipher_error == TextUtil::ERROR_NONE && !engine::IsValidUtf8(text)) {
    // Not UTF-8: read the text as the checked deciphering gives it (replaced, or refused).
    text = TextUtil::DecryptText(protected_text, password, error);
    decipher_error = error;
    table = ReadTableOf(text, error, reason);
  }
  if (decipher_error != TextUtil::ERROR_NONE) {
    // An undecipherable text reads as empty; its id says why.
    error = decipher_error;
    if (reason) *reason = "decipher error " + std::to_string(decipher_error);
    return std::nullopt;
  }
  return table;
}

std::optional<Dict> KstFile::ReadTable(std::string_view text, int& error, std::string* reason) {
  return ReadTableOf(text, error, reason);
}
