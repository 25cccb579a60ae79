// The countdown's progress as a terminal's tab or the taskbar shows it: a type of its
// own from the screens down to the bytes, so no layer passes a bare number for it.
#pragma once

namespace konsola {

enum class Postep {
  brak,   // none shown
  trwa,   // the percent of the countdown gone
  alarm,  // the alarm: shown as an error state, red where the terminal colours it
};

}  // namespace konsola
