#pragma once

#include <string>
#include <vector>

namespace e2e {

// The answer a grown-up types to a gate's question, "( 7 + 5 ) - 3 = " and its kin.
int solveGate(const std::string& question);

// The script with each line that reads "gate" replaced by typing the answer to the question
// shown then, and submitting it. The questions of a seeded run are read from runs of the
// script up to each gate, with the same arguments (so the same seed and, when given, a data
// folder that those runs must leave as they found it).
std::string throughGates(const std::string& script, const std::vector<std::string>& arguments);

} // namespace e2e
