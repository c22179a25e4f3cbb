// SPDX-License-Identifier: MIT
// The icon at the sizes the window system asks for as each window is made
// (16, 32, 64 and 128 pixels on X11), drawn by AppIcon when the program is
// built (graphs/make_icons.cpp writes drawnicons.cpp), so that no window
// paints them as it starts. Any other size is drawn when asked.
#pragma once

#include <cstdint>
#include <span>

namespace nash2x2 {

struct DrawnIcon {
    int side;
    const std::uint32_t* pixels; // side × side premultiplied ARGB words, row by row
};

std::span<const DrawnIcon> DrawnIcons();

} // namespace nash2x2
