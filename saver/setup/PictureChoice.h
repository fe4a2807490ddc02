#pragma once

#include <string>

// The Pictures page shows two of the twenty photographs at a time: the left
// one is always odd.
inline constexpr int kFirstLeftPicture = 1;
inline constexpr int kLastLeftPicture = 19;

int nextLeftPicture(int leftPicture);
int previousLeftPicture(int leftPicture);

// Character n of ShowPictures is "1" when photograph n is shown; a position
// beyond the end counts as not shown.
bool pictureShown(const std::string& showPictures, int number);

// ShowPictures with photograph n shown or not. A shorter text is first
// padded with "0" up to n, so the mark lands on that photograph.
std::string withPictureShown(const std::string& showPictures, int number, bool shown);

// "Picture <n>", the caption of a photograph's box.
std::string pictureCaption(int number);

// What the page shows for the pair that starts at leftPicture.
struct PicturePair {
    int left = 0;
    int right = 0;
    std::string leftCaption;
    std::string rightCaption;
    bool leftChecked = false;
    bool rightChecked = false;
    bool previousEnabled = false;
    bool nextEnabled = false;
};
PicturePair picturePair(int leftPicture, const std::string& showPictures);

// "This screensaver contains 20 pictures."
std::string picturesContainedText();
