#pragma once

// The weight and forging windows' compute buttons with the good inputs of a part that has a weight:
// one value for every box would give many panels a bore as wide as the body, and no weight to keep.

#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "stale_results.h"

namespace varnuk::test {

// Inputs that are each a number but together describe a part that cannot exist, typed over a good
// click's: the click stops with "请输入参数" and keeps the good click's weight. Where `possible` is
// given, the good click has those inputs typed over its own first: the nearest part that still
// exists, which computes without a message.
struct ImpossibleShape {
    std::string what;
    std::vector<Input> impossible;
    std::vector<Input> possible = {};
};

// A compute button, the inputs of a good click, the boxes that give a size of the part (0 and -5 each
// stop), the boxes of what a part may lack, a bore, holes or a section of a stepped part (0 computes,
// -5 stops), for a stepped part the inputs that leave it no section at all (the click stops), and the
// shapes that no part has.
struct PanelInputs {
    std::string title;
    std::string window;
    int page = -1;
    std::string button;
    std::vector<Input> good;
    std::vector<SizeBox> sizes;
    std::vector<SizeBox> amounts = {};
    std::vector<Input> noSection = {};
    std::vector<ImpossibleShape> shapes = {};
};

// `inputs` with `text` in `box`, typed last where the inputs do not type that box already.
inline std::vector<Input> with(std::vector<Input> inputs, const std::string& box, const std::string& text) {
    for (Input& input : inputs) {
        if (input.control == box) {
            input.text = text;
            return inputs;
        }
    }
    inputs.push_back({box, text});
    return inputs;
}

inline std::vector<KeptCase> impossibleInputs(const PanelInputs& p) {
    std::vector<KeptCase> cases = impossibleSizes(p.title, p.window, p.page, p.button, {}, p.sizes);
    for (KeptCase& c : cases) c.good = p.good;
    // The good click has the amount at 0, which must compute; -5 then stops and keeps its weight.
    for (const SizeBox& amount : p.amounts) {
        cases.push_back(everyBox(p.title + ": " + amount.box + " 0, then -5", p.window, p.page, p.button, {},
                                 {amount.box, "-5"}, {}, amount.message));
        cases.back().good = with(p.good, amount.box, "0");
    }
    if (!p.noSection.empty()) {
        cases.push_back(
            {p.title + ": every section 0", p.window, p.page, p.good, p.noSection, p.button, "请输入参数"});
    }
    for (const ImpossibleShape& shape : p.shapes) {
        std::vector<Input> good = p.good;
        for (const Input& input : shape.possible) good = with(good, input.control, input.text);
        cases.push_back(
            {p.title + ": " + shape.what, p.window, p.page, good, shape.impossible, p.button, "请输入参数"});
    }
    return cases;
}

// Several panels' cases as one list.
inline std::vector<KeptCase> impossibleInputs(const std::vector<PanelInputs>& panels) {
    std::vector<KeptCase> all;
    for (const PanelInputs& panel : panels) {
        std::vector<KeptCase> cases = impossibleInputs(panel);
        all.insert(all.end(), std::make_move_iterator(cases.begin()), std::make_move_iterator(cases.end()));
    }
    return all;
}

// The boxes of `names`, each with the message "请输入参数".
inline std::vector<SizeBox> boxes(std::initializer_list<const char*> names) {
    std::vector<SizeBox> list;
    for (const char* name : names) list.push_back({name});
    return list;
}

}  // namespace varnuk::test
