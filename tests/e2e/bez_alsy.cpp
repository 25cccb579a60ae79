// Preloaded into the program under test: ALSA's library cannot be loaded, as on a system
// without it (dlopen of libasound fails; everything else loads as ever).
#include <dlfcn.h>

#include <cstring>

extern "C" void* dlopen(const char* plik, int tryb) {
  using Dlopen = void* (*)(const char*, int);
  static const Dlopen prawdziwy = reinterpret_cast<Dlopen>(dlsym(RTLD_NEXT, "dlopen"));
  if (plik != nullptr && std::strstr(plik, "libasound") != nullptr) return nullptr;
  return prawdziwy(plik, tryb);
}
