// The saver built from a maker's own folder of photographs (as
// -DQV_PHOTOGRAPHS builds it) shows those photographs: twenty parts of the
// alternates, in the kinds of file a maker brings, imported when this tree
// was built.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/win/support/ExpectedPictures.h"
#include "tests/win/support/SaverRun.h"
#include "tests/win/support/ScratchFolder.h"
#include "tests/win/support/ScreenPixels.h"
#include "tests/win/support/TempFolder.h"
#include "tests/win/support/Input.h"
#include "toolkit/graphics/JpegDecoder.h"

using namespace bench;

namespace {

constexpr char kOwnSaver[] = "qv_own_photographs.scr";

gfx::Bitmap ownPhotograph(int number) {
    return gfx::decodeJpeg(
        readFile(std::string("Z:") + QV_OWN_PHOTOGRAPHS_MEDIA + "/saver/resources/IMAGE" + std::to_string(number) + ".jpg"));
}

std::string onlyPicture(int number) {
    std::string marks(20, '0');
    marks[number - 1] = '1';
    return marks;
}

TEST(OwnPhotographs, TheSaverShowsThePhotographsOfItsFolder) {
    const int w = screenWidth(), h = screenHeight();
    for (int number : {1, 12, 20}) {
        SCOPED_TRACE(number);
        const gfx::Bitmap own = ownPhotograph(number);
        ASSERT_FALSE(own == committedPhotograph(number)) << "the product's own photograph";
        SaverRun run("own-photographs", {{"StretchImagesToFit", StoredValue::dword(1)},
                                          {"WaitBetweenFrames", StoredValue::dword(30)},
                                          {"ShowPictures", StoredValue::text(onlyPicture(number))}},
                     {"/s"}, kSaverClass, kOwnSaver);
        ASSERT_NE(run.window(), nullptr);
        EXPECT_TRUE(screenComesToShow(preparedScreen(own, Placement::Stretch, w, h, true),
                                      "own-photograph-" + std::to_string(number)));
        pressKey(VK_SPACE);
        EXPECT_TRUE(run.ended());
    }
}

}  // namespace
