// The pure pieces never reach the seam, though it stands in the same folder: this must
// not compile.
#include "console/tekst/klawisze.h"
#include "console/konsola.h"
