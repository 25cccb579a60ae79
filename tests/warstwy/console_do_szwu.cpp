// The pure pieces never reach the seam, though it stands in the same folder: this must
// not compile.
#include "console/klawisze.h"
#include "console/konsola.h"
