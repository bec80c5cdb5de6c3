#include "front/lower_chain.h"
