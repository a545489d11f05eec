// The registry of render cases, shared by every program that renders them.
#include "tests/pd/compare.h"

namespace tk::pd_compare {

std::vector<CaseMaker>& case_makers() {
    static std::vector<CaseMaker> makers;
    return makers;
}
std::vector<std::pair<std::string, std::string>>& assist_texts() {
    static std::vector<std::pair<std::string, std::string>> texts;
    return texts;
}
std::vector<Case> all_cases() {
    std::vector<Case> all;
    for (CaseMaker m : case_makers())
        for (Case& c : m()) all.push_back(std::move(c));
    return all;
}

}  // namespace tk::pd_compare
