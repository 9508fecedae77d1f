#include "Applications/PhotoCore/CoreSettings/ShapeInfo/CollageInfoRenderingType.h"

#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"
#include "Applications/PhotoCore/CoreSettings/SplitString.h"

#include <string>

namespace Orvane::PhotoCore::CollageInfoDetails {

using SerializeNames::Keys;

namespace {

std::string JoinCell(const std::vector<int32_t>& cell)
{
    std::string text;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(cell[i]);
    }
    return text;
}

/// Leading blanks and a sign are allowed and anything after the digits is
/// ignored, as std::stoi does; a piece without digits throws.
std::vector<int32_t> ParseCell(const std::string& text)
{
    std::vector<int32_t> cell;
    for (const std::string& piece : SplitString(text.data(), text.data() + text.size(), ","))
        cell.push_back(std::stoi(piece));
    return cell;
}

} // namespace

RenderingType::RenderingType() = default;
RenderingType::RenderingType(const RenderingType& other) = default;
RenderingType::RenderingType(RenderingType&& other) noexcept = default;
RenderingType& RenderingType::operator=(const RenderingType& other) = default;
RenderingType& RenderingType::operator=(RenderingType&& other) noexcept = default;
RenderingType::~RenderingType() = default;

bool RenderingType::operator==(const RenderingType& other) const
{
    return RenderingTypeBase::operator==(other) && IsNearlyEqual(Radius, other.Radius)
           && IsNearlyEqual(Width, other.Width) && Grid == other.Grid;
}

void RenderingType::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    const bool all = serializer->Settings().writeDefaultValues;
    RenderingTypeBase::Serialize(serializer);
    if (all || !IsNearlyEqual(Radius, 0.0))
        serializer->Set(Keys::RADIUS, Radius);
    if (all || !IsNearlyEqual(Width, 0.0))
        serializer->Set(Keys::WIDTH, Width);
    if (all || Grid.Cols != 0)
        serializer->Set(Keys::COLS, Grid.Cols);
    if (all || Grid.Rows != 0)
        serializer->Set(Keys::ROWS, Grid.Rows);
    if (all || Grid.CellWidth != 0)
        serializer->Set(Keys::CELL_WIDTH, Grid.CellWidth);
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> cells = serializer->CreateCollection(Keys::CELLS);
    for (size_t i = 0; i < Grid.Cells.size(); ++i)
        cells->Add()->Set(std::to_string(i), JoinCell(Grid.Cells[i]));
}

void RenderingType::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    // Read into a copy: a cell text that does not parse must not leave a
    // half-read grid behind.
    RenderingType read(*this);
    read.RenderingTypeBase::Deserialize(serializer);
    read.Radius = serializer->Get(Keys::RADIUS, read.Radius);
    read.Width = serializer->Get(Keys::WIDTH, read.Width);
    read.Grid.Cols = serializer->Get(Keys::COLS, read.Grid.Cols);
    read.Grid.Rows = serializer->Get(Keys::ROWS, read.Grid.Rows);
    read.Grid.CellWidth = serializer->Get(Keys::CELL_WIDTH, read.Grid.CellWidth);
    read.Grid.Cells.clear();
    if (const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> cells =
            serializer->GetCollection(Keys::CELLS)) {
        const uint64_t count = cells->Count();
        for (uint64_t i = 0; i < count; ++i)
            read.Grid.Cells.push_back(ParseCell(cells->GetItem(i)->Get(std::to_string(i), std::string())));
    }
    *this = std::move(read);
}

} // namespace Orvane::PhotoCore::CollageInfoDetails
