#include "saver/screen/BackgroundMusic.h"

#include <exception>
#include <utility>

BackgroundMusic::BackgroundMusic(MusicThreadStarter starter, int stopWaitMilliseconds)
    : starter_(std::move(starter)), stopWaitMilliseconds_(stopWaitMilliseconds) {}

BackgroundMusic::~BackgroundMusic() {
    if (thread_) thread_->requestStop();
}

void BackgroundMusic::start(const std::string& musicDir, const std::string& temporaryFolder) {
    if (thread_) return;
    try {
        thread_ = starter_(MusicFolders{musicDir, temporaryFolder});
    } catch (const std::exception&) {
        // The saver runs on without music.
    }
}

void BackgroundMusic::skip() {
    if (thread_) thread_->post(MusicRequest::Skip);
}

void BackgroundMusic::stopForClose() {
    stopAfterFailure();
    thread_.reset();
}

void BackgroundMusic::stopAfterFailure() {
    if (!thread_) return;
    thread_->requestStop();
    thread_->awaitStop(stopWaitMilliseconds_);
}
