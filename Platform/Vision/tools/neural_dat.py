"""Writes ".dat" neural model files: the "ODNM" prefix, the JSON header that
describes the model's tensors, then the network as ONNX bytes (and those of
its named extra networks).

Also builds the small ONNX networks that the tests and benchmarks run. OpenCV's
ONNX importer (4.6) wants opset 11 and attribute-style Clip, so networks here
use only Conv, GlobalAveragePool, Flatten, Gemm, Add, Sub, Mul and Relu.
"""
import json
import os
import struct

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

MAGIC = b"ODNM"
VERSION = 1
VERSION_NETWORKS = 2
OPSET = 11
UNIT = 1.0 / 255.0  # bytes 0..255 as 0..1


def input_tensor(name, channels=3, order="BGR", scale=UNIT, mean=0.0):
    return {"name": name, "channels": channels, "channelOrder": order, "scale": scale, "mean": mean}


def output_tensor(name, source=0, scale=1.0, mean=0.0):
    return {"name": name, "source": source, "scale": scale, "mean": mean}


def model(name, nodes, inputs, outputs, initializers=()):
    """An ONNX model; inputs and outputs are (name, shape) pairs."""
    graph = helper.make_graph(
        nodes, name,
        [helper.make_tensor_value_info(n, TensorProto.FLOAT, s) for n, s in inputs],
        [helper.make_tensor_value_info(n, TensorProto.FLOAT, s) for n, s in outputs],
        list(initializers))
    proto = helper.make_model(graph, opset_imports=[helper.make_opsetid("", OPSET)], producer_name="orvane-tests")
    proto.ir_version = 6
    onnx.checker.check_model(proto)
    return proto


def tensor(name, values):
    return numpy_helper.from_array(np.asarray(values, dtype=np.float32), name)


def write_dat(path, proto, inputs, outputs, extras=()):
    """Version 1, or version 2 when there are extra networks: each a tuple
    (name, onnx model, inputs, outputs), their bytes after the main one's."""
    content = {"inputs": inputs, "outputs": outputs}
    bodies = [proto.SerializeToString()]
    if extras:
        content["networks"] = []
        for name, extra, extra_inputs, extra_outputs in extras:
            body = extra.SerializeToString()
            content["networks"].append({"name": name, "size": len(body), "inputs": extra_inputs,
                                        "outputs": extra_outputs})
            bodies.append(body)
    header = json.dumps(content, separators=(",", ":")).encode("utf-8")
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as f:
        f.write(MAGIC + struct.pack("<II", VERSION_NETWORKS if extras else VERSION, len(header)) + header
                + b"".join(bodies))


def mean_features(image, channels, prefix=""):
    """Nodes that reduce an image input to its channel means, shape (1, channels)."""
    return [helper.make_node("GlobalAveragePool", [image], [prefix + "pooled"]),
            helper.make_node("Flatten", [prefix + "pooled"], [prefix + "features"], axis=1)]


def fixed_outputs(name, outputs, channels=3, size=("h", "w"), image="image"):
    """A network whose outputs are fixed values, whatever the image: each
    output is a Gemm of the channel means with zero weights and the values as
    bias. `outputs` is a list of (output name, values)."""
    nodes = mean_features(image, channels)
    inits = []
    shapes = []
    for out, values in outputs:
        values = np.asarray(values, dtype=np.float32).reshape(-1)
        nodes.append(helper.make_node("Gemm", ["features", out + "_w", out + "_b"], [out], transB=1))
        inits += [tensor(out + "_w", np.zeros((values.size, channels))), tensor(out + "_b", values)]
        shapes.append((out, [1, values.size]))
    return model(name, nodes, [(image, [1, channels, size[0], size[1]])], shapes, inits)


def mean_score(name, outputs, channels=3, image="image"):
    """A network whose outputs follow the image's brightness: each output is
    a list of (weight, bias) pairs, value = weight x mean of all channels +
    bias. `outputs` is a list of (output name, [(weight, bias), ...])."""
    nodes = mean_features(image, channels)
    inits = []
    shapes = []
    for out, pairs in outputs:
        weights = np.array([[w / channels] * channels for w, _ in pairs], dtype=np.float32)
        bias = np.array([b for _, b in pairs], dtype=np.float32)
        nodes.append(helper.make_node("Gemm", ["features", out + "_w", out + "_b"], [out], transB=1))
        inits += [tensor(out + "_w", weights), tensor(out + "_b", bias)]
        shapes.append((out, [1, len(pairs)]))
    return model(name, nodes, [(image, [1, channels, "h", "w"])], shapes, inits)


