// The signed 32-bit range that the alarm state, its file and the prompts hold, and the
// two ways a wider value is brought into it.
#pragma once

#include <cstdint>
#include <limits>

inline constexpr std::int64_t najmniej_32 = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t najwiecej_32 = std::numeric_limits<std::int32_t>::max();

constexpr bool miesci_sie_w_32(std::int64_t v) { return v >= najmniej_32 && v <= najwiecej_32; }

// Held to the nearest bound.
constexpr std::int32_t do_zakresu_32(std::int64_t v) {
  return static_cast<std::int32_t>(v > najwiecej_32 ? najwiecej_32 : v < najmniej_32 ? najmniej_32 : v);
}

// Low 32 bits, as the signed 32-bit fields take a clock reading (wrapping, by unsigned
// arithmetic, never by signed overflow).
constexpr std::int32_t dolne_32(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}
