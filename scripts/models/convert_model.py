"""Converts unpacked model packages into a ".dat" file:
python3 convert_model.py <converter> <package folder> <file> <output.dat>

A model made of several packages names their folders and files separated by
commas, in the same order; its converter takes the two lists and may return
extra networks as a fourth item."""
import sys

import model_converters
import neural_dat

converter, package, file, output = sys.argv[1:5]
packages = package.split(",")
files = file.split(",")
if len(packages) == 1:
    result = model_converters.CONVERTERS[converter](packages[0], files[0])
else:
    result = model_converters.CONVERTERS[converter](packages, files)
neural_dat.write_dat(output, *result)
