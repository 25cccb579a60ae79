// Tones through the default ALSA device (Linux).
#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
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

// libasound, loaded at the first tone rather than at start, when the device is opened
// and ALSA reads its configuration anyway: a countdown that has not rung (most of its
// life) maps neither it nor the maths library it brings, a fifth of what the program
// would otherwise hold. Where it cannot be loaded there is no device, as where ALSA
// finds none: the bell rung with every pair is then the alarm.
struct Alsa {
  decltype(&snd_lib_error_set_handler) error_set_handler = nullptr;
  decltype(&snd_pcm_open) pcm_open = nullptr;
  decltype(&snd_pcm_set_params) pcm_set_params = nullptr;
  decltype(&snd_pcm_close) pcm_close = nullptr;
  decltype(&snd_pcm_writei) pcm_writei = nullptr;
  decltype(&snd_pcm_recover) pcm_recover = nullptr;
  decltype(&snd_pcm_drain) pcm_drain = nullptr;
  decltype(&snd_pcm_prepare) pcm_prepare = nullptr;
  decltype(&snd_config_update_free_global) config_update_free_global = nullptr;
};
// Loaded at the first tone of a ringing, let go when the ringing ends (zwolnij_dzwiek):
// the next countdown costs what one before any ringing did.
void* biblioteka = nullptr;
Alsa zaladowana;
bool sprobowano = false;  // looked for since the last let-go: not again until the next
const Alsa* alsa() {
  if (sprobowano) return biblioteka != nullptr ? &zaladowana : nullptr;
  sprobowano = true;
  biblioteka = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (biblioteka == nullptr) return nullptr;
  {
    Alsa& a = zaladowana;
    bool wszystkie = true;
    const auto wez = [&](auto& funkcja, const char* nazwa) {
      funkcja = reinterpret_cast<std::remove_reference_t<decltype(funkcja)>>(dlsym(biblioteka, nazwa));
      wszystkie = wszystkie && funkcja != nullptr;
    };
    wez(a.error_set_handler, "snd_lib_error_set_handler");
    wez(a.pcm_open, "snd_pcm_open");
    wez(a.pcm_set_params, "snd_pcm_set_params");
    wez(a.pcm_close, "snd_pcm_close");
    wez(a.pcm_writei, "snd_pcm_writei");
    wez(a.pcm_recover, "snd_pcm_recover");
    wez(a.pcm_drain, "snd_pcm_drain");
    wez(a.pcm_prepare, "snd_pcm_prepare");
    wez(a.config_update_free_global, "snd_config_update_free_global");
    if (!wszystkie) {
      dlclose(biblioteka);
      biblioteka = nullptr;
      return nullptr;
    }
  }
  return &zaladowana;
}

// ALSA reports its troubles on standard error, which is our screen; we have nothing to
// tell the user beyond the alarm itself, so they are dropped.
void bez_komunikatow(const char*, int, const char*, int, const char*, ...) {}

void zamknij_urzadzenie() {
  if (urzadzenie != nullptr && biblioteka != nullptr) {
    zaladowana.pcm_close(urzadzenie);
    urzadzenie = nullptr;
  }
}

