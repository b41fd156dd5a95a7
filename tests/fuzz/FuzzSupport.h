#pragma once

// What the fuzz targets share: the input split into a mode byte and the rest, fixed cipher
// passwords, a scratch data folder for the decoders of local files, and the check that turns a
// broken promise of a decoder into a finding, like a crash.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/record/Value.h"

namespace fuzz {

// The first byte picks how a target uses the rest (each target reads it modulo its modes).
struct Input {
  std::uint8_t mode = 0;
  std::string_view text;
  std::span<const std::uint8_t> bytes;
};
Input Split(const std::uint8_t* data, std::size_t size);
std::string_view AsText(const std::uint8_t* data, std::size_t size);

// Reports the broken promise and aborts, so libFuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what);
inline void Check(bool ok, std::string_view what) {
  if (!ok) Fail(what);
}

// What every decoded record promises its readers: each key of a dictionary occurs once and a
// lookup of it finds its own entry, at every depth (the hashed index agrees with the entries).
void CheckRecord(const Value& value);
void CheckRecord(const Dict& dict);

// An answer as the request layer decodes its JSON form, its keys checked (CheckRecord); none
// for an empty text or one that is no JSON object.
std::optional<Dict> ReadAnswer(std::string_view text);

// Equal records, with reals compared by their bits (a NaN is then the same as itself).
bool SameRecord(const Value& a, const Value& b);

// Every target starts with the game clock standing at 2025-04-01 12:00:00.
//
// The key resource is not read: every target starts with Common giving these as "s1"
// (request), "s2" (response) and "s3" (local files), so a target can encipher an input the way
// the server or the client would.
inline constexpr std::string_view kRequestPassword = "fuzz-request-pw";
inline constexpr std::string_view kResponsePassword = "fuzz-response-pw";
inline constexpr std::string_view kLocalFilePassword = "fuzz-local-pw";

// Empties the scratch data folder, so each input starts from a device without files. The first
// call makes it (the folder PITCH_FUZZ_DATA_DIR names, else a new one below the system temp
// folder; removed when the process exits) the persistent data folder.
void EmptyScratchDataDir();
// Writes a file for a decoder to read (a failure stops the run: the input would test nothing).
void WriteScratchFile(const std::string& path, std::string_view contents);

// The protected text of a payload under a password (the local-file and text-answer form).
std::string Protect(std::string_view payload, std::string_view password);

}  // namespace fuzz
