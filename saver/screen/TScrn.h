#pragma once

#include "saver/app/ProcessState.h"
#include "saver/screen/BackgroundMusic.h"
#include "saver/screen/DesktopMonitors.h"
#include "saver/screen/ExitRules.h"
#include "saver/screen/MonitorLayout.h"
#include "saver/screen/MonitorShows.h"
#include "saver/screen/SaverContainment.h"
#include "saver/screen/SaverPorts.h"
#include "saver/transitions/JpegPictureDecoder.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/Timer.h"

// The saver window: black, borderless, topmost, covering every monitor. It
// runs a slideshow on each monitor it may (see saverLayout), all on the
// timers it owns, and ends on input anywhere; its music plays on a thread of
// its own, which the window only hands requests to. When the desktop changes
// (a new resolution, a monitor docked or gone) it covers the new one at once
// and lays its slideshows out again by the same rules.
class TScrn : public win::Form {
public:
    explicit TScrn(ProcessState& process);

protected:
    CreateParams createParams() const override;
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void firstActivation();
    bool loadFlagStrip();
    // The layout of the desktop as it is now.
    SaverLayout currentLayout() const;
    // Covers the layout's desktop and gives each of its monitors a fresh
    // slideshow; with resume, each goes on after the picture it had on.
    void layOut(const SaverLayout& layout, bool resume);
    void displayChanged();
    void FormKeyDown(WPARAM key);
    void FormMouseMove(int x, int y);
    void exitRequest();
    void prepareAheadIfDue();

    ProcessState& process_;
    JpegPictureDecoder decoder_;

    win::Timer Timer1;
    win::Timer flagTimer;
    // Hands out the slices of the next picture's preparation during a pause.
    win::Timer prepareTimer;

    SlideTimerPort slideTimer_;
    MonitorShows shows_;
    SaverLayout layout_;
    // Wine tells no program of a monitor that comes or goes: the flag timer
    // watches for it.
    DesktopOutline outline_;
    // The settings the slideshows start from, before any monitor's own
    // adjustment: a display change lays them out again from these.
    Settings showSettings_;
    gfx::Bitmap flagStrip_;
    BackgroundMusic music_;
    ExitRules exitRules_;
    bool firstActivation_ = false;
    SaverContainment containment_{*this, process_, [this] { music_.stopAfterFailure(); }};
};
