/*
 * Supplies the cases for two thread windows, Form21 and Form18, where a click that computes is
 * followed by one that has to stop with a message. A builder for each button fixes the window,
 * tab, good inputs and button, so a case names only the boxes typed over the good click and the
 * message expected. The single faults and the lists from impossibleSizes are joined into one
 * table, while pitches that leave no core stand in a second. Both tables feed the KeptResults
 * suite.
 */
#include "stale_results.h"

namespace varnuk::test {
namespace {

constexpr int External = 0;
constexpr int Internal = 1;
// Form18's tab has the same index as the external tab of Form21; the window name in each case
// tells the two apart.
constexpr int Formula = 0;

constexpr char DiameterMessage[] = "请输入公称直径";
// Asks for the pitch, yet the cases expect it for the threads-per-inch boxes, from which the pitch
// follows as 1 / n.
constexpr char PitchMessage[] = "请输入螺距";
// Expected for a wire that is no number and for each converter fault, where no diameter or pitch
// box is to blame.
constexpr char InputMessage[] = "请输入参数";

// 1-5 ACME 2G with the 2.595 wire, which stands on the flanks: M is written with the limits.
const std::vector<Input> ExternalThread = {
    {"txtmd", "1"}, {"txtw4", "5"}, {"txtd01", "2.595"}, {"Op1", "on"}};
// 1-1/2-4 2G internal with the 3.287 wire: the plug gauges, their M values and wear limits.
const std::vector<Input> InternalThread = {{"txtw100", "1"}, {"txtw200", "1"},    {"txtw300", "2"},
                                           {"txtw400", "4"}, {"txtd02", "3.287"}, {"Op10", "on"}};
// 1-1/4 in the fraction converter of the external tab.
const std::vector<Input> Fraction = {{"Text1000", "1"}, {"text3000", "1"}, {"text4000", "4"}};
// 1-5 Stub ACME with the 2.886 wire, which measures the thread and its GO plug.
const std::vector<Input> StubThread = {{"txtmd", "1"}, {"txts4", "5"}, {"txtd01", "2.886"}};

KeptCase external(const char* title, std::vector<Input> bad, const char* message) {
    return {title, "Form21", External, ExternalThread, std::move(bad), "Command101", message};
}
// The diameter is spread over whole, numerator and denominator, 1 + 1/2 = 1.5, so a case that
// wants a plain whole size must also empty txtw200 and txtw300.
KeptCase internal(const char* title, std::vector<Input> bad, const char* message) {
    return {title, "Form21", Internal, InternalThread, std::move(bad), "Command10", message};
}
// Shares window and tab with the external cases; only the button and the boxes differ.
KeptCase fraction(const char* title, std::vector<Input> bad, const char* message) {
    return {title, "Form21", External, Fraction, std::move(bad), "Command1000", message};
}
KeptCase stub(const char* title, std::vector<Input> bad, const char* message) {
    return {title, "Form18", Formula, StubThread, std::move(bad), "Command5", message};
}

// Built during static initialization, in order of definition within the file, so the input vectors
// used by the builders must stay above it. The inner braces hold the cases with one fault each;
// the calls after them add the plain size checks, each box paired with the message it must raise.
const std::vector<KeptCase> Cases = joined({
    {
        external("external: no diameter", {{"txtmd", ""}}, DiameterMessage),
        external("external: a negative diameter", {{"txtmd", "-1"}}, DiameterMessage),
        external("external: no threads per inch", {{"txtw4", ""}}, PitchMessage),
        external("external: 0 threads per inch", {{"txtw4", "0"}}, PitchMessage),
        external("external: negative threads per inch", {{"txtw4", "-5"}}, PitchMessage),
        external("external: threads per inch beyond any count", {{"txtw4", "1e9"}}, PitchMessage),
        external("external: a wire that is no number", {{"txtd01", "abc"}}, InputMessage),

        internal("internal: a numerator over an empty denominator", {{"txtw300", ""}}, DiameterMessage),
        internal("internal: a numerator over a zero denominator", {{"txtw300", "0"}}, DiameterMessage),
        internal("internal: a whole that is no number", {{"txtw100", "1 1/2"}}, DiameterMessage),
        internal("internal: a negative diameter", {{"txtw100", "-2"}}, DiameterMessage),
        internal("internal: a whole and a fraction below 0",
                 {{"txtw100", "-2"}, {"txtw200", "1"}, {"txtw300", "2"}}, DiameterMessage),
        internal("internal: no threads per inch", {{"txtw400", ""}}, PitchMessage),
        internal("internal: 0 threads per inch", {{"txtw400", "0"}}, PitchMessage),
        internal("internal: negative threads per inch", {{"txtw400", "-4"}}, PitchMessage),
        internal("internal: a wire that is no number", {{"txtd02", "abc"}}, InputMessage),

        fraction("converter: an empty numerator", {{"text3000", ""}}, InputMessage),
        fraction("converter: a numerator over a zero denominator", {{"text4000", "0"}}, InputMessage),

        stub("Stub ACME: no diameter", {{"txtmd", ""}}, DiameterMessage),
        stub("Stub ACME: a negative diameter", {{"txtmd", "-1"}}, DiameterMessage),
        stub("Stub ACME: no threads per inch", {{"txts4", ""}}, PitchMessage),
        stub("Stub ACME: 0 threads per inch", {{"txts4", "0"}}, PitchMessage),
        stub("Stub ACME: negative threads per inch", {{"txts4", "-5"}}, PitchMessage),
        stub("Stub ACME: a wire that is no number", {{"txtd01", "abc"}}, InputMessage),
    },
    // 4-4, then 0 and -5 in each size box. The fraction converter converts any number: no size.
    impossibleSizes("external", "Form21", External, "Command101", {"txtmd", "txtw4"},
                    {{"txtmd", DiameterMessage}, {"txtw4", PitchMessage}}, "4"),
    impossibleSizes("internal", "Form21", Internal, "Command10", {"txtw100", "txtw400"},
                    {{"txtw100", DiameterMessage}, {"txtw400", PitchMessage}}, "4"),
    impossibleSizes("Stub ACME", "Form18", Formula, "Command5", {"txtmd", "txts4"},
                    {{"txtmd", DiameterMessage}, {"txts4", PitchMessage}}, "4"),
});

// A pitch too coarse for the diameter leaves the thread no core (1-1): the diameter's message.
const std::vector<KeptCase> NoCore = {
    external("external: 1-1", {{"txtmd", "1"}, {"txtw4", "1"}}, DiameterMessage),
    internal("internal: 1-1", {{"txtw100", "1"}, {"txtw200", ""}, {"txtw300", ""}, {"txtw400", "1"}},
             DiameterMessage),
    stub("Stub ACME: 0.5-1", {{"txtmd", "0.5"}, {"txts4", "1"}}, DiameterMessage),
};

INSTANTIATE_TEST_SUITE_P(Acme, KeptResults, testing::ValuesIn(Cases));
// At 1 thread per inch the pitch is a whole inch, as large as the 1 inch diameter. The internal
// case empties its fraction boxes because the 1/2 left from the good click would make the diameter
// 1-1/2. The separate prefix lets a filter run these cases alone.
INSTANTIATE_TEST_SUITE_P(AcmeNoCore, KeptResults, testing::ValuesIn(NoCore));

}  // namespace
}  // namespace varnuk::test
