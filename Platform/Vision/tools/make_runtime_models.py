"""Model files for the runtime's tests and benchmark: python3 make_runtime_models.py <folder>."""
import os
import sys

import numpy as np

import neural_dat as nd

out = sys.argv[1]


def dat(name, proto, inputs, outputs):
    nd.write_dat(os.path.join(out, name + ".dat"), proto, inputs, outputs)


# Pixels in, the same pixels out.
dat("Identity3", nd.pixel_mix("identity3", np.eye(3), out="pixels"),
    [nd.input_tensor("image")], [nd.output_tensor("pixels", scale=nd.UNIT)])
dat("Identity1", nd.pixel_mix("identity1", np.eye(1), out="pixels"),
    [nd.input_tensor("image", channels=1)], [nd.output_tensor("pixels", scale=nd.UNIT)])
# The channel means of a BGR model: shows which channel the runtime fed where.
dat("ChannelMeans", nd.model("channel_means", nd.mean_features("image", 3), [("image", [1, 3, "h", "w"])],
                             [("features", [1, 3])]),
    [nd.input_tensor("image", order="BGR")], [nd.output_tensor("features")])
# Mean brightness, on inputs mapped to -1..1.
dat("Brightness", nd.mean_score("brightness", [("score", [(1.0, 0.0)])]),
    [nd.input_tensor("image", order="RGB", scale=1 / 127.5, mean=127.5)], [nd.output_tensor("score")])
# Two outputs of fixed values; the second is also reachable as source 68.
dat("TwoOutputs", nd.fixed_outputs("two_outputs", [("scores", np.linspace(0, 1, 80)),
                                                  ("descriptor", np.arange(512))]),
    [nd.input_tensor("image", order="RGB")], [nd.output_tensor("scores"), nd.output_tensor("descriptor", source=68)])
# Windows of 12 pixels at a step of 2 with five values each.
dat("Windows", nd.window_scores("windows", 12, 2, 5),
    [nd.input_tensor("image", order="RGB")], [nd.output_tensor("scores")])
# Interactive segmentation at 64 x 64.
dat("Point64", nd.point_segmentation("point64", 64), [nd.input_tensor(n, channels=c) for n, c in
                                                      (("image", 3), ("previous", 1), ("positive", 1), ("negative", 1))],
    [nd.output_tensor("mask")])
# The benchmark's task network.
dat("Regressor", nd.conv_stack("regressor", 3, 16, 6),
    [nd.input_tensor("image", order="RGB")], [nd.output_tensor("values")])