bool otworz_urzadzenie() {
  if (urzadzenie != nullptr) return true;
  const Alsa* a = alsa();
  if (a == nullptr) return false;
  a->error_set_handler(bez_komunikatow);
  if (a->pcm_open(&urzadzenie, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
    urzadzenie = nullptr;
    return false;
  }
  if (a->pcm_set_params(urzadzenie, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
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

// The sine and cosine of `x` (0 <= x < 2 pi) by their power series, 40 terms, past which
// none counts: a tone needs them once, and the program then needs no maths library.
void sin_cos(double x, double& s, double& c) {
  s = 0;
  c = 0;
  double wyraz = 1;  // x^k / k!
  for (int k = 0; k < 40; ++k) {
    switch (k % 4) {
      case 0: c += wyraz; break;
      case 1: s += wyraz; break;
      case 2: c -= wyraz; break;
      default: s -= wyraz; break;
    }
    wyraz *= x / (k + 1);
  }
}

std::vector<std::int16_t> ton(unsigned hz, unsigned ms) {
  const std::size_t n = std::size_t{czestosc_probek} * ms / 1000;
  const std::size_t rampa = std::size_t{czestosc_probek} * narastanie_ms / 1000;
  std::vector<std::int16_t> probki(n);
  // The wave by turning a point round the circle one sample's angle at a time, brought
  // back to the circle each turn so that no error builds up over a tone.
  double krok_s = 0;
  double krok_c = 1;
  sin_cos(2.0 * std::numbers::pi * (hz % czestosc_probek) / czestosc_probek, krok_s, krok_c);
  double s = 0;
  double c = 1;
  for (std::size_t i = 0; i < n; ++i) {
    double glosnosc = 0.5;
    const std::size_t od_konca = n - 1 - i;
    if (i < rampa) glosnosc *= static_cast<double>(i) / static_cast<double>(rampa);
    if (od_konca < rampa) glosnosc *= static_cast<double>(od_konca) / static_cast<double>(rampa);
    probki[i] = static_cast<std::int16_t>(glosnosc * 32767.0 * s);
    const double s_dalej = s * krok_c + c * krok_s;
    const double c_dalej = c * krok_c - s * krok_s;
    const double promien = 1.5 - (s_dalej * s_dalej + c_dalej * c_dalej) / 2;  // ~1/|r|, near 1
    s = s_dalej * promien;
    c = c_dalej * promien;
  }
  return probki;
}

enum class Wynik { zagrany, przerwany, blad };

// Silence as a tone ends: what is queued plays out (at most the 60 ms below), and the
// device is ready for the next tone. Dropping it instead would cut the wave mid-swing,
// which the ear hears as a click.
void wybrzmij() {
  alsa()->pcm_drain(urzadzenie);
  alsa()->pcm_prepare(urzadzenie);
}

// The samples go out in pieces of 10 ms, never more than 60 ms ahead of the tone's own
// time, whatever the device takes: a key then ends the tone within that, faded out over
// the next few milliseconds of the wave, as a tone's start and end are.
Wynik zagraj_probki(const std::vector<std::int16_t>& probki) {
  constexpr std::size_t kawalek = czestosc_probek / 100;
  constexpr std::int64_t wyprzedzenie_ms = 60;
  const std::int64_t poczatek = platforma::monotoniczny_ms();
  std::size_t zagrane = 0;
  while (zagrane < probki.size()) {
    const std::int64_t zapisane_ms = static_cast<std::int64_t>(zagrane * 1000 / czestosc_probek);
    const std::int64_t zapas = zapisane_ms - (platforma::monotoniczny_ms() - poczatek) - wyprzedzenie_ms;
    if (platforma::klawisz_w_ciagu_ms(zapas > 0 ? zapas : 0)) {
      const std::size_t rampa = std::min(std::size_t{czestosc_probek} * narastanie_ms / 1000, probki.size() - zagrane);
      std::vector<std::int16_t> wyciszenie(probki.begin() + static_cast<std::ptrdiff_t>(zagrane),
                                           probki.begin() + static_cast<std::ptrdiff_t>(zagrane + rampa));
      for (std::size_t i = 0; i < rampa; ++i) {
        wyciszenie[i] = static_cast<std::int16_t>(wyciszenie[i] * static_cast<double>(rampa - 1 - i) / static_cast<double>(rampa));
      }
      if (rampa > 0) alsa()->pcm_writei(urzadzenie, wyciszenie.data(), rampa);
      wybrzmij();
      return Wynik::przerwany;
    }
    const std::size_t ile = std::min(kawalek, probki.size() - zagrane);
    const snd_pcm_sframes_t n = alsa()->pcm_writei(urzadzenie, probki.data() + zagrane, ile);
    if (n < 0) {
      if (alsa()->pcm_recover(urzadzenie, static_cast<int>(n), 1) < 0) return Wynik::blad;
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
  wybrzmij();
}

void zwolnij_dzwiek() {
  if (biblioteka != nullptr) {
    zamknij_urzadzenie();
    // ALSA's configuration, read when the device was opened, and the plugins it loaded.
    zaladowana.config_update_free_global();
    dlclose(biblioteka);
    biblioteka = nullptr;
  }
  sprobowano = false;
  // What was freed goes back to the system, not only to the heap.
  malloc_trim(0);
}

}  // namespace platforma
