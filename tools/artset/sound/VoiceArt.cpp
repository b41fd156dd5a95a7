// The voice sets: the voiced lines read from the line file, one murmur each encoded as Ogg
// Vorbis, the murmurs of a heroine packed as the file cache splits them.
#include "tools/artset/sound/VoiceArt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <set>
#include <string_view>
#include <utility>

#include "foundation/record/Value.h"
#include "tools/artset/sound/SoundPack.h"
#include "tools/sampledata/SampleWorld.h"

namespace artset {

namespace {

constexpr int kRate = 22050;
constexpr float kSeconds = 0.5f;
// Voice ids of set 1 (the voice paths put higher ids in the costume and user sets).
constexpr int32_t kSetOneLast = 5999;
// The match sets' one voice each: the first of set 1's range, the first of the costume set's.
constexpr int32_t kMatchVoice = 1, kCostumeVoice = 6001;
// Set-1 voices the screens play by number rather than from a line: the director's cheer in the
// training result.
struct ScreenVoice {
  int32_t chara, voice;
};
constexpr ScreenVoice kScreenVoices[] = {{6, 1001}};

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

std::optional<int32_t> Number(std::string_view text) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "chara/type/id", "chara/id" or "id" (the line's own heroine): the heroine and the voice id
// of a set-1 voice.
std::optional<std::pair<int32_t, int32_t>> ReadVoice(std::string_view voice, int32_t owner) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start <= voice.size();) {
    const size_t slash = std::min(voice.find('/', start), voice.size());
    if (slash > start) pieces.push_back(voice.substr(start, slash - start));
    start = slash + 1;
  }
  std::optional<int32_t> chara = owner, type = 1, id;
  if (pieces.size() == 1) {
    id = Number(pieces[0]);
  } else if (pieces.size() == 2) {
    chara = Number(pieces[0]);
    id = Number(pieces[1]);
  } else if (pieces.size() == 3) {
    chara = Number(pieces[0]);
    type = Number(pieces[1]);
    id = Number(pieces[2]);
  }
  if (!chara || !type || !id || *chara <= 0 || (*type != 1 && *type != 2) || *id <= 0 ||
      *id > kSetOneLast)
    return std::nullopt;
  return std::pair{*chara, *id};
}

std::string Digits(int32_t value, int width = 4) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

// A pack of the heroine's murmurs of these voice ids; none when the encoder refuses.
std::optional<std::string> PackVoices(int32_t chara, const std::set<int32_t>& ids,
                                      std::string* error) {
  std::vector<std::pair<std::string, std::string>> sounds;
  for (int32_t id : ids) {
    std::string sound = VoiceSound(chara, id, error);
    if (sound.empty()) return std::nullopt;
    sounds.emplace_back(Digits(id), std::move(sound));
  }
  return PackSounds(sounds);
}

// Syllables of a rising and falling voice: a pulse of harmonics under a soft envelope.
std::vector<float> Murmur(int32_t chara_id, int32_t voice_id) {
  const int samples = static_cast<int>(kRate * kSeconds);
  const float base = 210.0f + static_cast<float>(chara_id % 7) * 30.0f;
  const int syllables = 2 + voice_id % 3;
  std::vector<float> out(static_cast<size_t>(samples));
  float phase = 0.0f;
  for (int i = 0; i < samples; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(samples);
    const float syllable = t * static_cast<float>(syllables);
    const float within = syllable - std::floor(syllable);
    const float envelope =
        std::sin(std::numbers::pi_v<float> * within) * std::min(1.0f, (1.0f - t) * 8.0f);
    const float contour = 1.0f + 0.12f * std::sin(2.0f * std::numbers::pi_v<float> *
                                                  (t + 0.25f * static_cast<float>(voice_id)));
    phase += 2.0f * std::numbers::pi_v<float> * base * contour / static_cast<float>(kRate);
    const float tone =
        0.6f * std::sin(phase) + 0.25f * std::sin(2.0f * phase) + 0.1f * std::sin(3.0f * phase);
    out[static_cast<size_t>(i)] = 0.5f * envelope * tone;
  }
  return out;
}

}  // namespace

std::string VoiceSound(int32_t chara_id, int32_t voice_id, std::string* error) {
  // A fixed serial number: the same voice gives the same bytes.
  return EncodeOgg(Murmur(chara_id, voice_id), kRate, chara_id * 10000 + voice_id, error);
}

std::optional<std::vector<VoiceSet>> DrawVoiceSets(const std::filesystem::path& world,
                                                   std::string* error) {
  const std::filesystem::path source = world / "lines/chara_serif_data.json";
  std::vector<VoiceSet> sets;
  if (!std::filesystem::exists(source)) return sets;
  const auto lines = sampledata::ReadObject(source, error);
  if (!lines) return std::nullopt;
  std::map<int32_t, std::set<int32_t>> voices;  // heroine: voice ids
  for (const auto& [owner, list] : *lines) {
    const List* rows = list.TryGetList();
    if (!rows) continue;
    for (const Value& row : *rows) {
      const Dict* fields = row.TryGetDict();
      const Value* voice = fields ? fields->Find("voice") : nullptr;
      const std::string_view text = voice && voice->TryGetText() ? *voice->TryGetText() : "";
      if (text.empty()) continue;
      const auto read = ReadVoice(text, Number(owner).value_or(0));
      if (!read) {
        Fail(error, source.string() + ": heroine " + owner + ": the voice \"" + std::string(text) +
                        "\" names no voice of set 1");
        return std::nullopt;
      }
      voices[read->first].insert(read->second);
    }
  }
  for (const ScreenVoice& screen : kScreenVoices)
    if (auto found = voices.find(screen.chara); found != voices.end())
      found->second.insert(screen.voice);
  for (const auto& [chara, ids] : voices) {
    auto pack = PackVoices(chara, ids, error);
    if (!pack) return std::nullopt;
    sets.push_back({"chara_voice1/chara_voice1_" + Digits(chara), std::move(*pack)});
  }
  return sets;
}

std::optional<std::vector<VoiceSet>> DrawMatchVoiceSets(
    const std::vector<std::pair<int32_t, int32_t>>& looks, std::string* error) {
  std::map<std::string, std::pair<int32_t, std::set<int32_t>>> sets;  // path: heroine, voices
  const auto add = [&](const std::string& path, int32_t chara, int32_t voice) {
    sets.try_emplace(path, chara, std::set<int32_t>{}).first->second.second.insert(voice);
  };
  for (const auto& [chara, costume] : looks) {
    add("chara_voice1/chara_voice1_" + Digits(chara), chara, kMatchVoice);
    add("chara_voice2/chara_voice2_" + Digits(chara), chara, kMatchVoice);
    add("chara_voice3/chara_voice3_" + Digits(chara) + "_" + Digits(costume, 2), chara,
        kCostumeVoice);
  }
  for (const ScreenVoice& screen : kScreenVoices)
    add("chara_voice1/chara_voice1_" + Digits(screen.chara), screen.chara, screen.voice);
  std::vector<VoiceSet> out;
  for (const auto& [path, voice] : sets) {
    auto pack = PackVoices(voice.first, voice.second, error);
    if (!pack) return std::nullopt;
    out.push_back({path, std::move(*pack)});
  }
  return out;
}

}  // namespace artset
