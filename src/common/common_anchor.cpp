#include "common/Context.h"
