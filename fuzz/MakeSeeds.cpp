// Writes the seed corpus of the readers fuzzer into a folder: one seed per
// sample file. The low nibble of its first byte is the index of the sample's
// extension in the list the fuzzer picks from; the high nibble, the kind
// whose writer runs on the opened picture, differs from seed to seed.

#include "support/SampleFiles.h"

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
    const std::vector<std::string> extensions = qw::samples::ReaderExtensions();
    int saveAs = 0;
    for (const qw::samples::SampleFile& sample : qw::samples::AllSamples()) {
        const auto extension = std::find(extensions.begin(), extensions.end(), sample.Extension) - extensions.begin();
        std::ofstream seed(folder / ("seed-" + sample.Name), std::ios::binary);
        seed.put(static_cast<char>(saveAs << 4 | extension));
        seed.write(reinterpret_cast<const char*>(sample.Contents.data()), static_cast<std::streamsize>(sample.Contents.size()));
        if (!seed) {
            std::cerr << "cannot write the seed " << sample.Name << " into " << folder << "\n";
            return 1;
        }
        saveAs = (saveAs + 1) % qw::PictureTypeCount;
    }
    return 0;
}
