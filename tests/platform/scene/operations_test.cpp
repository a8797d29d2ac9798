/*
 * Checks calling component methods by name with a loosely typed argument. A component publishes a
 * table from names to methods or lambdas; runOperation() looks the name up, converts the argument
 * to the parameter's type and reports whether the call ran. Receiver notes what arrived, so the
 * tests can compare the list of calls and the warnings logged for refused arguments and unknown
 * names. Derived shows how a table builds on that of its base.
 */
#include "platform/scene/node.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using ::testing::EndsWith;
using ::testing::StartsWith;

namespace {

// Records every call with the typed argument it received.
class Receiver : public ComponentOf<Receiver> {
public:
    std::vector<std::string> calls;

    void Plain() { calls.push_back("Plain"); }
    void Flag(bool on) { calls.push_back(on ? "Flag:true" : "Flag:false"); }
    void Whole(int n) { calls.push_back("Whole:" + std::to_string(n)); }
    // std::to_string prints six decimals, hence "0.250000" in the expected calls.
    void Number(float x) { calls.push_back("Number:" + std::to_string(x)); }
    void Text(const std::string& text) { calls.push_back("Text:" + text); }
    int Answer() const { return 42; }

    const OperationTable& operations() const override {
        // Built once and shared by all instances, so entries get the component as a parameter and
        // must not capture one.
        static const auto table = OperationTable::of<Receiver>(
            {{"Plain", &Receiver::Plain},
             {"Flag", &Receiver::Flag},
             {"Whole", &Receiver::Whole},
             {"Number", &Receiver::Number},
             {"Text", &Receiver::Text},
             {"Answer", &Receiver::Answer},
             {"Maybe", [](Receiver& r, std::optional<int> n) {
                  // The optional parameter makes a missing argument valid, where a plain int
                  // refuses it.
                  r.calls.push_back(n ? "Maybe:" + std::to_string(*n) : "Maybe:none");
              }}});
        return table;
    }
};

// Adds one operation and overrides one of its base's.
class Derived : public ComponentOf<Derived, Receiver> {
public:
    void Extra() { calls.push_back("Extra"); }
    const OperationTable& operations() const override {
        // Starts from the base's table; an entry with a name already there, such as Plain, takes
        // the place of the base's.
        static const auto table = OperationTable::of<Derived>(
            Receiver::operations(),
            {{"Extra", &Derived::Extra}, {"Plain", [](Derived& d) { d.calls.push_back("Own"); }}});
        return table;
    }
};

class OperationsTest : public testsupport::EngineTest {
protected:
    // Initialised after the EngineTest base is constructed, so root() is ready by then.
    Receiver& receiver = root().createChild("target").addComponent<Receiver>();
};

struct ArgumentCase {
    const char* operation;
    OperationArgument argument;
    const char* expectedCall; // nullptr: refused with a warning
};

TEST_F(OperationsTest, ArgumentsBecomeTheTypedParameterOrAreRefused) {
    // Conversions that lose nothing pass, such as 2 to 2.0; 7.5 is refused for an int rather than
    // cut to 7, and neither 1 as a bool nor "2" as a number is accepted. A missing argument means
    // false for a bool, but is refused for int and string.
    const std::vector<ArgumentCase> cases = {
        {"Plain", {}, "Plain"},
        {"Plain", 3, "Plain"}, // an argument an operation does not take is ignored
        {"Flag", true, "Flag:true"},
        {"Flag", {}, "Flag:false"},
        {"Flag", 1, nullptr},
        {"Whole", 7, "Whole:7"},
        {"Whole", 7.5f, nullptr},
        {"Whole", {}, nullptr},
        {"Number", 0.25f, "Number:0.250000"},
        {"Number", 2, "Number:2.000000"},
        {"Number", std::string("2"), nullptr},
        {"Text", std::string("hi"), "Text:hi"},
        {"Text", {}, nullptr},
        {"Maybe", {}, "Maybe:none"},
        {"Maybe", 4, "Maybe:4"},
        {"Maybe", true, nullptr},
    };
    for (const ArgumentCase& c : cases) {
        // One receiver and one log serve all cases, so both are emptied to keep the counts below
        // about this case alone.
        receiver.calls.clear();
        log.clear();
        const bool ran = receiver.runOperation(c.operation, c.argument);
        // The loop variable is a reference into the vector, so the pointer difference gives the
        // index of the case; a copy would break this.
        SCOPED_TRACE(std::string(c.operation) + " case " + std::to_string(&c - cases.data()));
        if (c.expectedCall) {
            EXPECT_TRUE(ran);
            ASSERT_EQ(receiver.calls.size(), 1u);
            EXPECT_EQ(receiver.calls[0], c.expectedCall);
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_FALSE(ran);
            // A refused argument must stop the call altogether, not run the method with a default
            // value.
            EXPECT_TRUE(receiver.calls.empty());
            EXPECT_EQ(log.count("cannot take"), 1);
        }
    }
}

TEST_F(OperationsTest, AnUnknownNameLogsOneWarningNamingComponentNodeAndOperation) {
    EXPECT_FALSE(receiver.runOperation("Missing", {}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    const std::string& text = log.lines()[0].text;
    EXPECT_THAT(text, StartsWith("Operation \"Missing\" does not exist on "));
    // Start and end are matched separately, which leaves room for a qualifier before the
    // component's name.
    EXPECT_THAT(text, EndsWith("Receiver (node \"target\")"));
}

TEST_F(OperationsTest, ReturnValuesAreDropped) {
    // True says that the operation ran; the 42 that Answer returns is not passed on.
    EXPECT_TRUE(receiver.runOperation("Answer", {}));
}

TEST_F(OperationsTest, ADerivedTableKeepsItsBasesOperationsAndOverridesByName) {
    Derived& derived = root().createChild("derived").addComponent<Derived>();
    EXPECT_TRUE(derived.runOperation("Extra", {}));
    EXPECT_TRUE(derived.runOperation("Plain", {}));
    EXPECT_TRUE(derived.runOperation("Whole", 2));
    // "Own" without "Plain" shows that the override replaces the base's entry instead of running
    // beside it, while Whole still reaches the inherited method.
    EXPECT_EQ(derived.calls, (std::vector<std::string>{"Extra", "Own", "Whole:2"}));
    EXPECT_FALSE(derived.runOperation("Nope", {}));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Derived (node \"derived\")"));
}

TEST_F(OperationsTest, AComponentWithoutATableWarnsForEveryName) {
    // Does not override operations(), so the lookup falls to the inherited default and must end in
    // the usual warning.
    struct Bare : ComponentOf<Bare> {};
    Bare& bare = root().createChild("bare").addComponent<Bare>();
    EXPECT_FALSE(bare.runOperation("Anything", {}));
    EXPECT_EQ(log.count("\"Anything\" does not exist"), 1);
}

} // namespace
