// Tones through the default ALSA device (Linux).
#include <alsa/asoundlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "console/platforma.h"
#include "console/posix/wspolne.h"

namespace {

constexpr unsigned czestosc_probek = 48000;
constexpr unsigned narastanie_ms = 5;  // a short fade in and out keeps a tone from clicking

snd_pcm_t* urzadzenie = nullptr;

// ALSA reports its troubles on standard error, which is our screen; we have nothing to
// tell the user beyond the alarm itself, so they are dropped.
void bez_komunikatow(const char*, int, const char*, int, const char*, ...) {}

void zamknij_urzadzenie() {
  if (urzadzenie != nullptr) {
    snd_pcm_close(urzadzenie);
    urzadzenie = nullptr;
  }
}

bool otworz_urzadzenie() {
  if (urzadzenie != nullptr) return true;
  snd_lib_error_set_handler(bez_komunikatow);
  if (snd_pcm_open(&urzadzenie, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
    urzadzenie = nullptr;
    return false;
  }
  if (snd_pcm_set_params(urzadzenie, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                         czestosc_probek, 1, 100'000) < 0) {
    zamknij_urzadzenie();
    return false;
  }
  static bool zarejestrowane = false;
  if (!zarejestrowane) {
    zarejestrowane = true;
    std::atexit(zamknij_urzadzenie);
  }
  return true;
}

std::vector<std::int16_t> ton(unsigned hz, unsigned ms) {
  const std::size_t n = std::size_t{czestosc_probek} * ms / 1000;
  const std::size_t rampa = std::size_t{czestosc_probek} * narastanie_ms / 1000;
  std::vector<std::int16_t> probki(n);
  for (std::size_t i = 0; i < n; ++i) {
    double glosnosc = 0.5;
    const std::size_t od_konca = n - 1 - i;
    if (i < rampa) glosnosc *= static_cast<double>(i) / static_cast<double>(rampa);
    if (od_konca < rampa) glosnosc *= static_cast<double>(od_konca) / static_cast<double>(rampa);
    const double faza = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / czestosc_probek;
    probki[i] = static_cast<std::int16_t>(glosnosc * 32767.0 * std::sin(faza));
  }
  return probki;
}

bool zagraj(const std::vector<std::int16_t>& probki) {
  std::size_t zagrane = 0;
  while (zagrane < probki.size()) {
    const snd_pcm_sframes_t n = snd_pcm_writei(urzadzenie, probki.data() + zagrane,
                                               probki.size() - zagrane);
    if (n < 0) {
      if (snd_pcm_recover(urzadzenie, static_cast<int>(n), 1) < 0) return false;
      continue;
    }
    zagrane += static_cast<std::size_t>(n);
  }
  snd_pcm_drain(urzadzenie);
  snd_pcm_prepare(urzadzenie);
  return true;
}

}  // namespace

namespace platforma {

void zagraj(unsigned czestotliwosc_hz, unsigned czas_ms) {
  konsola_posix::wyslij_ekran();
  // No sound device: silence for the tone's length; the bell rung with every pair is
  // then what the user hears.
  if (!otworz_urzadzenie() || !::zagraj(ton(czestotliwosc_hz, czas_ms))) zamknij_urzadzenie();
}

}  // namespace platforma
