// The screens never reach the main loop: this must not compile.
#include "screens/elementy.h"
#include "program/petla.h"
