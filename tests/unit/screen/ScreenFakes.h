#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "saver/screen/FolderListing.h"
#include "saver/screen/MediaDevice.h"
#include "saver/screen/SlideTimer.h"

class FakeSlideTimer : public SlideTimer {
public:
    bool running = true;  // Timer1 runs from the window's creation
    int milliseconds = 250;
    std::vector<int> intervals;  // every interval set, in order

    void stop() override { running = false; }
    void start() override { running = true; }
    void setInterval(int value) override {
        milliseconds = value;
        intervals.push_back(value);
    }
    int interval() const override { return milliseconds; }
};

// Records every call as text ("open C:\x.mid", "play", "stop", "close") and
// keeps the mode an MCI device would report. Closing or stopping a playing
// song aborts it, which leaves a notification to deliver, as MCI posts one.
class FakeMediaDevice : public MediaDevice {
public:
    std::vector<std::string> calls;
    std::set<std::string> unopenable;
    bool failStop = false;
    bool failClose = false;
    Mode current = Mode::NotReady;
    bool notificationPending = false;

    void open(const std::string& path) override {
        calls.push_back("open " + path);
        closeDevice();
        if (unopenable.count(path)) throw std::runtime_error("cannot open " + path);
        current = Mode::Open;
    }
    void play() override {
        calls.push_back("play");
        if (current == Mode::NotReady) throw std::runtime_error("no device open");
        current = Mode::Playing;
    }
    void stop() override {
        calls.push_back("stop");
        if (failStop) throw std::runtime_error("stop failed");
        abortSong();
        if (current != Mode::NotReady) current = Mode::Stopped;
    }
    void close() override {
        calls.push_back("close");
        if (failClose) throw std::runtime_error("close failed");
        closeDevice();
    }
    Mode mode() override { return current; }

    std::vector<std::string> opened() const {
        std::vector<std::string> paths;
        for (const std::string& call : calls)
            if (call.rfind("open ", 0) == 0) paths.push_back(call.substr(5));
        return paths;
    }

private:
    void abortSong() {
        if (current == Mode::Playing) notificationPending = true;
    }
    void closeDevice() {
        abortSong();
        current = Mode::NotReady;
    }
};

// Folders and the MIDI files they hold, in listing order; any other folder is missing.
class FakeFolderListing : public FolderListing {
public:
    std::map<std::string, std::vector<std::string>> folders;
    std::vector<std::string> searched;

    std::vector<std::string> midiFiles(const std::string& folder, int maxCount) override {
        searched.push_back(folder);
        const auto found = folders.find(folder);
        if (found == folders.end()) return {};
        std::vector<std::string> names = found->second;
        if (static_cast<int>(names.size()) > maxCount) names.resize(static_cast<std::size_t>(maxCount));
        return names;
    }
};
