// The bench's URL recorder, as the tests of the programs that open web pages use it.
#include <gtest/gtest.h>
#include <windows.h>
// Needs windows.h first.
#include <shellapi.h>

#include "tests/win/support/UrlRecorder.h"

using namespace bench;

namespace {

TEST(UrlRecorder, CatchesEachUrlTheShellOpensIntactAndPutsTheFormerHandlerBack) {
    const RegistryProbe handler("http\\shell\\open\\command", HKEY_CLASSES_ROOT);
    const auto before = handler.read("");
    const std::string urls[] = {
        "http://www.example.com/cgi-bin/sub.pl?email=a%20b@c.d&list=svlist&saver=1",
        "http://www.example.com/",
    };
    {
        UrlRecorder recorder;
        EXPECT_TRUE(recorder.urls().empty());
        for (std::size_t i = 0; i < std::size(urls); ++i) {
            ShellExecuteA(nullptr, "open", urls[i].c_str(), nullptr, nullptr, SW_SHOW);
            // One at a time, so the order of the record is the order of the calls.
            EXPECT_EQ(recorder.waitForUrls(i + 1).size(), i + 1);
        }
        EXPECT_EQ(recorder.urls(), std::vector<std::string>(std::begin(urls), std::end(urls)));
    }
    const auto after = handler.read("");
    ASSERT_EQ(after.has_value(), before.has_value());
    if (before) {
        EXPECT_EQ(after->type, before->type);
        EXPECT_EQ(after->asText(), before->asText());
    }
}

}  // namespace
