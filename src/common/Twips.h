// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QRect>

// Twips, the unit of every size and position in the windows: 15 twips a pixel.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}
inline constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}
// A place given in twips, in pixels.
inline constexpr QRect twips(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}
