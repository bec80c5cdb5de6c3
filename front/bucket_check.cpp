#include "front/bucket_check.h"
