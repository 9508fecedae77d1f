#include "Proc/Neural/Interfaces/NeuralIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

namespace Orvane::Proc::Neural {
namespace {

static_assert(sizeof(ModelFileId) == 4 && std::is_signed_v<std::underlying_type_t<ModelFileId>>);
static_assert(sizeof(ImplName) == 4 && std::is_signed_v<std::underlying_type_t<ImplName>>);

// The values are stored in settings and named in download lists.
TEST(NeuralIdsTest, ModelFileIdValues)
{
    const struct
    {
        ModelFileId id;
        int32_t value;
    } rows[] = {
        {ModelFileId::None, 0},
        {ModelFileId::AutoTagger, 1},
        {ModelFileId::Colorization101, 2},
        {ModelFileId::DeepAdjuster256, 3},
        {ModelFileId::DeepAligner, 4},
        {ModelFileId::DeepDeblurer, 5},
        {ModelFileId::DeepDenoiser, 6},
        {ModelFileId::DeepEnhancerForce, 7},
        {ModelFileId::DeepEnhancerJedi, 8},
        {ModelFileId::DeepEnhancerSyth, 9},
        {ModelFileId::DeepHazeDetector256, 10},
        {ModelFileId::DeepHorizonDetector, 11},
        {ModelFileId::ImageQualityAssessment, 12},
        {ModelFileId::DeepLumaUpscaler, 13},
        {ModelFileId::DeepRestorer, 14},
        {ModelFileId::DeepRestorerEntire, 15},
        {ModelFileId::DeepSuperResolutor, 16},
        {ModelFileId::DeepSegmentor320, 17},
        {ModelFileId::FaceDetectionDLib, 18},
        {ModelFileId::FaceDetectionONet, 19},
        {ModelFileId::FaceDetectionPNet, 20},
        {ModelFileId::FaceDetectionRNet, 21},
        {ModelFileId::FaceRecognitionDLib, 22},
        {ModelFileId::PointSegmentation512_11, 23},
        {ModelFileId::ImageEnhancement, 24},
        {ModelFileId::AutoRetoucher, 25},
    };
    for (const auto& row : rows)
        EXPECT_EQ(static_cast<int32_t>(row.id), row.value);
    EXPECT_EQ(static_cast<int32_t>(ImplName::Default), 0);
    EXPECT_EQ(static_cast<int32_t>(ImplName::Secondary), 1);
}

} // namespace
} // namespace Orvane::Proc::Neural
