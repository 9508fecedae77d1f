#include "Applications/PhotoCore/CoreUtil/DrawableItemHandler.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::PhotoCore {

DrawableItemHandler::DrawableItemHandler() = default;
DrawableItemHandler::DrawableItemHandler(const DrawableItemHandler& other) = default;
DrawableItemHandler::DrawableItemHandler(DrawableItemHandler&& other) noexcept = default;
DrawableItemHandler& DrawableItemHandler::operator=(const DrawableItemHandler& other) = default;
DrawableItemHandler& DrawableItemHandler::operator=(DrawableItemHandler&& other) noexcept = default;
DrawableItemHandler::~DrawableItemHandler() = default;

void DrawableItemHandler::SetDrawableFrameInfo(const Conf::FrameInfo& info)
{
    boost::throw_exception(std::logic_error("Undefined operation"), BOOST_CURRENT_LOCATION);
}

const Conf::FrameInfo& DrawableItemHandler::GetDrawableFrameInfo() const
{
    boost::throw_exception(std::logic_error("Undefined operation"), BOOST_CURRENT_LOCATION);
}

} // namespace Orvane::PhotoCore
