/*
 * Turns samples into Ogg Vorbis bytes in memory and joins finished sounds into one pack. EncodeOgg
 * runs samples through the Vorbis encoder into packets and through the Ogg stream into pages,
 * which are appended to the result. PackSounds treats each sound as opaque bytes.
 */
#include "tools/artset/sound/SoundPack.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>

namespace artset {

namespace {

// Lowest byte first whatever the host's byte order: 300 is written as 2C 01 00 00.
void PutInt(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

}  // namespace

std::string EncodeOgg(const std::vector<float>& pcm, int rate, int serial, std::string* error) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, rate, 0.2f) != 0) {
    // Only the info exists at this point, so it is all there is to release.
    vorbis_info_clear(&info);
    if (error) *error = "the Vorbis encoder refuses mono at " + std::to_string(rate) + " Hz";
    return {};
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);
  std::string out;
  ogg_page page;
  // Without flush, pages come out only once libogg deems them full; with it, waiting packets are
  // forced out. Each page is copied at once because it points into the stream's own buffers.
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
  // Vorbis in Ogg requires the audio to begin on a fresh page, so the three headers are flushed
  // first.
  drain(true);
  // The samples in one go, then the end of the stream.
  float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(pcm.size()));
  std::copy(pcm.begin(), pcm.end(), buffer[0]);
  vorbis_analysis_wrote(&dsp, static_cast<int>(pcm.size()));
  // A count of zero marks the end of the input; without it the encoder would hold back the last
  // samples.
  vorbis_analysis_wrote(&dsp, 0);
  ogg_packet packet;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      drain(false);
    }
  }
  drain(true);
  // The info goes last because the encoder state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

std::string PackSounds(const std::vector<std::pair<std::string, std::string>>& sounds) {
  std::string names, sizes, bodies;
  for (const auto& [name, bytes] : sounds) {
    names += name + " \r\n";
    PutInt(sizes, static_cast<uint32_t>(bytes.size()));
    bodies += bytes;
  }
  std::string pack;
  // The count includes the names block, so it equals the number of sizes that follow. Two sounds
  // of 100 and 200 bytes with 7-letter names give 3, 20, 100, 200, then 20 bytes of names; the
  // bodies start at offsets 36 and 136.
  PutInt(pack, static_cast<uint32_t>(sounds.size() + 1));
  PutInt(pack, static_cast<uint32_t>(names.size()));
  return pack + sizes + names + bodies;
}

}  // namespace artset
