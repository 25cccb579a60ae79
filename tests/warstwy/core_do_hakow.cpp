// The shared layers never reach a platform's hooks: this must not compile.
#include "console/konsola.h"
#include "console/platforma.h"
