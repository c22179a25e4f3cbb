// SPDX-License-Identifier: MIT
#include "window/checkpanel.h"
