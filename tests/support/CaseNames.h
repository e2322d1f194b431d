#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

// "closed before its end" -> "ClosedBeforeItsEnd": a case name GoogleTest accepts.
inline std::string caseName(std::string_view words) {
    std::string name;
    bool wordStart = true;
    for (char c : words) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

// Names each parameterised case after its `name` field.
struct NamedCases {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return caseName(info.param.name);
    }
};

} // namespace testing_support
