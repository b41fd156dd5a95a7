// SDL2_mixer implementation of the sound output.
#include "engine/sound/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/io/Log.h"
#include "engine/sound/CueSheetPath.h"

namespace engine {
namespace {

// Maps the interface's integer ids to SDL2_mixer music, chunks and channels. The device opens
// late: Setup only notes the channel count, and the first Add call that resolves to a file opens
// it through EnsureOpen. Music loads on the spot. Effects and voices share one path: AddSample
// hands the file to the decoder, and Decoded collects the chunk when the sample is first played or
// released. Close stops playback and the decoder before it frees what they use.
int MixVolume(float volume) {
  // With MIX_MAX_VOLUME at 128, 0.5 gives 64 and 1.5 gives 128. A negative value must not get
  // through, as SDL2_mixer takes it as a query and leaves the volume alone.
  const float clamped = std::clamp(volume, 0.0f, 1.0f);
  return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioBackend::~MixerAudioBackend() {
  Close();
}

void MixerAudioBackend::Setup(int channels) {
  _channels = std::max(channels, 1);
  // Before the device is open the count is only remembered; EnsureOpen applies it.
  if (_open) Mix_AllocateChannels(_channels);
}

bool MixerAudioBackend::EnsureOpen() {
  if (_open) return true;
  // A failed open is not tried again, so every later Add call answers -1 without delay.
  if (_open_failed) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    // Once: every later sound is skipped without a word.
    LogWarning(std::string("sound: no sound device, the client plays without sound (") +
               SDL_GetError() + ")");
    _open_failed = true;
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(_channels);
  // Exists only while the device is open; AddSample reaches it only after EnsureOpen has
  // succeeded.
  _decoder = std::make_unique<SampleDecoder>();
  _open = true;
  return true;
}

void MixerAudioBackend::Close() {
  if (!_open) return;
  // Channel -1 means all of them. Playback has to end before the chunks and music it reads are
  // freed.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  _decoder.reset();  // every decode asked for has ended
  for (auto* samples : {&_effects, &_voices}) {
    for (auto& [id, sample] : *samples) {
      // A sample that was never played or released still has its chunk only in the decode result,
      // so it is fetched from there to be freed.
      if (sample.decoding) sample.chunk = sample.decoding->chunk;
      if (sample.chunk) Mix_FreeChunk(sample.chunk);
    }
    samples->clear();
  }
  for (auto& [id, music] : _music) Mix_FreeMusic(music);
  _music.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  _open = false;
}

void MixerAudioBackend::DebugLog() {
  LogInfo("sound: effects " + std::to_string(_effects.size()) + ", voices " +
          std::to_string(_voices.size()) + ", music " + std::to_string(_music.size()) +
          ", skipped cue sheets " + std::to_string(_skipped_cues.size()));
}

std::optional<std::string> MixerAudioBackend::Resolve(const std::string& path) {
  std::optional<std::string> resolved = ResolveSoundPath(path);
  if (!resolved) {
    LogWarning("sound: cue sheet without an ogg file of its cue name, skipped: " + path);
    // The caller gets none and answers -1. The list grows with each request, so a path asked for
    // twice counts twice in DebugLog.
    _skipped_cues.push_back(path);
  }
  return resolved;
}

// --- music ---

int32_t MixerAudioBackend::AddBGM(const std::string& path) {
  // Resolved before the device is opened, so a skipped cue sheet is recorded even on a machine
  // without sound.
  const std::optional<std::string> file = Resolve(path);
  if (!file || !EnsureOpen()) return -1;
  Mix_Music* music = Mix_LoadMUS(file->c_str());
  if (!music) {
    LogWarning("sound: cannot load music " + *file + ": " + Mix_GetError());
    return -1;
  }
  // Ids count up and are not handed out again, so a released id finds nothing in the map.
  const int32_t id = _next_music++;
  _music[id] = music;
  return id;
}

void MixerAudioBackend::PlayBGM(int32_t id, float volume, bool loop, bool /*first_start*/) {
  const auto it = _music.find(id);
  if (it == _music.end()) return;
  _music_volume = volume;
  Mix_VolumeMusic(MixVolume(volume));
  // For music, -1 loops forever and 1 plays once. The id is noted only if playback started.
  if (Mix_PlayMusic(it->second, loop ? -1 : 1) == 0) _music_playing = id;
}

void MixerAudioBackend::StopBGM() {
  if (_open) Mix_HaltMusic();
  _music_playing = -1;
}

void MixerAudioBackend::SetBGMVolume(float volume) {
  _music_volume = volume;
  if (_open) Mix_VolumeMusic(MixVolume(volume));
}

bool MixerAudioBackend::IsBGMPlaying() const {
  return _open && Mix_PlayingMusic() != 0;
}

void MixerAudioBackend::ReleaseBGM(int32_t id) {
  const auto it = _music.find(id);
  if (it == _music.end()) return;
  // Stopped first only when this track is the one playing; releasing another leaves the music
  // alone.
  if (_music_playing == id) StopBGM();
  Mix_FreeMusic(it->second);
  _music.erase(it);
}

// --- effects and voices ---

int32_t MixerAudioBackend::AddSample(Samples& samples, int32_t& next_id, const std::string& path) {
  const std::optional<std::string> file = Resolve(path);
  if (!file || !EnsureOpen()) return -1;
  std::error_code error;
  // A missing file is reported here at once; a file that fails to decode shows up only later, in
  // Decoded.
  if (!std::filesystem::is_regular_file(*file, error)) {
    LogWarning("sound: cannot load " + *file + ": no such file");
    return -1;
  }
  const int32_t id = next_id++;
  // The id is returned while decoding still runs: no chunk yet, and channel -1 for never played.
  samples[id] = Sample{nullptr, -1, _decoder->Decode(*file)};
  return id;
}

// Blocks until a pending decode has ended, then keeps its chunk and drops the request. A failed
// decode is therefore logged once, and later calls just return null.
Mix_Chunk* MixerAudioBackend::Decoded(Sample& sample) const {
  if (sample.decoding) {
    _decoder->Wait(*sample.decoding);
    sample.chunk = sample.decoding->chunk;
    if (!sample.chunk)
      LogWarning("sound: cannot load " + sample.decoding->file + ": " + sample.decoding->error);
    sample.decoding.reset();
  }
  return sample.chunk;
}

bool MixerAudioBackend::IsLoadEnd() const {
  for (const Samples* samples : {&_effects, &_voices})
    for (const auto& [id, sample] : *samples)
      if (sample.decoding && !_decoder->IsDone(*sample.decoding)) return false;
  return true;
}

void MixerAudioBackend::PlaySample(Samples& samples, int32_t id, float volume, int loops) {
  const auto it = samples.find(id);
  if (it == samples.end()) return;
  Sample& sample = it->second;
  Mix_Chunk* chunk = Decoded(sample);
  if (!chunk) return;
  // The volume belongs to the chunk, so it also changes an earlier start of the same sample that
  // is still sounding.
  Mix_VolumeChunk(chunk, MixVolume(volume));
  const int channel = Mix_PlayChannel(-1, chunk, loops);
  if (channel < 0) {
    LogWarning(std::string("sound: no free channel: ") + Mix_GetError());
    return;
  }
  // Only the latest channel is kept; IsSamplePlaying and StopSample refer to that start.
  sample.channel = channel;
}

bool MixerAudioBackend::IsSamplePlaying(const Samples& samples, int32_t id) const {
  const auto it = samples.find(id);
  if (it == samples.end() || it->second.channel < 0) return false;
  const int channel = it->second.channel;
  // A channel is reused once its sound ends. If an effect ended on channel 2 and a voice now plays
  // there, the channel is busy but its chunk differs, so the effect counts as stopped.
  return Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == it->second.chunk;
}

void MixerAudioBackend::StopSample(Samples& samples, int32_t id) {
  // Indexing adds no entry here, since IsSamplePlaying has just found the id.
  if (IsSamplePlaying(samples, id)) Mix_HaltChannel(samples[id].channel);
}

void MixerAudioBackend::ReleaseSample(Samples& samples, int32_t id) {
  const auto it = samples.find(id);
  if (it == samples.end()) return;
  StopSample(samples, id);
  // Waits for a decode still under way, as its chunk can be freed only once it exists.
  if (Mix_Chunk* chunk = Decoded(it->second)) Mix_FreeChunk(chunk);
  samples.erase(it);
}

int32_t MixerAudioBackend::AddSE(const std::string& path) {
  return AddSample(_effects, _next_effect, path);
}
void MixerAudioBackend::PlaySE(int32_t id, float volume, bool loop) {
  // For channels the number means extra repeats: 0 plays once, where Mix_PlayMusic takes 1 for
  // that.
  PlaySample(_effects, id, volume, loop ? -1 : 0);
}
void MixerAudioBackend::StopSE(int32_t id) {
  StopSample(_effects, id);
}
bool MixerAudioBackend::IsSEPlaying(int32_t id) const {
  return IsSamplePlaying(_effects, id);
}
void MixerAudioBackend::ReleaseSE(int32_t id) {
  ReleaseSample(_effects, id);
}

int32_t MixerAudioBackend::AddVoice(const std::string& path) {
  // Voices have their own map and counter, so a voice and an effect may carry the same id.
  return AddSample(_voices, _next_voice, path);
}
void MixerAudioBackend::PlayVoice(int32_t id, float volume) {
  PlaySample(_voices, id, volume, 0);
}
void MixerAudioBackend::StopVoice(int32_t id) {
  StopSample(_voices, id);
}
bool MixerAudioBackend::IsVoicePlaying(int32_t id) const {
  return IsSamplePlaying(_voices, id);
}
void MixerAudioBackend::ReleaseVoice(int32_t id) {
  ReleaseSample(_voices, id);
}

}  // namespace engine
