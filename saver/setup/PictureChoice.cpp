#include "saver/setup/PictureChoice.h"

#include <algorithm>

#include "saver/settings/MediaFiles.h"
#include "saver/setup/SetupTexts.h"

int nextLeftPicture(int leftPicture) { return std::min(leftPicture + 2, kLastLeftPicture); }

int previousLeftPicture(int leftPicture) { return std::max(leftPicture - 2, kFirstLeftPicture); }

bool pictureShown(const std::string& showPictures, int number) {
    return number >= 1 && number <= static_cast<int>(showPictures.size()) &&
           showPictures[number - 1] == '1';
}

std::string withPictureShown(const std::string& showPictures, int number, bool shown) {
    if (number < 1) return showPictures;
    std::string result = showPictures;
    if (static_cast<int>(result.size()) < number) result.resize(number, '0');
    result[number - 1] = shown ? '1' : '0';
    return result;
}

std::string pictureCaption(int number) { return SetupText::PicturePrefix + std::to_string(number); }

PicturePair picturePair(int leftPicture, const std::string& showPictures) {
    PicturePair pair;
    pair.left = leftPicture;
    pair.right = leftPicture + 1;
    pair.leftCaption = pictureCaption(pair.left);
    pair.rightCaption = pictureCaption(pair.right);
    pair.leftChecked = pictureShown(showPictures, pair.left);
    pair.rightChecked = pictureShown(showPictures, pair.right);
    pair.previousEnabled = leftPicture != kFirstLeftPicture;
    pair.nextEnabled = leftPicture != kLastLeftPicture;
    return pair;
}

std::string picturesContainedText() {
    return SetupText::ContainsPrefix + std::to_string(kPhotographCount) + SetupText::ContainsSuffix;
}
