#include "front/front_dumps.h"
