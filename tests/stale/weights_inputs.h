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

// A compute button, the inputs of a good click, the boxes that give a size of the part (0 and -5 each
// stop) and the boxes of what a part may lack, a bore or holes (0 computes, -5 stops).
struct PanelInputs {
    std::string title;
    std::string window;
    int page = -1;
    std::string button;
    std::vector<Input> good;
    std::vector<SizeBox> sizes;
    std::vector<SizeBox> amounts = {};
};

inline std::vector<KeptCase> impossibleInputs(const PanelInputs& p) {
    std::vector<KeptCase> cases = impossibleSizes(p.title, p.window, p.page, p.button, {}, p.sizes);
    for (const SizeBox& amount : p.amounts) {
        cases.push_back(everyBox(p.title + ": " + amount.box + " -5", p.window, p.page, p.button, {},
                                 {amount.box, "-5"}, {}, amount.message));
    }
    for (KeptCase& c : cases) c.good = p.good;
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
