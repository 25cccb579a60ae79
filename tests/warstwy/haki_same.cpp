// The platform's hooks stand below the shared half they serve: every hook header
// compiles with nothing but its own layer and the pure pieces in sight. One that
// reached into the shared half (the writer's interface, the seam) would not.
#include "console/platforma.h"
#include "console/plik/plik_platformy.h"
#include "console/pobudka.h"
#include "console/plik/sprzatanie.h"
#include "console/poza/zmiany.h"
