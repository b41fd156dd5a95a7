// The voice sets: the voiced lines read from the line file, one murmur each encoded as Ogg
// Vorbis, the murmurs of a heroine packed as the file cache splits them.
#include "tools/artset/VoiceArt.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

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
#include "tools/sampledata/SampleWorld.h"

namespace artset {

namespace {

// With half a second per voice this gives 11025 samples.
constexpr int kRate = 22050;
constexpr float kSeconds = 0.5f;
// Voice ids of set 1 (the voice paths put higher ids in the costume and user sets).
constexpr int32_t kSetOneLast = 5999;

// The message is dropped when the caller passed no place for it.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// The whole text must be one number: an empty text, "12a", "+5" or a value beyond 32 bits gives
// none. A minus sign is accepted, so callers check the range.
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
  // Cuts at the slashes and drops empty pieces, so "/3//12" gives "3" and "12". Without a further
  // slash the cut is the text's end, and start then moves past it and ends the loop.
  for (size_t start = 0; start <= voice.size();) {
    const size_t slash = std::min(voice.find('/', start), voice.size());
    if (slash > start) pieces.push_back(voice.substr(start, slash - start));
    start = slash + 1;
  }
  // The defaults serve the shorter forms. A piece that is no number replaces its default with none
  // and is refused below, as are no pieces or more than three, which leave the id empty.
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
  // Types 1 and 2 both pass, but the type is not returned, so "3/1/12" and "3/2/12" name the same
  // voice.
  if (!chara || !type || !id || *chara <= 0 || (*type != 1 && *type != 2) || *id <= 0 ||
      *id > kSetOneLast)
    return std::nullopt;
  return std::pair{*chara, *id};
}

// Lowest byte first whatever the machine's own order: 258 is written as 02 01 00 00.
void PutInt(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// Pads to at least four digits: 12 becomes "0012", while 12345 keeps its five. The buffer has room
// for any 32-bit value with its sign.
std::string Digits(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", value);
  return text;
}

// Syllables of a rising and falling voice: a pulse of harmonics under a soft envelope.
std::vector<float> Murmur(int32_t chara_id, int32_t voice_id) {
  const int samples = static_cast<int>(kRate * kSeconds);
  // Seven pitches from 210 to 390 Hz; heroine 8 gets 240, and ids seven apart share one.
  const float base = 210.0f + static_cast<float>(chara_id % 7) * 30.0f;
  // Two to four syllables: voice 5 has 2 + 5 % 3 = 4.
  const int syllables = 2 + voice_id % 3;
  std::vector<float> out(static_cast<size_t>(samples));
  float phase = 0.0f;
  for (int i = 0; i < samples; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(samples);
    const float syllable = t * static_cast<float>(syllables);
    const float within = syllable - std::floor(syllable);
    // The sine arch is zero at both ends of a syllable, so syllables join without a click. The
    // second factor fades out the last eighth of the sound.
    const float envelope = std::sin(std::numbers::pi_v<float> * within) *
                           std::min(1.0f, (1.0f - t) * 8.0f);
    // The pitch swings by up to 12 percent over the sound, and each voice id starts the swing a
    // quarter turn later than the one before.
    const float contour = 1.0f + 0.12f * std::sin(2.0f * std::numbers::pi_v<float> *
                                                  (t + 0.25f * static_cast<float>(voice_id)));
    // The phase is summed up sample by sample, because computing it from the time alone would make
    // the wave jump as the pitch moves.
    phase += 2.0f * std::numbers::pi_v<float> * base * contour / static_cast<float>(kRate);
    // The three weights add up to 0.95, so after the factor 0.5 the samples stay within 0.475 of
    // zero.
    const float tone = 0.6f * std::sin(phase) + 0.25f * std::sin(2.0f * phase) +
                       0.1f * std::sin(3.0f * phase);
    out[static_cast<size_t>(i)] = 0.5f * envelope * tone;
  }
  return out;
}

}  // namespace

std::string VoiceSound(int32_t chara_id, int32_t voice_id, std::string* error) {
  const std::vector<float> pcm = Murmur(chara_id, voice_id);
  vorbis_info info;
  vorbis_info_init(&info);
  // Nothing but the info exists at this point, so it alone is cleared on the way out.
  if (vorbis_encode_init_vbr(&info, 1, kRate, 0.2f) != 0) {
    vorbis_info_clear(&info);
    Fail(error, "the Vorbis encoder refuses mono at " + std::to_string(kRate) + " Hz");
    return {};
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // A fixed serial number: the same voice gives the same bytes.
  ogg_stream_init(&stream, chara_id * 10000 + voice_id);
  std::string out;
  ogg_page page;
  // Appends finished pages to the result. Without flush just the pages that libogg counts as full
  // come out; with it the remaining packets are forced onto a page.
  auto drain = [&](bool flush) {
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
      out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    }
  };
  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  // The flush ends the header pages, since Vorbis in Ogg requires the audio to begin on a fresh
  // page.
  drain(true);
  // The samples in one go, then the end of the stream.
  float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(pcm.size()));
  std::copy(pcm.begin(), pcm.end(), buffer[0]);
  vorbis_analysis_wrote(&dsp, static_cast<int>(pcm.size()));
  // A count of zero tells the encoder that the input has ended, so it can finish the last blocks
  // and mark the final packet.
  vorbis_analysis_wrote(&dsp, 0);
  ogg_packet packet;
  // A block may yield no packet yet or several, hence the inner loop. Pages are taken out as soon
  // as they fill.
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      drain(false);
    }
  }
  drain(true);
  // Cleared in the reverse order of setup: the block refers to the dsp state, and that in turn to
  // the info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

