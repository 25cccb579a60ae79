// Start-up and the main cycle: start menu, alarm entry, countdown, alarm sound.
#pragma once

// Runs the program on a terminal already taken over; returns the exit status.
int budzik();
// The countdown: runs while time is left, idle between seconds.
void odliczanie();