def window_scores(name, kernel, stride, values, channels=3, image="image", out="scores", bias=None):
    """A convolution of kernel x kernel windows at the given stride: channel 0
    is the window's mean brightness (over all input channels), the other
    `values - 1` channels are 0; `bias` (one value per channel) is added. One
    window gives `values` values."""
    weights = np.zeros((values, channels, kernel, kernel), dtype=np.float32)
    weights[0] = 1.0 / (channels * kernel * kernel)
    bias = np.zeros(values, dtype=np.float32) if bias is None else np.asarray(bias, dtype=np.float32)
    node = helper.make_node("Conv", [image, out + "_w", out + "_b"], [out], kernel_shape=[kernel, kernel],
                            strides=[stride, stride])
    return model(name, [node], [(image, [1, channels, "h", "w"])], [(out, [1, values, "oh", "ow"])],
                 [tensor(out + "_w", weights), tensor(out + "_b", bias)])


def pixel_mix(name, weights, image="image", out="out"):
    """A 1x1 convolution: output channel o = sum of weights[o][i] x input
    channel i, per pixel (the identity for the identity matrix)."""
    weights = np.asarray(weights, dtype=np.float32)
    node = helper.make_node("Conv", [image, out + "_w"], [out], kernel_shape=[1, 1])
    return model(name, [node], [(image, [1, weights.shape[1], "h", "w"])], [(out, [1, weights.shape[0], "h", "w"])],
                 [tensor(out + "_w", weights.reshape(weights.shape[0], weights.shape[1], 1, 1))])


def clip01(nodes, inits, value, out):
    """Nodes for out = min(max(value, 0), 1) as relu(v) - relu(v - 1)."""
    inits.append(tensor(out + "_one", 1.0))
    nodes += [helper.make_node("Relu", [value], [out + "_low"]),
              helper.make_node("Sub", [value, out + "_one"], [out + "_shift"]),
              helper.make_node("Relu", [out + "_shift"], [out + "_high"]),
              helper.make_node("Sub", [out + "_low", out + "_high"], [out])]


def point_segmentation(name, size, memory=0.5):
    """Inputs image, previous mask, positive and negative click maps; output
    clip(positive - negative + memory x previous, 0, 1). The image enters
    with zero weight, so that the network takes all four inputs."""
    nodes = [helper.make_node("Conv", ["image", "image_w"], ["image_part"], kernel_shape=[1, 1]),
             helper.make_node("Sub", ["positive", "negative"], ["clicks"]),
             helper.make_node("Mul", ["previous", "memory"], ["kept"]),
             helper.make_node("Add", ["clicks", "kept"], ["sum1"]),
             helper.make_node("Add", ["sum1", "image_part"], ["sum2"])]
    inits = [tensor("image_w", np.zeros((1, 3, 1, 1))), tensor("memory", memory)]
    clip01(nodes, inits, "sum2", "mask")
    inputs = [("image", [1, 3, size, size])] + [(n, [1, 1, size, size]) for n in ("previous", "positive", "negative")]
    return model(name, nodes, inputs, [("mask", [1, 1, size, size])], inits)


def conv_stack(name, channels, width, out_values, image="image"):
    """A small convolutional regressor: two 3x3 convolutions with ReLU of
    `width` channels, global pooling and a fully connected layer. Its weights
    are fixed pseudo-random numbers."""
    rng = np.random.default_rng(7)
    inits = [tensor("c1_w", rng.normal(0, 0.2, (width, channels, 3, 3))), tensor("c1_b", np.zeros(width)),
             tensor("c2_w", rng.normal(0, 0.1, (width, width, 3, 3))), tensor("c2_b", np.zeros(width)),
             tensor("fc_w", rng.normal(0, 0.1, (out_values, width))), tensor("fc_b", np.zeros(out_values))]
    nodes = [helper.make_node("Conv", [image, "c1_w", "c1_b"], ["c1"], kernel_shape=[3, 3], pads=[1, 1, 1, 1]),
             helper.make_node("Relu", ["c1"], ["r1"]),
             helper.make_node("Conv", ["r1", "c2_w", "c2_b"], ["c2"], kernel_shape=[3, 3], pads=[1, 1, 1, 1]),
             helper.make_node("Relu", ["c2"], ["r2"]),
             helper.make_node("GlobalAveragePool", ["r2"], ["pooled"]),
             helper.make_node("Flatten", ["pooled"], ["features"], axis=1),
             helper.make_node("Gemm", ["features", "fc_w", "fc_b"], ["values"], transB=1)]
    return model(name, nodes, [(image, [1, channels, "h", "w"])], [("values", [1, out_values])], inits)
