"""Model files for the neural tasks' tests: python3 make_task_models.py <folder>.

Every sub-folder is a models folder as the deep neural factory reads it (files
named by the model table's base names). "tasks" holds one model per task:
fixed values where a test checks how a task reads them, and networks that
follow the image where a test checks what reaches the model. The other
folders vary one model's values for the edge cases of one task.
"""
import math
import os
import sys

import numpy as np

import neural_dat as nd

out = sys.argv[1]
RGB01 = nd.input_tensor("image", order="RGB")  # bytes as 0..1
RGB11 = nd.input_tensor("image", order="RGB", scale=1 / 127.5, mean=127.5)  # bytes as -1..1


def dat(folder, base_name, proto, inputs, outputs):
    nd.write_dat(os.path.join(out, folder, base_name + ".dat"), proto, inputs, outputs)


def fixed(folder, base_name, values, inputs=(RGB01,)):
    dat(folder, base_name, nd.fixed_outputs(base_name, [("values", values)]), list(inputs), [nd.output_tensor("values")])


# --- tasks -----------------------------------------------------------------
fixed("tasks", "DeepAdjuster256", [-0.25, 0.1, 0.5, 0.75, 1.0, 1.5])
fixed("tasks", "DeepAligner", [1.0])
fixed("tasks", "DeepHazeDetector256", [0.5])
fixed("tasks", "DeepHorizonDetector", [0.3, 0.7])
fixed("tasks", "ImageQualityAssessment", [1.25])

scores = np.full(80, 0.1, dtype=np.float32)
scores[0] = 0.8            # Person
scores[14] = math.nan      # Bird
scores[15] = 0.707         # Cat: exactly the threshold
scores[16] = 0.9           # Dog
scores[17] = 0.7071        # Horse
descriptor = np.arange(512, dtype=np.float32) * 0.5
dat("tasks", "AutoTagger", nd.fixed_outputs("auto_tagger", [("scores", scores), ("descriptor", descriptor)]),
    [RGB01], [nd.output_tensor("scores"), nd.output_tensor("descriptor", source=68)])

# The mask is the image's grey level; a first output of two values stands in
# for the model's auxiliary output.
seg = nd.model("segmentor",
               nd.mean_features("image", 3)
               + [nd.helper.make_node("Conv", ["image", "mask_w"], ["mask"], kernel_shape=[1, 1])],
               [("image", [1, 3, "h", "w"])], [("features", [1, 3]), ("mask", [1, 1, "h", "w"])],
               [nd.tensor("mask_w", np.full((1, 3, 1, 1), 1.0 / 3.0))])
dat("tasks", "DeepSegmentor320", seg, [nd.input_tensor("image")],
    [nd.output_tensor("features"), nd.output_tensor("mask", scale=nd.UNIT)])

# Face nets: every value of a window or cut-out is its mean brightness on
# -1..1 as the score and 0 as the box offsets, so bright squares are faces.
dat("tasks", "FaceDetectionPNet", nd.window_scores("pnet", 12, 2, 5), [RGB11], [nd.output_tensor("scores")])
dat("tasks", "FaceDetectionRNet", nd.window_scores("rnet", 24, 24, 5), [RGB11], [nd.output_tensor("scores")])
dat("tasks", "FaceDetectionONet", nd.window_scores("onet", 48, 48, 15), [RGB11], [nd.output_tensor("scores")])

dat("tasks", "PointSegmentation512_11", nd.point_segmentation("point512", 512),
    [nd.input_tensor(n, channels=c) for n, c in (("image", 3), ("previous", 1), ("positive", 1), ("negative", 1))],
    [nd.output_tensor("mask")])

# A one-channel network: the grey pixels as they came.
dat("tasks", "DeepLumaUpscaler", nd.pixel_mix("luma", np.eye(1), out="pixels"),
    [nd.input_tensor("image", channels=1)], [nd.output_tensor("pixels", scale=nd.UNIT)])

# --- one model's values per folder -------------------------------------------
for name, y in (("aligner-0", 0.0), ("aligner-0.5", 0.5), ("aligner-0.75", 0.75), ("aligner-1.5", 1.5)):
    fixed(name, "DeepAligner", [y])
for name, a in (("haze-0.49", 0.49), ("haze-0.97", 0.97), ("haze-minus0.5", -0.5), ("haze-0", 0.0),
                ("haze-nan", math.nan)):
    fixed(name, "DeepHazeDetector256", [a])
for name, pair in (("horizon-0.7-0.3", [0.7, 0.3]), ("horizon-0.5-0.5", [0.5, 0.5]),
                   ("horizon-nan-1", [math.nan, 1.0])):
    fixed(name, "DeepHorizonDetector", pair)
fixed("iqa-negative", "ImageQualityAssessment", [-0.5])

# Face nets that stretch every proposal by half its width to the left (or
# right), and refinement nets that pass any cut-out that is a third black:
# candidates at the frame's edge reach over it and are padded.
for folder, offsets in (("face-left", [0, -0.5, 0, 0, 0]), ("face-right", [0, 0, 0, 0.5, 0])):
    dat(folder, "FaceDetectionPNet", nd.window_scores("pnet", 12, 2, 5, bias=offsets), [RGB11],
        [nd.output_tensor("scores")])
    dat(folder, "FaceDetectionRNet", nd.window_scores("rnet", 24, 24, 5, bias=[1.0] + [0] * 4), [RGB11],
        [nd.output_tensor("scores")])
    dat(folder, "FaceDetectionONet", nd.window_scores("onet", 48, 48, 15, bias=[1.0] + [0] * 14), [RGB11],
        [nd.output_tensor("scores")])

# Outputs shorter than their tasks read.
fixed("short", "DeepAdjuster256", [0.5] * 5)
fixed("short", "DeepHorizonDetector", [0.5])
dat("short", "AutoTagger", nd.fixed_outputs("auto_tagger", [("scores", scores[:79]), ("descriptor", descriptor)]),
    [RGB01], [nd.output_tensor("scores"), nd.output_tensor("descriptor", source=68)])

# Models that follow the image's brightness (0..1): a bright photo is hazy,
# has a horizon and rates high.
dat("brightness", "DeepHazeDetector256", nd.mean_score("haze", [("value", [(1.0, 0.0)])]), [RGB01],
    [nd.output_tensor("value")])
dat("brightness", "DeepHorizonDetector", nd.mean_score("horizon", [("value", [(0.0, 0.5), (1.0, 0.0)])]), [RGB01],
    [nd.output_tensor("value")])
dat("brightness", "ImageQualityAssessment", nd.mean_score("iqa", [("value", [(1.0, 0.0)])]), [RGB01],
    [nd.output_tensor("value")])
