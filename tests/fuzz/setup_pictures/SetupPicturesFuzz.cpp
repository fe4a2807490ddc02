// The Pictures page over any stored ShowPictures text, driven as the dialog
// drives it: the first pair shown on activation, then the user's clicks on
// the two boxes and on the enabled page buttons.
//
// Input: the stored text (a length byte, 255 followed by two more bytes,
// little-endian, then the bytes), then one byte per event, taken modulo 5:
// next pair, previous pair, click the left box, click the right box,
// activation.
//
// Checked: the left photograph is always odd, 1 to 19; each box shows the
// caption and the mark of its photograph, and its click changes that
// photograph's character only (padding a short text with "0"); the page
// buttons are enabled exactly where a page lies beyond; and the slideshow
// shows exactly the photographs whose boxes the page checks.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "saver/screen/Slideshow.h"
#include "saver/settings/MediaFiles.h"
#include "saver/setup/PictureChoice.h"
#include "saver/setup/SetupTexts.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

struct Box {
    std::string caption;
    bool checked = true;  // as the page is made
};

// The page's state, changed in the order its handlers change it.
struct Page {
    int leftPicture = kFirstLeftPicture;
    Box left, right;
    bool previousEnabled = false;
    bool nextEnabled = true;

    void showPicturePair(const std::string& showPictures) {
        const PicturePair pair = picturePair(leftPicture, showPictures);
        require(pair.left == leftPicture && pair.right == leftPicture + 1);
        left = {pair.leftCaption, pair.leftChecked};
        right = {pair.rightCaption, pair.rightChecked};
        previousEnabled = pair.previousEnabled;
        nextEnabled = pair.nextEnabled;
    }
};

// A click toggles the box, then its mouse-up handler stores the new mark.
void clickBox(Box& box, int number, std::string& showPictures) {
    const std::string before = showPictures;
    box.checked = !box.checked;
    showPictures = withPictureShown(showPictures, number, box.checked);

    require(showPictures.size() == std::max(before.size(), static_cast<std::size_t>(number)));
    for (std::size_t i = 0; i < showPictures.size(); ++i) {
        if (static_cast<int>(i) == number - 1) continue;
        require(showPictures[i] == (i < before.size() ? before[i] : '0'));
    }
}

void checkPage(const Page& page, const std::string& showPictures) {
    const int left = page.leftPicture;
    require(left % 2 == 1 && left >= kFirstLeftPicture && left <= kLastLeftPicture);
    require(page.left.caption == SetupText::PicturePrefix + std::to_string(left));
    require(page.right.caption == SetupText::PicturePrefix + std::to_string(left + 1));
    require(page.left.checked == pictureShown(showPictures, left));
    require(page.right.checked == pictureShown(showPictures, left + 1));
    require(page.previousEnabled == (left > kFirstLeftPicture));
    require(page.nextEnabled == (left < kLastLeftPicture));
}

// The slideshow's choice agrees with the page's marks: starting just before
// photograph n it goes on to n exactly when the page shows n checked. With
// nothing checked it falls back to the first, which is not the page's to say.
void checkSlideshowAgrees(const std::string& showPictures) {
    bool anyShown = false;
    for (int n = 1; n <= kPhotographCount; ++n)
        anyShown = anyShown || pictureShown(showPictures, n);
    if (!anyShown) return;
    for (int n = 1; n <= kPhotographCount; ++n)
        require((nextPicture(showPictures, n - 1) == n) == pictureShown(showPictures, n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    std::string showPictures = in.text();
    const std::size_t storedLength = showPictures.size();
    Page page;
    page.showPicturePair(showPictures);
    checkPage(page, showPictures);
    checkSlideshowAgrees(showPictures);

    while (!in.empty()) {
        switch (in.byte() % 5) {
            case 0:
                if (!page.nextEnabled) continue;
                page.leftPicture = nextLeftPicture(page.leftPicture);
                page.showPicturePair(showPictures);
                break;
            case 1:
                if (!page.previousEnabled) continue;
                page.leftPicture = previousLeftPicture(page.leftPicture);
                page.showPicturePair(showPictures);
                break;
            case 2: clickBox(page.left, page.leftPicture, showPictures); break;
            case 3: clickBox(page.right, page.leftPicture + 1, showPictures); break;
            default:
                page.leftPicture = kFirstLeftPicture;
                page.showPicturePair(showPictures);
                break;
        }
        checkPage(page, showPictures);
        require(showPictures.size() <= std::max<std::size_t>(storedLength, kPhotographCount));
        checkSlideshowAgrees(showPictures);
    }
    return 0;
}
