"""Converters from published network formats to the ONNX networks that the
model runtime (OpenCV 4.6's ONNX importer) loads: fp32 weights, opset 11,
no shape arithmetic in the graph, and a free height and width.

Each converter takes the unpacked package folder and the file named in the
model manifest and returns (onnx model, inputs, outputs), the last two as
neural_dat.write_dat takes them.
"""
import base64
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


def _tfjs_graph_weights(folder, manifest):
    """The weights of a TF.js graph model by name: float32, or float16 and
    uint8 quantised ones turned back into float32; int32 kept."""
    weights = {}
    for group in manifest:
        data = b"".join(open(os.path.join(folder, p), "rb").read() for p in group["paths"])
        offset = 0
        for entry in group["weights"]:
            count = int(np.prod(entry["shape"])) if entry["shape"] else 1
            quantization = entry.get("quantization")
            if quantization is None:
                dtype = {"float32": "<f4", "int32": "<i4"}[entry["dtype"]]
                values = np.frombuffer(data, dtype=dtype, count=count, offset=offset)
                offset += 4 * count
            elif quantization["dtype"] == "float16":
                values = np.frombuffer(data, dtype="<f2", count=count, offset=offset).astype(np.float32)
                offset += 2 * count
            elif quantization["dtype"] == "uint8":
                raw = np.frombuffer(data, dtype=np.uint8, count=count, offset=offset)
                values = raw.astype(np.float32) * quantization["scale"] + quantization["min"]
                offset += count
            else:
                raise ValueError("unsupported quantisation " + quantization["dtype"])
            weights[entry["name"]] = values.reshape(entry["shape"])
        if offset != len(data):
            raise ValueError("weight data of %d bytes, %d used" % (len(data), offset))
    return weights


