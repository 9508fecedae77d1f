#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreException.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace Orvane::Testing {

/// What a helper's PhotoCoreException tells the user interface: its code and
/// its message level, each absent when not attached.
struct HelperFailure
{
    std::optional<int> code;
    std::optional<int> level;

    static HelperFailure Of(const PhotoCore::PhotoCoreException& error)
    {
        HelperFailure failure;
        if (const auto* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(error))
            failure.code = *code;
        if (const auto* level = boost::get_error_info<PhotoCore::TagLevelID>(error))
            failure.level = *level;
        return failure;
    }

    /// The failure `call` throws; a call that throws no PhotoCoreException, or
    /// one without the call stack, fails the test.
    static HelperFailure Of(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const PhotoCore::PhotoCoreException& error) {
            EXPECT_NE(boost::get_error_info<TagCallStack>(error), nullptr);
            return Of(error);
        }
        ADD_FAILURE() << "no PhotoCoreException";
        return {};
    }
};

} // namespace Orvane::Testing
