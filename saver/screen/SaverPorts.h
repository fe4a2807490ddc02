#pragma once

#include "saver/screen/FolderListing.h"
#include "saver/screen/MediaDevice.h"
#include "saver/screen/ScreenView.h"
#include "saver/screen/SlideTimer.h"
#include "toolkit/win32/FolderSearch.h"
#include "toolkit/win32/ImageControl.h"
#include "toolkit/win32/MediaPlayer.h"
#include "toolkit/win32/Timer.h"

// The saver's logic speaks to the window's components through these.

class SlideTimerPort final : public SlideTimer {
public:
    explicit SlideTimerPort(win::Timer& timer) : timer_(timer) {}
    void stop() override { timer_.setEnabled(false); }
    void start() override { timer_.setEnabled(true); }
    void setInterval(int milliseconds) override { timer_.setInterval(milliseconds); }
    int interval() const override { return timer_.interval(); }

private:
    win::Timer& timer_;
};

// A monitor's screen in an image control of the saver window, placed over
// the monitor's part of the window.
class ImageControlPort final : public ScreenView {
public:
    ImageControlPort(HWND parent, gfx::Bitmap& screen, const gfx::Rect& bounds)
        : image_(parent, screen) {
        image_.setBounds(bounds);
    }
    void present() override { image_.present(); }

private:
    win::ImageControl image_;
};

class MediaPlayerPort final : public MediaDevice {
public:
    explicit MediaPlayerPort(win::MediaPlayer& player) : player_(player) {}
    void open(const std::string& path) override { player_.open(path); }
    void play() override { player_.play(); }
    void stop() override { player_.stop(); }
    void close() override { player_.close(); }
    Mode mode() override;

private:
    win::MediaPlayer& player_;
};

class MidiFolderListing final : public FolderListing {
public:
    std::vector<std::string> midiFiles(const std::string& folder, int maxCount) override;
};
