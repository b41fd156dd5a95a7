// A sound output for tests: records every call and keeps a playing state that the test ends.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/sound/AudioBackend.h"

namespace testsupport {

// Paths containing "missing" fail to load (-1), and every path while `fail_loads` is set. Loads
// finish at once unless `load_end` is cleared. Sounds play until stopped, released, or ended by the
// test (Finish*).
class RecordingAudioBackend : public engine::AudioBackend {
 public:
  // One sound that really started. The path is copied, so the entry still names its file after the
  // sound is released.
  struct Play {
    std::string kind;
    int32_t id;
    float volume;
    bool flag;         // loop for effects; first start for music
    std::string path;  // the loaded file
  };

  // Calls in the order they came, including loads that failed and music requests with an unknown
  // id. Starting or stopping effects and voices adds nothing here; their starts appear in plays.
  std::vector<std::string> calls;
  std::vector<Play> plays;
  bool load_end = true;
  bool fail_loads = false;
  // Stays at -1 until music starts or a volume is set.
  float music_volume = -1.0f;
  int setups = 0;

  void Setup(int channels) override {
    ++setups;
    calls.push_back("setup " + std::to_string(channels));
  }
  bool IsLoadEnd() const override { return load_end; }
  void DebugLog() override { calls.push_back("DebugLog"); }

  int32_t AddBGM(const std::string& path) override { return Add("addBGM", _music, path); }
  void PlayBGM(int32_t id, float volume, bool loop, bool first_start) override {
    calls.push_back("playBGM " + std::to_string(id) + (loop ? " loop" : "") +
                    (first_start ? " start" : " restart"));
    // An unknown id, such as the -1 of a failed load, leaves the current music and its volume as
    // they were. The request is already in calls by then, but does not reach plays.
    if (!_music.loaded.contains(id)) return;
    plays.push_back({"bgm", id, volume, first_start, _music.loaded[id]});
    music_volume = volume;
    // There is one music slot, so a new start replaces the music before it.
    _music_playing = id;
  }
  void StopBGM() override {
    calls.push_back("stopBGM");
    _music_playing = -1;
  }
  void SetBGMVolume(float volume) override {
    calls.push_back("setBGMVolume");
    music_volume = volume;
  }
  bool IsBGMPlaying() const override { return _music_playing != -1; }
  void ReleaseBGM(int32_t id) override {
    calls.push_back("releaseBGM " + std::to_string(id));
    // Releasing the current music also ends it; releasing another id leaves it playing.
    if (_music_playing == id) _music_playing = -1;
    _music.loaded.erase(id);
  }
  // Ends the music as if it had run out: unlike StopBGM, this leaves no entry in calls.
  void FinishBGM() { _music_playing = -1; }

  int32_t AddSE(const std::string& path) override { return Add("addSE", _effects, path); }
  void PlaySE(int32_t id, float volume, bool loop) override {
    Start("se", _effects, id, volume, loop);
  }
  void StopSE(int32_t id) override { _effects.playing.erase(id); }
  bool IsSEPlaying(int32_t id) const override { return _effects.playing.contains(id); }
  void ReleaseSE(int32_t id) override { Release("releaseSE", _effects, id); }
  void FinishSE(int32_t id) { _effects.playing.erase(id); }

  int32_t AddVoice(const std::string& path) override { return Add("addVoice", _voices, path); }
  void PlayVoice(int32_t id, float volume) override { Start("voice", _voices, id, volume, false); }
  void StopVoice(int32_t id) override { _voices.playing.erase(id); }
  bool IsVoicePlaying(int32_t id) const override { return _voices.playing.contains(id); }
  void ReleaseVoice(int32_t id) override { Release("releaseVoice", _voices, id); }
  void FinishVoice(int32_t id) { _voices.playing.erase(id); }

  // Whether an effect whose file names `name` has been played.
  bool PlayedEffect(const std::string& name) const {
    // Searches all starts so far, so an effect that has since stopped or been released still
    // counts.
    for (const Play& play : plays)
      if (play.kind == "se" && play.path.find(name) != std::string::npos) return true;
    return false;
  }
  size_t PlayingEffects() const { return _effects.playing.size(); }
  size_t PlayingVoices() const { return _voices.playing.size(); }

 private:
  // Each kind of sound numbers its loads on its own, so music, effects and voices can all have an
  // id 0.
  struct Kind {
    std::map<int32_t, std::string> loaded;
    std::set<int32_t> playing;
    int32_t next = 0;
  };
  int32_t Add(const char* call, Kind& kind, const std::string& path) {
    calls.push_back(std::string(call) + " " + path);
    // A failed load returns before an id is taken: a good path, a missing one and another good one
    // give 0, -1 and 1. Loading the same path twice gives two ids.
    if (fail_loads || path.find("missing") != std::string::npos) return -1;
    kind.loaded[kind.next] = path;
    return kind.next++;
  }
  void Start(const char* name, Kind& kind, int32_t id, float volume, bool loop) {
    if (!kind.loaded.contains(id)) return;
    plays.push_back({name, id, volume, loop, kind.loaded[id]});
    // Starting an id that is already playing adds another entry to plays, but it is still one
    // playing sound.
    kind.playing.insert(id);
  }
  // Forgets the file and ends its playing state together, so a released id cannot be reported as
  // playing. Ids are not handed out again, and an unknown id is only logged.
  void Release(const char* call, Kind& kind, int32_t id) {
    calls.push_back(std::string(call) + " " + std::to_string(id));
    kind.loaded.erase(id);
    kind.playing.erase(id);
  }

  Kind _music;
  Kind _effects;
  Kind _voices;
  // -1 means no music, and no load gets that id because numbering starts at 0.
  int32_t _music_playing = -1;
};

}  // namespace testsupport
