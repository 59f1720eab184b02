/*
 * Gives a test its own folder and a program whose run can be observed. InstallMarkerProgram puts a
 * copy at a path, the code under test starts it, and WaitForMarker polls for the ".ran" file the
 * copy writes beside itself. The ScratchFolder must live until that wait is over, since its
 * destructor deletes both.
 */
#include "platform/windows/test_programs.h"

#include "platform/windows/own_path.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace hourvane::testing {
namespace {

namespace fs = std::filesystem;

// Built by the target marker_program beside the test program.
constexpr const char *kMarkerProgram = "marker_program.exe";

} // namespace

std::string TestProgramFolder() {
    const std::string path = OwnPath();
    return path.substr(0, path.find_last_of('\\'));
}

ScratchFolder::ScratchFolder() {
    // There is a current test only while one runs, so the object must be created inside a test or
    // its fixture.
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Names of parameterised tests contain slashes, which would nest folders: A/B.C/0 becomes
    // A.B.C.0.
    std::replace(name.begin(), name.end(), '/', '.');
    root_ = fs::path(TestProgramFolder()) / "scratch" / name;
    // Clears what an interrupted run left behind.
    fs::remove_all(root_);
    fs::create_directories(root_);
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure without throwing, as a destructor must not
    // throw.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string ScratchFolder::path(const std::string &name) const {
    return name.empty() ? root_.string() : (root_ / name).string();
}

void InstallMarkerProgram(const std::string &path) {
    const fs::path target(path);
    fs::create_directories(target.parent_path());
    fs::copy_file(fs::path(TestProgramFolder()) / kMarkerProgram, target,
                  fs::copy_options::overwrite_existing);
}

std::optional<Marker> WaitForMarker(const std::string &path) {
    const std::string marker = path + ".ran";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < giveUp) {
        // Read again until all of it reads: under Wine a marker has been seen
        // to exist a moment before it could be read.
        std::ifstream in(marker, std::ios::binary);
        Marker ran;
        if (std::getline(in, ran.commandLine) && std::getline(in, ran.folder) &&
            in >> ran.showWindow) {
            return ran;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

} // namespace hourvane::testing
