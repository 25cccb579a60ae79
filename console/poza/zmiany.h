// What the program lays over the terminal's own state (our title over its own, the
// alarm's highlight, the tab's progress, a notification the system shows), kept once for every platform: the shared half sets it as it asks
// the platform's hooks, and one undo takes it all back on every way out (the POSIX
// restore and its handlers, the Windows control handler, the double's restore).
// Nothing outside console/ includes this.
#pragma once

namespace zmiany {

// Takes back, once each, whatever is laid over the terminal, through the platform's
// undo hooks. Async-signal-safe and safe from any thread: lock-free atomics and those
// hooks alone.
void cofnij();
// From the flow, after a stop whose restore undid it: our title and the tab's progress
// laid over again.
void odnow();
// Forgets all of it without undoing anything (the double, between tests).
void zapomnij();
// How many undos have taken something back: what was queued for the terminal before the
// latest one is stale.
unsigned cofniecia();

}  // namespace zmiany
