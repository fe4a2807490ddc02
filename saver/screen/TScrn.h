#pragma once

#include "saver/app/ProcessState.h"
#include "toolkit/win32/Form.h"

// The saver window: black, borderless, topmost, covering the screen.
class TScrn : public win::Form {
public:
    explicit TScrn(ProcessState& process) : process_(process) {}

protected:
    CreateParams createParams() const override;
    void FormActivate() override;
    void FormClose() override;
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    ProcessState& process_;
    bool activated_ = false;
};
