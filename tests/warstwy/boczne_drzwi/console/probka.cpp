// The side door tried: a header beside this file, included without its folder.
#include "naglowek.h"
