// core/ never reaches the screens: this must not compile.
#include "core/stan.h"
#include "screens/ekrany.h"
