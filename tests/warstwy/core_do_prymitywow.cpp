// The alarm's state reaches its file through the seam alone, never the platform's file
// primitives: this must not compile.
#include "console/plik.h"
#include "console/plik_platformy.h"
