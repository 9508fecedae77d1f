"""Converts one unpacked model package into a ".dat" file:
python3 convert_model.py <converter> <package folder> <file> <output.dat>"""
import sys

import model_converters
import neural_dat

converter, package, file, output = sys.argv[1:5]
proto, inputs, outputs = model_converters.CONVERTERS[converter](package, file)
neural_dat.write_dat(output, proto, inputs, outputs)
