// The screens never reach the platform's file primitives: this must not compile.
#include "core/zbior.h"
#include "console/plik/plik_platformy.h"