// A missing line file gives an empty list, which is a success; none means that reading, a voice
// name or the encoder failed.
std::optional<std::vector<VoiceSet>> DrawVoiceSets(const std::filesystem::path& world,
                                                   std::string* error) {
  const std::filesystem::path source = world / "lines/chara_serif_data.json";
  std::vector<VoiceSet> sets;
  if (!std::filesystem::exists(source)) return sets;
  const auto lines = sampledata::ReadObject(source, error);
  if (!lines) return std::nullopt;
  // Sorted and free of repeats, so a voice used by several lines is encoded once and the packs do
  // not depend on the order of the lines.
  std::map<int32_t, std::set<int32_t>> voices;  // heroine: voice ids
  for (const auto& [owner, list] : *lines) {
    const List* rows = list.TryGetList();
    if (!rows) continue;
    for (const Value& row : *rows) {
      const Dict* fields = row.TryGetDict();
      const Value* voice = fields ? fields->Find("voice") : nullptr;
      const std::string_view text = voice && voice->TryGetText() ? *voice->TryGetText() : "";
      if (text.empty()) continue;
      // A key that is no number counts as heroine 0. ReadVoice refuses that for a bare id but not
      // where the voice names its own heroine.
      const auto read = ReadVoice(text, Number(owner).value_or(0));
      if (!read) {
        Fail(error, source.string() + ": heroine " + owner + ": the voice \"" +
                        std::string(text) + "\" names no voice of set 1");
        return std::nullopt;
      }
      // Filed under the heroine the voice names, who may differ from the one whose line it is.
      voices[read->first].insert(read->second);
    }
  }
  for (const auto& [chara, ids] : voices) {
    std::string names, sizes, bodies;
    // Names, sizes and bodies grow in the same id order. The pack stores no offsets, so a body's
    // place follows from the sizes before it.
    for (int32_t id : ids) {
      const std::string sound = VoiceSound(chara, id, error);
      if (sound.empty()) return std::nullopt;
      names += Digits(id) + " \r\n";
      PutInt(sizes, static_cast<uint32_t>(sound.size()));
      bodies += sound;
    }
    // Two numbers lead the pack: the voice count plus one, and the length of the name block. For
    // voices 1 and 12 they are 3 and 14, followed by two sizes, the names "0001 \r\n" and "0012
    // \r\n", and the two sounds.
    std::string pack;
    PutInt(pack, static_cast<uint32_t>(ids.size() + 1));
    PutInt(pack, static_cast<uint32_t>(names.size()));
    sets.push_back({"chara_voice1/chara_voice1_" + Digits(chara), pack + sizes + names + bodies});
  }
  return sets;
}

}  // namespace artset
