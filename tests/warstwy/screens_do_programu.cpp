// The screens never reach the main loop: this must not compile.
#include "program/petla.h"
