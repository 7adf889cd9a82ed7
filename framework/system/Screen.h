#pragma once
// The display the window is on: its resolution and dots per inch.

namespace fw {

class Screen {
public:
    // The display's resolution in pixels; 0 x 0 when no display is known.
    static void resolution(double& width, double& height);
    // Dots per inch of the display (72 when unknown).
    static double dpi();
};

} // namespace fw
