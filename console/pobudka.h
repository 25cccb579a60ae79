// The flow's wake, with one meaning on every platform: a signal handler or the writer's
// thread signals it (zasygnalizuj), and it ends the flow's wait as a key would; it stays
// signalled until the wait that returned because of it takes it (potwierdz), at the
// place it found it. A wake not taken would end every later wait at once, and the
// program would spin. Whatever a wake stood for (a resize, a continue, a write's end)
// is told by the flags and results beside it, so taking it before they are read loses
// nothing: one set after the take signals again.
// Nothing outside console/ includes this.
#pragma once

namespace pobudka {

// Async-signal-safe, from any thread; keeps errno. Harmless before the wake exists.
void zasygnalizuj();
// From the flow's wait, where it found the wake signalled. Never blocks.
void potwierdz();

}  // namespace pobudka
