#pragma once

// After a stop, the boxes of a window show what a freshly opened window shows for the same inputs:
// a click that ends with "螺纹无参数" (or any other stop) leaves no value of an earlier click's inputs
// standing beside the new inputs.
//
// Each case names a window, the tab page to work on, the first inputs with their button, then the
// second inputs with theirs. The test runs the second inputs twice, once in a fresh window and once
// after the first inputs were computed, and compares every box of the window and the message shown.
// Same texts mean that nothing of the first click survived where the second one wrote or emptied.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace varnuk::test {

// One user action: type a text into a box or editable combo, pick a combo item by its text, or
// choose an option button / tick a check box ("on").
struct Input {
    std::string control;
    std::string text;
};

struct StaleCase {
    std::string title;
    std::string window;         // "Form15"
    int page = -1;              // SSTab1's page, -1 where the window has no tab dialog
    std::vector<Input> first;   // typed, then `button` pressed
    std::vector<Input> second;  // typed over the first, then `button` pressed again
    std::string button;         // the compute button, e.g. "Command3"
    std::string message;        // the message the second click ends with ("" for none)
};

inline void PrintTo(const StaleCase& c, std::ostream* os) {
    *os << c.window << ": " << c.title;
}

class StaleResults : public testing::TestWithParam<StaleCase> {};

// The complement: a click whose input is bad stops before its first write, so every box but the
// ones typed into still shows what the good click before it wrote. Each case names the window and
// page, the good inputs, the bad inputs typed over them, the button and the message of the stop.
struct KeptCase {
    std::string title;
    std::string window;
    int page = -1;
    std::vector<Input> good;  // typed, then `button` pressed
    std::vector<Input> bad;   // typed over the good ones, then `button` pressed again
    std::string button;
    std::string message;  // the message the bad click ends with
};

// A case whose good click has `value` in every box it reads (the window's defaults stand in the
// others) and whose bad click has the one bad input.
inline KeptCase everyBox(std::string title, std::string window, int page, std::string button,
                         const std::vector<std::string>& boxes, Input bad, std::string value = "10",
                         std::string message = "请输入参数") {
    KeptCase c{std::move(title),  std::move(window), page, {}, {std::move(bad)},
               std::move(button), std::move(message)};
    for (const std::string& box : boxes) c.good.push_back({box, value});
    return c;
}

// A box that gives the size of the thing computed, and the message the window shows for it.
struct SizeBox {
    std::string box;
    std::string message = "请输入参数";
};

// No impossible size: for each size box, a case with "0" in it and one with "-5", typed over a good
// click that has `value` in every box it reads; each stops with the box's message before any write.
inline std::vector<KeptCase> impossibleSizes(const std::string& title, const std::string& window, int page,
                                             const std::string& button, const std::vector<std::string>& boxes,
                                             const std::vector<SizeBox>& sizes,
                                             const std::string& value = "10") {
    std::vector<KeptCase> cases;
    for (const SizeBox& size : sizes) {
        for (const char* impossible : {"0", "-5"}) {
            cases.push_back(everyBox(title + ": " + size.box + " " + impossible, window, page, button, boxes,
                                     {size.box, impossible}, value, size.message));
        }
    }
    return cases;
}

// Several lists of cases as one.
inline std::vector<KeptCase> joined(std::initializer_list<std::vector<KeptCase>> lists) {
    std::vector<KeptCase> all;
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

inline void PrintTo(const KeptCase& c, std::ostream* os) {
    *os << c.window << ": " << c.title;
}

class KeptResults : public testing::TestWithParam<KeptCase> {};

// A live result: a box whose change event writes another box (a converter, a best-wire frame). After
// the good text the result box holds a result; after each bad text, typed over the good one, it is
// empty, with no message.
struct LiveCase {
    std::string window;
    int page = -1;
    std::string input;
    std::string good;
    std::string result;
    std::vector<std::string> bad;
};

inline void PrintTo(const LiveCase& c, std::ostream* os) {
    *os << c.window << ": " << c.input << " → " << c.result;
}

class LiveResults : public testing::TestWithParam<LiveCase> {};

// Threads beyond every series: a thread window's good click (a series size, whose results are the
// window's as published), then a pitch or count far finer or coarser than any series has, or a size
// off the series, typed over it. The second click either stops with `message` or computes something
// that exists: no box shows a number below 0 that showed none after the good click (a deviation may;
// a diameter, width, flat or tolerance may not), and no pair of limits shows its maximum below its
// minimum (such a pair is no pair: both boxes stay empty, with their tolerance).
struct LimitPair {
    std::string maximum;
    std::string minimum;
};

struct ExtremeCase {
    std::string title;
    std::string window;
    int page = -1;
    std::vector<Input> good;     // a series thread, typed, then `button` pressed
    std::vector<Input> extreme;  // typed over the good inputs, then `button` pressed again
    std::string button;
    std::string message;           // the message the second click ends with ("" for none)
    std::vector<LimitPair> pairs;  // the limit pairs of the page, maximum first
};

// The limit pairs of a grid of check plugs (TT, TZ, TS, ZT, ZZ, ZS), each row showing its major, pitch
// and minor diameters in the boxes <code>1, <code>2 and <code>3: a plug that can be made has them in
// that order, largest first.
inline std::vector<LimitPair> checkPlugPairs() {
    std::vector<LimitPair> pairs;
    for (const char* plug : {"tt", "tz", "ts", "zt", "zz", "zs"}) {
        const std::string name = plug;
        pairs.push_back({name + "1", name + "2"});
        pairs.push_back({name + "2", name + "3"});
    }
    return pairs;
}

inline void PrintTo(const ExtremeCase& c, std::ostream* os) {
    *os << c.window << ": " << c.title;
}

class ExtremeResults : public testing::TestWithParam<ExtremeCase> {};

}  // namespace varnuk::test
