"""Converters from published network formats to the ONNX networks that the
model runtime (OpenCV 4.6's ONNX importer) loads: fp32 weights, opset 11,
no shape arithmetic in the graph, and a free height and width.

Each converter takes the unpacked package folder and the file named in the
model manifest and returns (onnx model, inputs, outputs), the last two as
neural_dat.write_dat takes them.
"""
import json
import os

import numpy as np
from onnx import helper

import neural_dat as nd


def _conv(nodes, inits, name, source, weight, bias, pad):
    """A convolution with stride 1; weight is (out, in, kh, kw)."""
    inits += [nd.tensor(name + "_w", weight), nd.tensor(name + "_b", bias)]
    nodes.append(helper.make_node("Conv", [source, name + "_w", name + "_b"], [name],
                                  kernel_shape=list(weight.shape[2:]), pads=[pad] * 4))
    return name


def waifu2x_vgg7(package, file):
    """waifu2x's torch JSON (vgg_7: seven 3x3 convolutions without padding,
    leaky ReLU 0.1 between them) behind an edge pad of the network's offset,
    so that the picture keeps its size. RGB in and out, 0..1."""
    with open(os.path.join(package, file), encoding="utf-8") as f:
        layers = json.load(f)
    offset = int(layers[0].get("model_config", {}).get("offset", len(layers)))
    nodes = []
    inits = [nd.numpy_helper.from_array(np.array([0, 0, offset, offset, 0, 0, offset, offset], dtype=np.int64),
                                        "pads")]
    nodes.append(helper.make_node("Pad", ["image", "pads"], ["padded"], mode="edge"))
    source = "padded"
    for i, layer in enumerate(layers):
        weight = np.asarray(layer["weight"], dtype=np.float32)
        bias = np.asarray(layer["bias"], dtype=np.float32)
        expected = (int(layer["nOutputPlane"]), int(layer["nInputPlane"]), int(layer["kH"]), int(layer["kW"]))
        if weight.shape != expected:
            raise ValueError("layer %d: weight shape %s, expected %s" % (i, weight.shape, expected))
        source = _conv(nodes, inits, "conv%d" % i, source, weight, bias, 0)
        if i + 1 < len(layers):
            nodes.append(helper.make_node("LeakyRelu", [source], [source + "_act"], alpha=0.1))
            source += "_act"
    nodes[-1].output[0] = "pixels"
    proto = nd.model("waifu2x_vgg7", nodes, [("image", [1, 3, "h", "w"])], [("pixels", [1, 3, "h", "w"])], inits)
    return (proto, [nd.input_tensor("image", channels=3, order="RGB", scale=nd.UNIT)],
            [nd.output_tensor("pixels", scale=nd.UNIT)])


def _tfjs_weights(folder, manifest):
    weights = {}
    for group in manifest:
        data = b"".join(open(os.path.join(folder, p), "rb").read() for p in group["paths"])
        offset = 0
        for entry in group["weights"]:
            if entry.get("dtype", "float32") != "float32" or "quantization" in entry:
                raise ValueError("unsupported weight " + entry["name"])
            count = int(np.prod(entry["shape"])) if entry["shape"] else 1
            values = np.frombuffer(data, dtype="<f4", count=count, offset=offset).reshape(entry["shape"])
            weights[entry["name"]] = values.astype(np.float32)
            offset += 4 * count
        if offset != len(data):
            raise ValueError("weight data of %d bytes, %d used" % (len(data), offset))
    return weights


def tfjs_keras_pooled(package, file):
    """A Keras functional model in TF.js layers format (Conv2D, ReLU,
    Concatenate, Add, nearest UpSampling2D), channels last turned channels
    first, followed by a 2 x 2 average pool: the x2 network's picture is
    brought back to the size of the (already enlarged) picture it was given,
    so that the size is kept. RGB in and out, 0..255."""
    path = os.path.join(package, file)
    folder = os.path.dirname(path)
    with open(path, encoding="utf-8") as f:
        description = json.load(f)
    weights = _tfjs_weights(folder, description["weightsManifest"])
    config = description["modelTopology"]["model_config"]["config"]
    nodes = []
    inits = []
    names = {}
    image = None
    for layer in config["layers"]:
        kind = layer["class_name"]
        name = layer["config"]["name"]
        inbound = [names[n[0]] for n in layer["inbound_nodes"][0]] if layer["inbound_nodes"] else []
        if kind == "InputLayer":
            if image is not None:
                raise ValueError("more than one input")
            image = names[name] = "image"
            continue
        cfg = layer["config"]
        if kind == "Conv2D":
            kernel = weights[name + "/kernel"]
            if cfg["strides"] != [1, 1] or cfg["dilation_rate"] != [1, 1] or cfg.get("groups", 1) != 1:
                raise ValueError("unsupported convolution " + name)
            if kernel.shape[0] != kernel.shape[1] or kernel.shape[0] % 2 == 0:
                raise ValueError("unsupported kernel " + name)
            pad = kernel.shape[0] // 2 if cfg["padding"] == "same" else 0
            bias = weights[name + "/bias"] if cfg["use_bias"] else np.zeros(kernel.shape[3], np.float32)
            out = _conv(nodes, inits, name, inbound[0], kernel.transpose(3, 2, 0, 1), bias, pad)
            if cfg["activation"] == "relu":
                nodes.append(helper.make_node("Relu", [out], [out + "_relu"]))
                out += "_relu"
            elif cfg["activation"] != "linear":
                raise ValueError("unsupported activation " + cfg["activation"])
        elif kind == "Activation":
            if cfg["activation"] != "relu":
                raise ValueError("unsupported activation " + cfg["activation"])
            out = name
            nodes.append(helper.make_node("Relu", inbound, [out]))
        elif kind == "Concatenate":
            if cfg["axis"] not in (-1, 3):
                raise ValueError("unsupported concatenation " + name)
            out = name
            nodes.append(helper.make_node("Concat", inbound, [out], axis=1))
        elif kind == "Add":
            out = name
            nodes.append(helper.make_node("Add", inbound, [out]))
        elif kind == "UpSampling2D":
            if cfg.get("interpolation", "nearest") != "nearest":
                raise ValueError("unsupported upsampling " + name)
            sy, sx = cfg["size"]
            out = name
            inits += [nd.tensor(name + "_roi", np.zeros(0)), nd.tensor(name + "_scales", [1, 1, sy, sx])]
            nodes.append(helper.make_node("Resize", [inbound[0], name + "_roi", name + "_scales"], [out],
                                          mode="nearest", coordinate_transformation_mode="asymmetric",
                                          nearest_mode="floor"))
        else:
            raise ValueError("unsupported layer " + kind)
        names[name] = out
    last = names[config["output_layers"][0][0]]
    nodes.append(helper.make_node("AveragePool", [last], ["pixels"], kernel_shape=[2, 2], strides=[2, 2]))
    proto = nd.model("keras_pooled", nodes, [("image", [1, 3, "h", "w"])], [("pixels", [1, 3, "h", "w"])], inits)
    return (proto, [nd.input_tensor("image", channels=3, order="RGB", scale=1.0)],
            [nd.output_tensor("pixels", scale=1.0)])


