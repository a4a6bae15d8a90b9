/*
 * Checks that a bad size, thread count or wire on Form20's three compute tabs leaves the last good
 * thread's results in place. Each row is a KeptCase: good inputs with their button, then bad
 * inputs typed over them, and the message that the second click must give. The rows come from
 * three small helpers, one per tab, and from impossibleSizes, and all run through the KeptResults
 * test shared with the other kept-results tables.
 */
#include "stale_results.h"
#include "unified_inputs.h"

namespace varnuk::test {
namespace {

using namespace unified_inputs;

// On the external and internal tabs a bad thread count gives this message; the check plug tab
// answers the same fault with InputMessage.
constexpr char PitchMessage[] = "请输入螺距";
constexpr char InputMessage[] = "请输入参数";

// Fixes the window, tab, good thread and button, so a row lists just the boxes it changes; a box
// it leaves out keeps its good value.
KeptCase external(const char* title, std::vector<Input> bad, const char* message) {
    return {title, "Form20", External, ExternalThread, std::move(bad), "Command1", message};
}
KeptCase internal(const char* title, std::vector<Input> bad, const char* message) {
    return {title, "Form20", Internal, InternalThread, std::move(bad), "Command10", message};
}
// This tab's diameter is split over whole (txtText43), numerator (txtText42) and denominator
// (txtText41), so a row may spoil one part alone: over the good 0-1/2, a whole of -1 gives -1 +
// 1/2 = -0.5.
KeptCase checkPlug(const char* title, std::vector<Input> bad, const char* message) {
    return {title, "Form20", CheckPlugs, CheckPlug, std::move(bad), "Command8", message};
}

// The impossibleSizes rows keep the good click built from "4" in the listed boxes, not the
// helpers' threads. On the check plug tab that fills the whole and the count and names no fraction
// box.
const std::vector<KeptCase> Cases = joined({
    {
        external("external: no threads per inch", {{"txtw4", ""}}, PitchMessage),
        external("external: threads per inch that are no number", {{"txtw4", "13牙x"}}, PitchMessage),
        external("external: 0 threads per inch", {{"txtw4", "0"}}, PitchMessage),
        external("external: negative threads per inch", {{"txtw4", "-13"}}, PitchMessage),
        external("external: threads per inch beyond any count", {{"txtw4", "1e9"}}, PitchMessage),
        external("external: a diameter that is no number", {{"txtw1", "1/2"}}, InputMessage),
        external("external: a diameter of 0", {{"txtw1", "0"}}, InputMessage),
        external("external: a negative diameter", {{"txtw1", "-0.5"}}, InputMessage),
        external("external: a wire that is no number", {{"txtd01", "abc"}}, InputMessage),

        internal("internal: no threads per inch", {{"txtw400", ""}}, PitchMessage),
        internal("internal: 0 threads per inch", {{"txtw400", "0"}}, PitchMessage),
        internal("internal: negative threads per inch", {{"txtw400", "-13"}}, PitchMessage),
        internal("internal: threads per inch beyond any count", {{"txtw400", "1e9"}}, PitchMessage),
        internal("internal: a diameter that is no number", {{"txtw100", "abc"}}, InputMessage),
        internal("internal: a diameter of 0", {{"txtw100", "0"}}, InputMessage),
        internal("internal: a negative diameter", {{"txtw100", "-1"}}, InputMessage),
        internal("internal: a wire that is no number", {{"txtd02", "1,157"}}, InputMessage),

        checkPlug("check plugs: a numerator over an empty denominator", {{"txtText41", ""}}, InputMessage),
        checkPlug("check plugs: a numerator over a zero denominator", {{"txtText41", "0"}}, InputMessage),
        checkPlug("check plugs: a whole that is no number", {{"txtText43", "abc"}}, InputMessage),
        checkPlug("check plugs: a diameter of 0", {{"txtText42", "0"}}, InputMessage),
        checkPlug("check plugs: a negative diameter", {{"txtText43", "-1"}}, InputMessage),
        checkPlug("check plugs: a whole and a fraction below 0",
                  {{"txtText43", "-1"}, {"txtText42", "1"}, {"txtText41", "2"}}, InputMessage),
        checkPlug("check plugs: no threads per inch", {{"txtText40", ""}}, InputMessage),
        checkPlug("check plugs: negative threads per inch", {{"txtText40", "-13"}}, InputMessage),
        checkPlug("check plugs: a wire that is no number", {{"txtd03", "abc"}}, InputMessage),
    },
    // 4-4, a size whose every gauge has its tolerances, then 0 and -5 in each size box.
    impossibleSizes("external", "Form20", External, "Command1", {"txtw1", "txtw4"},
                    {{"txtw1", InputMessage}, {"txtw4", PitchMessage}}, "4"),
    impossibleSizes("internal", "Form20", Internal, "Command10", {"txtw100", "txtw400"},
                    {{"txtw100", InputMessage}, {"txtw400", PitchMessage}}, "4"),
    impossibleSizes("check plugs", "Form20", CheckPlugs, "Command8", {"txtText43", "txtText40"},
                    {{"txtText43", InputMessage}, {"txtText40", InputMessage}}, "4"),
});

// A pitch too coarse for the diameter leaves the thread no core (½-1): the diameter's message.
const std::vector<KeptCase> NoCore = {
    external("external: 1/2-1", {{"txtw1", "0.5"}, {"txtw4", "1"}}, InputMessage),
    internal("internal: 1/2-1", {{"txtw100", "0.5"}, {"txtw400", "1"}}, InputMessage),
    checkPlug("check plugs: 0-1/2-1", {{"txtText40", "1"}}, InputMessage),
};

// Each instantiation of KeptResults needs its own prefix, which also tells its cases apart in the
// test names.
INSTANTIATE_TEST_SUITE_P(Unified, KeptResults, testing::ValuesIn(Cases));
// Here each number is valid alone and just the pair fails: 1 thread per inch is a 1 in pitch on a
// 0.5 in diameter.
INSTANTIATE_TEST_SUITE_P(UnifiedNoCore, KeptResults, testing::ValuesIn(NoCore));

}  // namespace
}  // namespace varnuk::test
