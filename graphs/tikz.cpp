// SPDX-License-Identifier: MIT
#include "graphs/tikz.h"
