#pragma once

// The row of the member table: what one member of the wrapper family is. The
// table's tests are in EffectSettingsMembersTest.cpp; the rows are given there
// and beside it, one INSTANTIATE_TEST_SUITE_P per group of members.
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "ParamCore/Settings.h"

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Orvane::Testing {

/// The properties of a meta class in name order, each with its type code.
typedef std::vector<std::pair<std::string, int>> Properties;

constexpr int kBool = 2;
constexpr int kByte = 4;
constexpr int kInt = 7;
constexpr int kColour = 8;
constexpr int kUInt = 8;
constexpr int kInt64 = 9;
constexpr int kDouble = 12;
constexpr int kEnum = 13;

struct MemberRow
{
    const char* name;
    const std::string* classId;
    std::type_index wrapper;
    std::function<boost::intrusive_ptr<PhotoCore::IEffectSettings>()> createBase;
    PhotoCore::IEffectSettings::InputType inputType;
    /// Null: the member registers no meta class.
    std::optional<Properties> properties;
    bool additive;
    bool emptyByDefault;
    /// Whether the class-id registry creates the member.
    bool registered;
    /// Gives the parameters other values than the defaults; none for a class
    /// whose objects all compare equal.
    std::function<void(Proc::Settings&)> change;
    /// What GetImplName answers for a new object.
    std::string implName = "DEFAULT";
};

template <class X, class P>
MemberRow Row(const char* name, PhotoCore::IEffectSettings::InputType inputType, std::optional<Properties> properties,
              bool emptyByDefault, std::function<void(P&)> change, bool registered = true, bool additive = false)
{
    return MemberRow{name,
                     &P::CLASS_ID,
                     typeid(X),
                     &X::CreateBase,
                     inputType,
                     std::move(properties),
                     additive,
                     emptyByDefault,
                     registered,
                     change ? std::function<void(Proc::Settings&)>(
                         [change](Proc::Settings& settings) { change(dynamic_cast<P&>(settings)); })
                            : nullptr};
}

class EffectSettingsMembers : public testing::TestWithParam<MemberRow>
{};

inline std::string MemberRowName(const testing::TestParamInfo<MemberRow>& info)
{
    return info.param.name;
}

} // namespace Orvane::Testing
