// The alarm's state reaches its file through the seam alone, never the platform's file
// primitives: this must not compile.
#include "console/plik/plik.h"
#include "console/plik/plik_platformy.h"
