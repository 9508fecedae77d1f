"""Models for the tests of the model converters: python3 make_converted_models.py <folder>.

Small packages in the published formats that scripts/install-models.sh
converts (waifu2x's torch JSON, a Keras model in TF.js layers format), made
here with weights whose result a test can predict, then converted by the same
converters under the base names of the models they stand for.
"""
import json
import os
import sys
import tempfile

import numpy as np

import model_converters
import neural_dat

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
work = tempfile.mkdtemp()


def convert(converter, file, base_name):
    proto, inputs, outputs = model_converters.CONVERTERS[converter](work, file)
    neural_dat.write_dat(os.path.join(out, base_name + ".dat"), proto, inputs, outputs)


# Two 3x3 convolutions without padding: the first moves every channel one
# pixel to the right (its weight on the left neighbour) into four planes, the
# second keeps the first three. The picture moves right by one pixel; the
# edge pad repeats the left column.
shift = np.zeros((4, 3, 3, 3))
for c in range(3):
    shift[c, c, 1, 0] = 1.0
keep = np.zeros((3, 4, 3, 3))
for c in range(3):
    keep[c, c, 1, 1] = 1.0
layers = [{"nInputPlane": 3, "nOutputPlane": 4, "kW": 3, "kH": 3, "dW": 1, "dH": 1, "weight": shift.tolist(),
           "bias": [0.0] * 4, "model_config": {"arch_name": "vgg_7", "scale_factor": 1, "channels": 3, "offset": 2}},
          {"nInputPlane": 4, "nOutputPlane": 3, "kW": 3, "kH": 3, "dW": 1, "dH": 1, "weight": keep.tolist(),
           "bias": [0.0] * 3}]
with open(os.path.join(work, "shift.json"), "w", encoding="utf-8") as f:
    json.dump(layers, f)
convert("waifu2x-vgg7", "shift.json", "DeepDenoiser")

# A Keras x2 network: each channel takes the next one's values (red green's,
# green blue's, blue red's: a 1x1 convolution that is not its own transpose), the
# result joins itself and is halved back to three channels, a ReLU, a sum with
# a zero convolution, nearest x2 enlargement and a 3x3 convolution that keeps
# each pixel; the average pool brings it back to the size.
swap = np.zeros((1, 1, 3, 3))  # height, width, in, out
for c in range(3):
    swap[0, 0, (c + 1) % 3, c] = 1.0
halve = np.zeros((1, 1, 6, 3))
for c in range(3):
    halve[0, 0, c, c] = halve[0, 0, c + 3, c] = 0.5
centre = np.zeros((3, 3, 3, 3))
for c in range(3):
    centre[1, 1, c, c] = 1.0
weights = [("swap/kernel", swap), ("swap/bias", np.zeros(3)), ("halve/kernel", halve), ("halve/bias", np.zeros(3)),
           ("zero/kernel", np.zeros((3, 3, 3, 3))), ("zero/bias", np.zeros(3)), ("keep/kernel", centre),
           ("keep/bias", np.zeros(3))]


def conv(name, source, filters, kernel, padding="same"):
    return {"class_name": "Conv2D", "name": name, "inbound_nodes": [[[source, 0, 0, {}]]],
            "config": {"name": name, "filters": filters, "kernel_size": [kernel, kernel], "strides": [1, 1],
                       "padding": padding, "dilation_rate": [1, 1], "groups": 1, "activation": "linear",
                       "use_bias": True}}


keras = [{"class_name": "InputLayer", "name": "LR", "inbound_nodes": [], "config": {"name": "LR"}},
         conv("swap", "LR", 3, 1),
         {"class_name": "Concatenate", "name": "twice", "inbound_nodes": [[["swap", 0, 0, {}], ["swap", 0, 0, {}]]],
          "config": {"name": "twice", "axis": 3}},
         conv("halve", "twice", 3, 1, "valid"),
         {"class_name": "Activation", "name": "relu", "inbound_nodes": [[["halve", 0, 0, {}]]],
          "config": {"name": "relu", "activation": "relu"}},
         conv("zero", "relu", 3, 3),
         {"class_name": "Add", "name": "sum", "inbound_nodes": [[["relu", 0, 0, {}], ["zero", 0, 0, {}]]],
          "config": {"name": "sum"}},
         {"class_name": "UpSampling2D", "name": "up", "inbound_nodes": [[["sum", 0, 0, {}]]],
          "config": {"name": "up", "size": [2, 2], "interpolation": "nearest"}},
         conv("keep", "up", 3, 3)]
model = {"format": "layers-model",
         "modelTopology": {"model_config": {"class_name": "Functional", "config": {
             "layers": keras, "input_layers": [["LR", 0, 0]], "output_layers": [["keep", 0, 0]]}}},
         "weightsManifest": [{"paths": ["weights.bin"],
                              "weights": [{"name": n, "shape": list(v.shape), "dtype": "float32"}
                                          for n, v in weights]}]}
with open(os.path.join(work, "model.json"), "w", encoding="utf-8") as f:
    json.dump(model, f)
with open(os.path.join(work, "weights.bin"), "wb") as f:
    for _, values in weights:
        f.write(np.asarray(values, dtype="<f4").tobytes())
convert("tfjs-keras-pooled", "model.json", "DeepSuperResolutor")
