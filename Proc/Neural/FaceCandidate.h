#pragma once

// Internal to the library: the candidate boxes of the face detector's cascade
// and the list operations between its stages.

#include "Proc/Neural/NeuralResult.h"

#include <cstdint>
#include <vector>

namespace Orvane::Proc::Neural {

/// One candidate box of the face detector.
struct FaceCandidate
{
    /// How non-maximum suppression measures the overlap of two boxes.
    enum class Overlap
    {
        Union, ///< intersection over union
        Minimum, ///< intersection over the smaller area
    };

    /// The integer box (left, right, top, bottom) in the working frame.
    int32_t x1 = 0;
    int32_t x2 = 0;
    int32_t y1 = 0;
    int32_t y2 = 0;
    /// First the predicted offsets of the left, right, top and bottom edges,
    /// after CorrectByOffsets the real-valued box.
    double rx1 = 0.0;
    double rx2 = 0.0;
    double ry1 = 0.0;
    double ry2 = 0.0;
    double score = 0.0;
    /// The candidate's position in its list.
    int64_t index = 0;

    /// The real box moved by the offsets, in units of the integer box's size
    /// (counted inclusively).
    void CorrectByOffsets();
    /// The real box grown to a square of its larger side around its centre.
    void SquareOnLargerSide();
    /// The real box clipped to a frame of width x height (its right and
    /// bottom edges at most width and height), then shrunk to a square of its
    /// smaller side around the clipped box's centre. False when nothing of
    /// the box is left, which makes the candidate unusable.
    bool ClipToSquare(int32_t width, int32_t height);

    /// The candidates that survive suppression at the threshold, strongest
    /// first: a candidate goes when its overlap with a stronger kept one
    /// reaches the threshold. Areas are taken from the integer boxes.
    static std::vector<FaceCandidate> Suppress(const std::vector<FaceCandidate>& candidates, float threshold,
                                               Overlap overlap);

    /// The real boxes scaled by `factor` and truncated, then merged: a box of
    /// which an earlier box covers more than half joins that box's group, and
    /// every group gives the average of its boxes, in the order the groups
    /// were opened.
    static NeuralResult::Rects Merge(const std::vector<FaceCandidate>& candidates, double factor);
};

} // namespace Orvane::Proc::Neural
