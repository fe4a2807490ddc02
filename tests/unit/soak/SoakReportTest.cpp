#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr long kMiB = 1024 * 1024;

// One sample as the sampler writes it, the transitions and seconds before it.
struct Sample {
    long privateBytes = 40 * kMiB;
    long workingSet = 60 * kMiB;
    long handles = 45;
    long gdiObjects = 72;
    std::string userObjects = "30";
    long threads = 1;
    long tempFiles = 25;
};

struct Report {
    int status;
    std::string text;
};

class SoakReport : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("soak_report_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    Report judge(const std::vector<Sample>& samples) {
        std::ofstream record(folder_ / "record.tsv");
        record << "transitions\tseconds\tprivate_bytes\tworking_set\thandles\tgdi_objects\t"
                  "user_objects\tthreads\ttemp_files\n";
        long transitions = 0;
        for (const Sample& s : samples) {
            transitions += 50;
            record << transitions << '\t' << transitions << '\t' << s.privateBytes << '\t'
                   << s.workingSet << '\t' << s.handles << '\t' << s.gdiObjects << '\t'
                   << s.userObjects << '\t' << s.threads << '\t' << s.tempFiles << '\n';
        }
        record.close();
        const std::string command = std::string(QV_SOAK_REPORT) + " " + folder_.string() + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return {-1, "cannot run " + command};
        std::string text;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
    }

    // Ten samples; from the given one on, `change` applies to each a step more.
    template <typename Change>
    static std::vector<Sample> drifting(int from, Change change) {
        std::vector<Sample> samples(10);
        for (int i = from; i < 10; ++i)
            for (int step = from; step <= i; ++step) change(samples[static_cast<std::size_t>(i)]);
        return samples;
    }

private:
    fs::path folder_;
};

TEST_F(SoakReport, ANamedMeasureThatGrowsAfterWarmUpFails) {
    struct Case {
        const char* measure;
        std::vector<Sample> samples;
    };
    const Case cases[] = {
        {"private bytes", drifting(3, [](Sample& s) { s.privateBytes += 700 * 1024; })},
        {"working set", drifting(3, [](Sample& s) { s.workingSet += 800 * 1024; })},
        {"GDI objects", drifting(3, [](Sample& s) { s.gdiObjects += 1; })},
        {"handles", drifting(6, [](Sample& s) { s.handles += 1; })},
        {"threads", drifting(8, [](Sample& s) { s.threads += 3; })},
        {"temp files", drifting(9, [](Sample& s) { s.tempFiles += 1; })},
        {"USER objects", drifting(3, [](Sample& s) { s.userObjects += "1"; })},
    };
    for (const Case& c : cases) {
        const Report report = judge(c.samples);
        EXPECT_EQ(report.status, 1) << c.measure << "\n" << report.text;
        EXPECT_NE(report.text.find(std::string("verdict: GROWTH (") + c.measure + ")"),
                  std::string::npos)
            << report.text;
    }
}

TEST_F(SoakReport, WhatStaysWithinItsBoundIsFlat) {
    struct Case {
        const char* what;
        std::vector<Sample> samples;
    };
    std::vector<Sample> warmingUp(10);
    warmingUp[0].privateBytes -= 20 * kMiB;
    warmingUp[1].gdiObjects -= 10;
    warmingUp[1].tempFiles = 0;
    std::vector<Sample> large(10);
    for (Sample& s : large) s.privateBytes = 400 * kMiB;
    large[9].privateBytes += 7 * kMiB;  // under 2 % of 400 MiB
    std::vector<Sample> transient(10);
    transient[5].handles += 2;
    transient[6].gdiObjects += 2;
    transient[7].privateBytes += 4 * kMiB;
    std::vector<Sample> shrinking = drifting(3, [](Sample& s) { s.workingSet -= kMiB; });
    const Case cases[] = {
        {"steady", std::vector<Sample>(10)},
        {"growth inside the warm-up", warmingUp},
        {"2 % of a large level", large},
        {"a transient object or two and 4 MiB", transient},
        {"shrinking", shrinking},
    };
    for (const Case& c : cases) {
        const Report report = judge(c.samples);
        EXPECT_EQ(report.status, 0) << c.what << "\n" << report.text;
        EXPECT_NE(report.text.find("verdict: flat"), std::string::npos) << report.text;
    }
}

TEST_F(SoakReport, AMeasureThePlatformDoesNotReportIsNamedNotFaked) {
    std::vector<Sample> samples(4);
    for (Sample& s : samples) s.userObjects = "unreported";
    const Report report = judge(samples);
    EXPECT_EQ(report.status, 0) << report.text;
    EXPECT_NE(report.text.find("| not reported by this platform |"), std::string::npos);
    EXPECT_NE(report.text.find("USER objects: not reported by this platform, not judged"),
              std::string::npos)
        << report.text;
}

TEST_F(SoakReport, GivesNoVerdictWithoutTwoSamplesAfterTheWarmUp) {
    const Report report = judge(std::vector<Sample>(3));
    EXPECT_EQ(report.status, 2) << report.text;
    EXPECT_NE(report.text.find("no verdict"), std::string::npos) << report.text;
    EXPECT_EQ(report.text.find("verdict: flat"), std::string::npos) << report.text;
}

TEST_F(SoakReport, ALongRunShowsARowPerThousandTransitions) {
    // 100 samples of 50 transitions: 5,000 transitions.
    const Report report = judge(std::vector<Sample>(100));
    std::size_t rows = 0;
    for (std::size_t at = report.text.find("\n| "); at != std::string::npos;
         at = report.text.find("\n| ", at + 1))
        ++rows;
    // 50, the level (550), 1000, 2000, 3000, 4000 and 5000.
    EXPECT_EQ(rows, 7u) << report.text;
    for (const char* row : {"\n| 50 |", "\n| 550 (level) |", "\n| 1000 |", "\n| 5000 |"})
        EXPECT_NE(report.text.find(row), std::string::npos) << row << "\n" << report.text;
}

}  // namespace
