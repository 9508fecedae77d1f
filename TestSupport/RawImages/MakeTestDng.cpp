// Makes a DNG from a binary PPM (P6) or PGM (P5) with 8-bit samples, for test
// fixtures made at build time: ImageMagick reads DNG but cannot write it.
//
//   MakeTestDng <input.ppm|input.pgm> <output.dng> [orientation]
#include "TestSupport/RawImages/DngWriter.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The next header token of a PNM file, skipping white space and comments.
bool NextToken(std::istream& in, std::string& token)
{
    token.clear();
    int c;
    while ((c = in.get()) != EOF) {
        if (c == '#') {
            while ((c = in.get()) != EOF && c != '\n')
                ;
            continue;
        }
        if (std::isspace(c)) {
            if (!token.empty())
                return true;
            continue;
        }
        token.push_back(static_cast<char>(c));
    }
    return !token.empty();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: MakeTestDng <input.ppm|input.pgm> <output.dng> [orientation]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string magic, width, height, maxValue;
    if (!in || !NextToken(in, magic) || !NextToken(in, width) || !NextToken(in, height) || !NextToken(in, maxValue)
        || (magic != "P6" && magic != "P5") || maxValue != "255") {
        std::cerr << "MakeTestDng: " << argv[1] << " is not an 8-bit binary PPM or PGM\n";
        return 1;
    }
    const uint32_t w = static_cast<uint32_t>(std::stoul(width));
    const uint32_t h = static_cast<uint32_t>(std::stoul(height));
    const size_t channels = magic == "P6" ? 3 : 1;
    std::vector<uint8_t> pixels(size_t(w) * h * channels);
    in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    if (static_cast<size_t>(in.gcount()) != pixels.size()) {
        std::cerr << "MakeTestDng: " << argv[1] << " is truncated\n";
        return 1;
    }

    Orvane::Testing::DngWriter::Picture picture = channels == 3
                                                      ? Orvane::Testing::DngWriter::FromRgb8(w, h, pixels.data(), w * 3)
                                                      : Orvane::Testing::DngWriter::FromGray8(w, h, pixels.data(), w);
    if (argc > 3)
        picture.orientation = static_cast<uint16_t>(std::atoi(argv[3]));
    const std::string bytes = Orvane::Testing::DngWriter::Write(picture);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "MakeTestDng: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
