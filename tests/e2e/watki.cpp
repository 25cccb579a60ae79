// What a running process costs, thread by thread, as the kernel counts it.
#include <dirent.h>

#include <cstdlib>
#include <fstream>

#include "tests/e2e/terminal.h"

// Walks the thread directories that /proc keeps for a process and reads each thread's CPU time,
// context switches and blocked signals; koszt_procesu adds up the first three. Threads that have
// already ended are not counted, so a later sum can be smaller.
std::vector<KosztWatku> koszt_watkow(pid_t pid) {
  std::vector<KosztWatku> watki;
  const std::string katalog = "/proc/" + std::to_string(pid) + "/task";
  DIR* d = opendir(katalog.c_str());
  if (d == nullptr) return watki;
  while (dirent* w = readdir(d)) {
    if (w->d_name[0] == '.') continue;
    KosztWatku k;
    k.tid = static_cast<pid_t>(std::atoi(w->d_name));
    std::ifstream czas(katalog + "/" + w->d_name + "/schedstat");
    if (!(czas >> k.cpu_ns)) continue;  // ended meanwhile
    std::ifstream stan(katalog + "/" + w->d_name + "/status");
    for (std::string linia; std::getline(stan, linia);) {
      // With no colon, npos + 1 wraps to 0 and the whole line is kept.
      const std::string wartosc = linia.substr(linia.find(':') + 1);
      // Matched at position 0 only, so the nonvoluntary line, which contains this name, is not
      // taken here.
      if (linia.rfind("voluntary_ctxt_switches:", 0) == 0) k.wybudzen = std::stod(wartosc);
      if (linia.rfind("nonvoluntary_ctxt_switches:", 0) == 0) k.wywlaszczen = std::stod(wartosc);
      // A hex mask with signal n at bit n-1: SIGTERM (15) alone reads 4000.
      if (linia.rfind("SigBlk:", 0) == 0) k.zablokowane = std::stoull(wartosc, nullptr, 16);
    }
    watki.push_back(k);
  }
  closedir(d);
  return watki;
}

KosztWatku koszt_procesu(pid_t pid) {
  KosztWatku suma;
  suma.tid = pid;
  for (const KosztWatku& k : koszt_watkow(pid)) {
    suma.cpu_ns += k.cpu_ns;
    suma.wybudzen += k.wybudzen;
    suma.wywlaszczen += k.wywlaszczen;
  }
  return suma;
}
