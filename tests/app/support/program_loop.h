#pragma once

#include <chrono>
#include <functional>

namespace hourvane::testing {

// The code the loop ends with when the program goes on after the action.
inline constexpr int kProgramGoesOn = 1;

// Runs the program's own event loop, which QCoreApplication::quit() ends,
// does `action` as it starts and returns the loop's exit code: 0 when the
// action ended the program, kProgramGoesOn when it did not. A window that
// ends the program asks for it before its close returns, so a loop the
// action did not ask to end stops at once; `guard` bounds a loop whose end
// was asked and then refused.
int RunProgramLoop(const std::function<void()> &action,
                   std::chrono::milliseconds guard = std::chrono::seconds(10));

} // namespace hourvane::testing
