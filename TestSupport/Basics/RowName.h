#pragma once

#include <gtest/gtest.h>

#include <string>

namespace Orvane::Testing {

/// Names each row of a parameterised table after its `name` member (a
/// std::string or a C string), so that a failure names the case it belongs to.
/// @code
/// INSTANTIATE_TEST_SUITE_P(Dialect, QssExpanderCaseTest, ::testing::ValuesIn(kCases), Testing::RowName());
/// @endcode
struct RowName
{
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.name);
    }
};

} // namespace Orvane::Testing
