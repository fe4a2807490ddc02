#pragma once

#include <memory>

#include "saver/app/ProcessState.h"
#include "saver/screen/ExitRules.h"
#include "saver/screen/FlagAnimation.h"
#include "saver/screen/MonitorCovers.h"
#include "saver/screen/Music.h"
#include "saver/screen/SaverContainment.h"
#include "saver/screen/SaverPorts.h"
#include "saver/screen/Slideshow.h"
#include "saver/transitions/JpegPictureDecoder.h"
#include "saver/transitions/TransitionEngine.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/ImageControl.h"
#include "toolkit/win32/MediaPlayer.h"
#include "toolkit/win32/Timer.h"

// The saver window: black, borderless, topmost, covering the screen. It owns
// the pictures, the two timers and the media player, and ends on input.
class TScrn : public win::Form {
public:
    explicit TScrn(ProcessState& process);
    ~TScrn() override;

protected:
    CreateParams createParams() const override;
    void FormCreate() override;
    void FormActivate() override;
    void FormClose() override;
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void firstActivation();
    bool loadFlagStrip();
    void FormKeyDown(WPARAM key);
    void FormMouseMove(int x, int y);
    void exitRequest();
    void present();
    void prepareAheadIfDue();

    ProcessState& process_;
    SaverPictures pictures_;
    JpegPictureDecoder decoder_;
    TransitionEngine engine_;

    // Shows pictures_.screen; made with the window it lives in.
    std::unique_ptr<win::ImageControl> Image1;
    win::Timer Timer1;
    win::Timer flagTimer;
    // Hands out the slices of the next picture's preparation during a pause.
    win::Timer prepareTimer;
    win::MediaPlayer musicPlayer;

    SlideTimerPort slideTimer_;
    MediaPlayerPort musicDevice_;
    MidiFolderListing musicFolders_;
    std::unique_ptr<Slideshow> slideshow_;
    FlagAnimation flag_;
    Music music_;
    ExitRules exitRules_;
    MonitorCovers monitorCovers_;
    bool firstActivation_ = false;
    SaverContainment containment_{*this, process_};
};
