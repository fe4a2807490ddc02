#pragma once

#include "saver/app/ProcessState.h"
#include "toolkit/win32/Form.h"

// The setup dialog: a fixed dialog frame of 438 x 370 client pixels, centred.
class TSetup : public win::Form {
public:
    explicit TSetup(ProcessState& process) : process_(process) {}

protected:
    CreateParams createParams() const override;

private:
    ProcessState& process_;
};
