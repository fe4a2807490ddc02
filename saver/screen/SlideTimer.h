#pragma once

// Timer1 as the slideshow drives it. The saver window puts its real timer
// behind this; tests record what the slideshow asks of it.
class SlideTimer {
public:
    virtual ~SlideTimer() = default;
    virtual void stop() = 0;
    virtual void start() = 0;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
};
