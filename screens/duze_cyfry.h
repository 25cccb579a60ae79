// The time left in big digits, beside the countdown's own row (--duze).
#pragma once

// The countdown screen was drawn afresh: the rows the digits take are centred on a wide
// terminal, and none are drawn yet.
void nowy_ekran_duzych();
// The digits for the time left now: only the cells that changed.
void pokaz_duze();
