#include "front/simple_skip_list.h"
