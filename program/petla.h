// Start-up and the main cycle: start menu, alarm entry, countdown, alarm sound.
#pragma once

#include <cstdint>
#include <optional>

// Runs the program on a terminal already taken over; returns the exit status. With a
// moment from the command line, that alarm is set at once, in place of the start menu
// and the entry.
int budzik(std::optional<std::int32_t> z_wiersza_polecen = std::nullopt);
