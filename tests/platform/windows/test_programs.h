#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace hourvane::testing {

// The folder that holds this test program, as a Windows path.
std::string TestProgramFolder();

// A folder of the running test's own below the test program's folder,
// created empty and removed again with the object. Its path has no blanks.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    // The Windows path of name inside the folder ("" for the folder itself).
    std::string path(const std::string &name = "") const;

private:
    std::filesystem::path root_;
};

// Puts a copy of the marker program (marker_program.cpp) at path, creating
// the folders above it.
void InstallMarkerProgram(const std::string &path);

// What a copy of the marker program wrote when it ran.
struct Marker {
    std::string commandLine;
    std::string folder;  // the current folder it was started in
    int showWindow = -1; // how its window was to show (SW_SHOWNORMAL is 1); -1: not said
};

// Waits for the marker of the copy at path. A program that was started runs
// on its own, so its marker appears some time later; nothing when it has not
// appeared after a minute, which only a program that never ran takes.
std::optional<Marker> WaitForMarker(const std::string &path);

} // namespace hourvane::testing
