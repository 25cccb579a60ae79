// The pure pieces never reach the seam: this must not compile.
#include "console/konsola.h"
