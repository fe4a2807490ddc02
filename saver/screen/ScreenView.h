#pragma once

// Where a monitor's screen picture is seen: the saver window puts an image
// control behind this; tests record what is presented.
class ScreenView {
public:
    virtual ~ScreenView() = default;
    // Puts what changed in the screen picture since the last call where it
    // is seen.
    virtual void present() = 0;
};
