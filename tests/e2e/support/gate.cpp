/*
 * Replaces each "gate" line of a script with the keystrokes that answer the question on screen.
 * The question is known only once the game shows it, so the script up to that point is played in a
 * run of its own and the question read from its dump. The answer fits only if replaying the same
 * steps brings up the same question.
 */
#include "e2e/support/gate.h"

#include "e2e/support/game_run.h"

#include <sstream>

namespace e2e {

// "(7 - 2) * 3" gives 5 for the bracket, then 15.
int solveGate(const std::string& question) {
    std::istringstream in(question);
    std::string open, inner, close, outer;
    int b = 0, c = 0, d = 0;
    in >> open;
    if (open.size() > 1) { // "(7" when the bracket has no space after it
        b = std::stoi(open.substr(1));
    } else {
        in >> b;
    }
    in >> inner >> c >> close >> outer >> d;
    const int bracket = inner == "+" ? b + c : b - c;
    return outer == "+" ? bracket + d : outer == "-" ? bracket - d : bracket * d;
}

namespace {

std::string questionShown(const std::optional<nlohmann::json>& tree) {
    if (tree) {
        for (const auto& node : *tree) {
            if (node["path"].get<std::string>().ends_with("ParentalControl/Panel/ProblemText")) {
                return node.value("text", "");
            }
        }
    }
    return "";
}

} // namespace

std::string throughGates(const std::string& script, const std::vector<std::string>& arguments) {
    std::istringstream lines(script);
    std::string done;
    std::string line;
    while (std::getline(lines, line)) {
        if (line != "gate") {
            done += line + "\n";
            continue;
        }
        // `done` already holds the answers to earlier gates, so this run gets past them.
        const GameRun upToHere(done + "dump gate.json\n", arguments);
        const std::string question = questionShown(upToHere.json("gate.json"));
        const std::string answer =
            question.empty() ? "no gate" : std::to_string(solveGate(question));
        done += "type \"" + answer + "\"\nkey enter\nwait 0.3\n";
    }
    return done;
}

} // namespace e2e