def _same_pads(size, kernel, stride):
    """TensorFlow's SAME padding of one axis: (before, after, output size)."""
    out = -(-size // stride)
    total = max((out - 1) * stride + kernel - size, 0)
    return total // 2, total - total // 2, out


def tfjs_graph_segmentation(package, file, side=320):
    """A TF.js graph model of a segmentation network (NHWC, one RGB input of
    0..1, one probability map out), channels last turned channels first and
    wrapped for the segmentation task: the picture enters at side x side, is
    resized to the network's own size, and the map comes back resized to
    side x side. Outputs: the network's map ("probability", 0..1) and the
    same at side x side times 255 ("mask")."""
    path = os.path.join(package, file)
    with open(path, encoding="utf-8") as f:
        description = json.load(f)
    weights = _tfjs_graph_weights(os.path.dirname(path), description["weightsManifest"])
    graph = description["modelTopology"]["node"]
    signature = description["signature"]
    (input_name, input_spec), = signature["inputs"].items()
    (output_name, _), = signature["outputs"].items()
    net_side = int(input_spec["tensorShape"]["dim"][1]["size"])
    nodes = []
    inits = []
    shapes = {}  # tensor name -> (channels, height, width)
    names = {}

    def attr_list(node, key):
        return [int(v) for v in node["attr"][key]["list"]["i"]]

    def padding(node):
        return base64.b64decode(node["attr"]["padding"]["s"]).decode()

    def const(name):
        return weights[name]

    def ref(name):
        return names[name.split(":")[0]]

    nodes.append(helper.make_node("Resize", ["image", "in_roi", "in_scales"], ["net_input"], mode="linear",
                                  coordinate_transformation_mode="half_pixel"))
    inits += [nd.tensor("in_roi", np.zeros(0)), nd.tensor("in_scales", [1, 1, net_side / side, net_side / side])]
    consts = {n["name"] for n in graph if n["op"] == "Const"}
    for node in graph:
        op = node["op"]
        name = node["name"]
        inputs = [i for i in node.get("input", []) if not i.startswith("^")]
        out = name.replace("/", "_")
        if op == "Const":
            continue
        if op == "Placeholder":
            names[name] = "net_input"
            shapes["net_input"] = (3, net_side, net_side)
            continue
        if op in ("Conv2D", "DepthwiseConv2dNative"):
            source = ref(inputs[0])
            c, h, w = shapes[source]
            kernel = const(inputs[1])
            stride = attr_list(node, "strides")[1:3]
            if attr_list(node, "dilations") != [1, 1, 1, 1]:
                raise ValueError("unsupported dilation " + name)
            kh, kw = kernel.shape[0], kernel.shape[1]
            if padding(node) == "SAME":
                t, b, oh = _same_pads(h, kh, stride[0])
                l, r, ow = _same_pads(w, kw, stride[1])
            elif padding(node) == "VALID":
                t = b = l = r = 0
                oh, ow = (h - kh) // stride[0] + 1, (w - kw) // stride[1] + 1
            else:
                raise ValueError("unsupported padding " + name)
            if op == "Conv2D":
                weight = kernel.transpose(3, 2, 0, 1)
                group = 1
            else:
                # (kh, kw, channels, multiplier) -> (channels * multiplier, 1, kh, kw)
                weight = kernel.transpose(2, 3, 0, 1).reshape(kernel.shape[2] * kernel.shape[3], 1, kh, kw)
                group = kernel.shape[2]
            inits.append(nd.tensor(out + "_w", weight))
            nodes.append(helper.make_node("Conv", [source, out + "_w"], [out], kernel_shape=[kh, kw],
                                          strides=stride, pads=[t, l, b, r], group=group))
            shapes[out] = (weight.shape[0], oh, ow)
        elif op == "Conv2DBackpropInput":
            sizes = const(inputs[0])
            kernel = const(inputs[1])
            source = ref(inputs[2])
            c, h, w = shapes[source]
            stride = attr_list(node, "strides")[1:3]
            kh, kw = kernel.shape[0], kernel.shape[1]
            oh, ow = int(sizes[1]), int(sizes[2])
            if (h - 1) * stride[0] + kh != oh or (w - 1) * stride[1] + kw != ow:
                raise ValueError("unsupported transposed convolution " + name)
            # (kh, kw, out, in) -> (in, out, kh, kw)
            inits.append(nd.tensor(out + "_w", kernel.transpose(3, 2, 0, 1)))
            nodes.append(helper.make_node("ConvTranspose", [source, out + "_w"], [out], kernel_shape=[kh, kw],
                                          strides=stride))
            shapes[out] = (kernel.shape[2], oh, ow)
        elif op in ("Add", "AddV2", "Mul", "AddN"):
            operands = []
            shape = None
            for i in inputs:
                if i.split(":")[0] in consts:
                    value = np.asarray(const(i.split(":")[0]), dtype=np.float32)
                    if value.ndim == 1:
                        value = value.reshape(-1, 1, 1)
                    elif value.ndim == 4:
                        value = value.transpose(0, 3, 1, 2)
                    cname = out + "_c%d" % len(operands)
                    inits.append(nd.tensor(cname, value))
                    operands.append(cname)
                else:
                    operands.append(ref(i))
                    shape = shapes[ref(i)] if shape is None or np.prod(shapes[ref(i)]) > np.prod(shape) else shape
            kind = "Mul" if op == "Mul" else "Add"
            current = operands[0]
            for k, other in enumerate(operands[1:]):
                target = out if k == len(operands) - 2 else "%s_%d" % (out, k)
                nodes.append(helper.make_node(kind, [current, other], [target]))
                current = target
            shapes[out] = shape
        elif op in ("Relu", "Sigmoid"):
            source = ref(inputs[0])
            nodes.append(helper.make_node(op, [source], [out]))
            shapes[out] = shapes[source]
        elif op == "Relu6":
            source = ref(inputs[0])
            inits.append(nd.tensor(out + "_six", 6.0))
            nodes += [helper.make_node("Relu", [source], [out + "_low"]),
                      helper.make_node("Sub", [source, out + "_six"], [out + "_shift"]),
                      helper.make_node("Relu", [out + "_shift"], [out + "_high"]),
                      helper.make_node("Sub", [out + "_low", out + "_high"], [out])]
            shapes[out] = shapes[source]
        elif op == "AvgPool":
            source = ref(inputs[0])
            c, h, w = shapes[source]
            kernel = attr_list(node, "ksize")[1:3]
            stride = attr_list(node, "strides")[1:3]
            if padding(node) != "VALID":
                raise ValueError("unsupported pooling " + name)
            nodes.append(helper.make_node("AveragePool", [source], [out], kernel_shape=kernel, strides=stride))
            shapes[out] = (c, (h - kernel[0]) // stride[0] + 1, (w - kernel[1]) // stride[1] + 1)
        elif op == "ResizeBilinear":
            source = ref(inputs[0])
            c, h, w = shapes[source]
            size = const(inputs[1].split(":")[0])
            if node["attr"].get("align_corners", {}).get("b", False):
                raise ValueError("unsupported resize " + name)
            mode = "half_pixel" if node["attr"].get("half_pixel_centers", {}).get("b", False) else "asymmetric"
            inits += [nd.tensor(out + "_roi", np.zeros(0)),
                      nd.tensor(out + "_scales", [1, 1, int(size[0]) / h, int(size[1]) / w])]
            nodes.append(helper.make_node("Resize", [source, out + "_roi", out + "_scales"], [out], mode="linear",
                                          coordinate_transformation_mode=mode))
            shapes[out] = (c, int(size[0]), int(size[1]))
        else:
            raise ValueError("unsupported operation " + op)
        names[name] = out
    probability = ref(output_name)
    c, h, w = shapes[probability]
    if (c, h, w) != (1, net_side, net_side):
        raise ValueError("the network's map is %s" % ((c, h, w),))
    nodes.append(helper.make_node("Identity", [probability], ["probability"]))
    inits += [nd.tensor("out_roi", np.zeros(0)), nd.tensor("out_scales", [1, 1, side / net_side, side / net_side]),
              nd.tensor("out_bytes", 255.0)]
    nodes += [helper.make_node("Resize", [probability, "out_roi", "out_scales"], ["mask_unit"], mode="linear",
                               coordinate_transformation_mode="half_pixel"),
              helper.make_node("Mul", ["mask_unit", "out_bytes"], ["mask"])]
    proto = nd.model("tfjs_graph_segmentation", nodes, [("image", [1, 3, side, side])],
                     [("probability", [1, 1, net_side, net_side]), ("mask", [1, 1, side, side])], inits)
    return (proto, [nd.input_tensor("image", channels=3, order="RGB", scale=nd.UNIT)],
            [nd.output_tensor("probability"), nd.output_tensor("mask")])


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
    "tfjs-graph-segmentation": tfjs_graph_segmentation,
    "blazeface-landmarks": blazeface_landmarks,
    "face-feature": face_feature,
}
