// Tones through the default ALSA device (Linux).
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "console/platforma.h"
#include "console/posix/terminal.h"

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

enum class Wynik { zagrany, przerwany, blad };

// The samples go out in pieces of 10 ms, never more than 60 ms ahead of the tone's own
// time, whatever the device takes: a key then cuts the tone within that, and what is
// queued is dropped rather than played out.
Wynik zagraj_probki(const std::vector<std::int16_t>& probki) {
  constexpr std::size_t kawalek = czestosc_probek / 100;
  constexpr std::int64_t wyprzedzenie_ms = 60;
  const std::int64_t poczatek = platforma::monotoniczny_ms();
  std::size_t zagrane = 0;
  while (zagrane < probki.size()) {
    const std::int64_t zapisane_ms = static_cast<std::int64_t>(zagrane * 1000 / czestosc_probek);
    const std::int64_t zapas = zapisane_ms - (platforma::monotoniczny_ms() - poczatek) - wyprzedzenie_ms;
    if (platforma::klawisz_w_ciagu_ms(zapas > 0 ? zapas : 0)) {
      platforma::ucisz();
      return Wynik::przerwany;
    }
    const std::size_t ile = std::min(kawalek, probki.size() - zagrane);
    const snd_pcm_sframes_t n = snd_pcm_writei(urzadzenie, probki.data() + zagrane, ile);
    if (n < 0) {
      if (snd_pcm_recover(urzadzenie, static_cast<int>(n), 1) < 0) return Wynik::blad;
      continue;
    }
    zagrane += static_cast<std::size_t>(n);
  }
  return Wynik::zagrany;
}

}  // namespace

namespace platforma {

bool zagraj(unsigned czestotliwosc_hz, unsigned czas_ms) {
  konsola_posix::wyslij_ekran();
  // No sound device: silence for the tone's length; the bell rung with every pair is
  // then what the user hears.
  if (!otworz_urzadzenie()) return true;
  const Wynik wynik = zagraj_probki(ton(czestotliwosc_hz, czas_ms));
  if (wynik == Wynik::blad) zamknij_urzadzenie();
  return wynik != Wynik::przerwany;
}

void ucisz() {
  if (urzadzenie == nullptr) return;
  snd_pcm_drop(urzadzenie);
  snd_pcm_prepare(urzadzenie);
}

}  // namespace platforma