def tfjs_keras_pooled_grey(package, file):
    """The same network for a grey picture: the grey plane enters all three
    colour inputs and the mean of the three outputs comes out (1x1
    convolutions), since the processor reads one channel back from a model
    given one."""
    proto, _, outputs = tfjs_keras_pooled(package, file)
    graph = proto.graph
    for node in graph.node:
        node.input[:] = ["image3" if n == "image" else n for n in node.input]
        node.output[:] = ["pixels3" if n == "pixels" else n for n in node.output]
    graph.node.insert(0, helper.make_node("Conv", ["image", "spread_w"], ["image3"], kernel_shape=[1, 1]))
    graph.node.append(helper.make_node("Conv", ["pixels3", "mean_w"], ["pixels"], kernel_shape=[1, 1]))
    graph.initializer.extend([nd.tensor("spread_w", np.ones((3, 1, 1, 1))),
                              nd.tensor("mean_w", np.full((1, 3, 1, 1), 1.0 / 3.0))])
    del graph.input[:]
    graph.input.append(helper.make_tensor_value_info("image", nd.TensorProto.FLOAT, [1, 1, "h", "w"]))
    del graph.output[:]
    graph.output.append(helper.make_tensor_value_info("pixels", nd.TensorProto.FLOAT, [1, 1, "h", "w"]))
    nd.onnx.checker.check_model(proto)
    return proto, [nd.input_tensor("image", channels=1, order="RGB", scale=1.0)], outputs


def _nchw_input(proto, name):
    """The network with its NHWC image input and the Transpose to NCHW that
    follows it replaced by an NCHW input `name`, as the runtime binds images."""
    graph = proto.graph
    source = graph.input[0]
    dims = [d.dim_value for d in source.type.tensor_type.shape.dim]
    transposes = [n for n in graph.node if n.op_type == "Transpose" and list(n.input) == [source.name]]
    if len(transposes) != 1 or list(transposes[0].attribute[0].ints) != [0, 3, 1, 2]:
        raise ValueError("the network does not start with an NHWC to NCHW transpose")
    produced = transposes[0].output[0]
    graph.node.remove(transposes[0])
    for node in graph.node:
        node.input[:] = [name if n == produced else n for n in node.input]
    del graph.input[:]
    graph.input.append(helper.make_tensor_value_info(name, nd.TensorProto.FLOAT, [1, dims[3], dims[1], dims[2]]))
    nd.onnx.checker.check_model(proto)
    return proto


def blazeface_landmarks(packages, files):
    """Face detection in two networks: MediaPipe's BlazeFace for the back
    camera (a 256 x 256 RGB input in -1..1; per anchor a score and 16 box and
    key point values, 512 anchors of the 16 x 16 grid and 384 of the 8 x 8
    one) and the 68-point landmark network (a 64 x 64 grey crop in 0..1,
    136 coordinates relative to the crop), the extra network "landmarks"."""
    detector = _nchw_input(nd.onnx.load(os.path.join(packages[0], files[0])), "image")
    landmarks = nd.onnx.load(os.path.join(packages[1], files[1]))
    inputs = [nd.input_tensor("image", channels=3, order="RGB", scale=1.0 / 127.5, mean=127.5)]
    outputs = [nd.output_tensor(n) for n in ("Identity:0", "Identity_1:0", "Identity_2:0", "Identity_3:0")]
    extra = ("landmarks", landmarks, [nd.input_tensor("input", channels=1, order="RGB", scale=1.0 / 256.0)],
             [nd.output_tensor("output")])
    return detector, inputs, outputs, [extra]


def face_feature(package, file):
    """The face recognition network: a 112 x 112 RGB face aligned by its eyes,
    nose and mouth corners, (byte - 127) / 128, to 512 values."""
    proto = nd.onnx.load(os.path.join(package, file))
    return (proto, [nd.input_tensor("input", channels=3, order="RGB", scale=1.0 / 128.0, mean=127.0)],
            [nd.output_tensor("output")])


CONVERTERS = {
    "waifu2x-vgg7": waifu2x_vgg7,
    "tfjs-keras-pooled": tfjs_keras_pooled,
    "tfjs-keras-pooled-grey": tfjs_keras_pooled_grey,
    "blazeface-landmarks": blazeface_landmarks,
    "face-feature": face_feature,
}
