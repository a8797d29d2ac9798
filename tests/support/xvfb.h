#pragma once

#include <string>

namespace testsupport {

// Runs the current test again in a process of its own under a virtual X display and reports its
// outcome as this test's; skips when xvfb-run is not installed or the rerun skipped. The rerun's
// output goes to a file in the folder named after the test.
void rerunUnderXvfb(const std::string& folder);

} // namespace testsupport
