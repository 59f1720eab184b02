#pragma once

#include <QRect>

namespace hourvane {

// Places and sizes of the windows are laid out in twips, 1/1440 inch. At 96
// dots per inch that is 15 twips to a pixel; Qt's device-independent pixels
// then scale the whole layout on high-dpi screens. This is the one place where
// twips become pixels.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    // Nearest pixel, halves away from zero.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A control's place in its container: left, top; width x height, in twips.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr QRect ToPixels(const Place &place) {
    return {TwipsToPixels(place.left), TwipsToPixels(place.top), TwipsToPixels(place.width),
            TwipsToPixels(place.height)};
}

} // namespace hourvane
