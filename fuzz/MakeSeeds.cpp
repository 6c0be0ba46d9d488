// Writes the seed corpus of the readers fuzzer into a folder: one seed per
// sample file, its first byte the index of the sample's extension in the
// list the fuzzer picks from.

#include "SampleFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " CORPUS-FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto& extensions = qw::samples::ReaderExtensions;
    for (const qw::samples::SampleFile& sample : qw::samples::AllSamples()) {
        const auto picked = std::find(extensions.begin(), extensions.end(), sample.Extension) - extensions.begin();
        std::ofstream seed(folder / ("seed-" + sample.Name), std::ios::binary);
        seed.put(static_cast<char>(picked));
        seed.write(reinterpret_cast<const char*>(sample.Contents.data()), static_cast<std::streamsize>(sample.Contents.size()));
        if (!seed) {
            std::cerr << "cannot write the seed " << sample.Name << " into " << folder << "\n";
            return 1;
        }
    }
    return 0;
}
