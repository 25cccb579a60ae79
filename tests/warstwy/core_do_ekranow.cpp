// core/ never reaches the screens: this must not compile.
#include "screens/ekrany.h"
