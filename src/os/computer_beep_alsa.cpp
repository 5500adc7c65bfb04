// The computer beep on Linux: a short sine tone on an ALSA playback device.

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "os/computer_beep.h"

namespace {
constexpr unsigned SampleRate = 48000;
constexpr unsigned LatencyUs = 100000;
constexpr int ToneMs = 150;
constexpr double ToneHz = 1000.0;
constexpr int FadeMs = 10;
constexpr double Volume = 0.3;

// A sine with short linear fades at both ends, so the tone starts and stops without a click.
const std::vector<std::int16_t>& toneSamples() {
  static const std::vector<std::int16_t> samples = [] {
    constexpr int frames = SampleRate * ToneMs / 1000;
    constexpr double fadeFrames = SampleRate * FadeMs / 1000.0;
    std::vector<std::int16_t> tone(frames);
    for (int i = 0; i < frames; ++i) {
      const double gain = std::min({1.0, i / fadeFrames, (frames - 1 - i) / fadeFrames});
      const double wave = std::sin(2.0 * std::numbers::pi * ToneHz * i / SampleRate);
      tone[i] = static_cast<std::int16_t>(std::lround(Volume * gain * wave * INT16_MAX));
    }
    return tone;
  }();
  return samples;
}

// ALSA reports a missing sound card on stderr by itself; here that is an ordinary case with a fallback.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The playback device set up for the tone, or nullptr when it does not open.
snd_pcm_t* openTonePcm(const std::string& name) {
  static std::once_flag quiet;
  std::call_once(quiet, [] { snd_lib_error_set_handler(&ignoreAlsaError); });
  snd_pcm_t* pcm = nullptr;
  // Non-blocking open: a device held by another program must not stall the caller.
  if (snd_pcm_open(&pcm, name.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  if (snd_pcm_nonblock(pcm, 0) < 0 ||
      snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, SampleRate, 1,
                         LatencyUs) < 0) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return pcm;
}

void playTone(snd_pcm_t* pcm) {
  const std::vector<std::int16_t>& tone = toneSamples();
  const auto total = static_cast<snd_pcm_sframes_t>(tone.size());
  snd_pcm_sframes_t done = 0;
  while (done < total) {
    const snd_pcm_sframes_t n =
        snd_pcm_writei(pcm, tone.data() + done, static_cast<snd_pcm_uframes_t>(total - done));
    if (n >= 0) {
      done += n;
    } else if (snd_pcm_recover(pcm, static_cast<int>(n), 1) < 0) {
      break;
    }
  }
  snd_pcm_drain(pcm);
  snd_pcm_close(pcm);
}
}  // namespace

ComputerBeep::ComputerBeep(std::string pcmName)
    : ComputerBeep([pcmName = std::move(pcmName)]() -> std::function<void()> {
        snd_pcm_t* pcm = openTonePcm(pcmName);
        if (!pcm) return {};
        return [pcm] { playTone(pcm); };
      }) {}
