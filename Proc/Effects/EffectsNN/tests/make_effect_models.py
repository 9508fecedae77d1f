"""Model files for the neural effects' tests: python3 make_effect_models.py <folder>.

The files carry the model table's base names, so that the deep neural factory
finds them by model id; each is a per-pixel network whose output a test can
predict exactly.
"""
import os
import sys

import numpy as np

import neural_dat as nd

out = sys.argv[1]


def dat(base_name, proto, channels):
    nd.write_dat(os.path.join(out, base_name + ".dat"), proto, [nd.input_tensor("image", channels=channels)],
                 [nd.output_tensor("pixels", scale=nd.UNIT)])


def invert(name, channels):
    """255 - x on every channel: 1 - x on values 0..1."""
    node = nd.helper.make_node("Conv", ["image", "w", "b"], ["pixels"], kernel_shape=[1, 1])
    return nd.model(name, [node], [("image", [1, channels, "h", "w"])], [("pixels", [1, channels, "h", "w"])],
                    [nd.tensor("w", -np.eye(channels, dtype=np.float32).reshape(channels, channels, 1, 1)),
                     nd.tensor("b", np.ones(channels, dtype=np.float32))])


# Pixels in, the same pixels out.
dat("DeepDenoiser", nd.pixel_mix("identity3", np.eye(3), out="pixels"), 3)
dat("DeepLumaUpscaler", nd.pixel_mix("identity1", np.eye(1), out="pixels"), 1)
# Inverted pixels: a fragment that saw already processed pixels would show.
dat("DeepDeblurer", invert("invert3", 3), 3)
# Grey from colour: the mean of the three channels.
dat("DeepRestorer", nd.pixel_mix("grey", np.full((1, 3), 1.0 / 3.0), out="pixels"), 3)
