#include "tests/wspolne.h"
