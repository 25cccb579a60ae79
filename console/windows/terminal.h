// What the Windows console's files share among themselves: the console's input, the
// output waiting to go (which a wait sends before it sleeps), whether a key waits, and
// the flow's wake.
#pragma once

#include <windows.h>

namespace konsola_windows {

// The console's input, once the program has taken it.
HANDLE wejscie_konsoli();
// Sends what waits to be written to the console.
void wyslij();
// Whether a key for _getch is waiting; the events in front of it that _getch would pass
// over are left where they are.
bool klawisz_czeka();
// The flow's wake (console/pobudka.h): an event, made at the first call, before any
// thread can set it.
HANDLE zdarzenie_pobudki();

}  // namespace konsola_windows
