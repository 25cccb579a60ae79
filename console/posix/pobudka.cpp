// The flow's wake on POSIX (console/pobudka.h): one Pobudka, which every wait of the
// flow watches beside the terminal or standard input.
#include "console/pobudka.h"

#include "console/posix/pobudka.h"
#include "console/posix/terminal.h"

namespace {

constinit konsola_posix::Pobudka przeplywu;

}  // namespace

namespace pobudka {

void zasygnalizuj() { przeplywu.zasygnalizuj(); }
void potwierdz() { przeplywu.potwierdz(); }

}  // namespace pobudka

namespace konsola_posix {

Pobudka& pobudka() { return przeplywu; }

}  // namespace konsola_posix
