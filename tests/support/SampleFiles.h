#pragma once

// Valid picture files of every kind the open road reads, made in code: by the
// program's own writers from a patterned picture wherever a writer makes the
// layout, by hand for what no writer makes (PIC, the packed RIP stream, the
// HIP executable variant). The benchmarks, the fuzzer's seeds and the reader
// robustness test all start from these, so each kind is made in one place.

#include "core/PictureType.h"
#include "formats/PictureKinds.h"
#include "support/PckStreamBuilder.h"
#include "support/PicFiles.h"
#include "support/TestPicture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace qw::samples {

using test::Bytes;

// Every file extension the open road has a reader for, as file names end.
inline std::vector<std::string> ReaderExtensions()
{
    std::vector<std::string> extensions;
    for (const std::string& extension : ReadableExtensions())
        extensions.push_back(QString::fromStdString(extension).toLower().toStdString());
    return extensions;
}

struct SampleFile {
    std::string Name;      // a file stem and a label: "mic", "rip-packed"
    std::string Extension; // with the dot, as the reader is chosen by it
    Bytes Contents;

    std::string fileName() const { return Name + Extension; }

    // Names the sample, not its bytes, in test output.
    friend std::ostream& operator<<(std::ostream& out, const SampleFile& sample) { return out << sample.fileName(); }
};

// A new picture of a kind whose every picture column holds a different-looking
// pixel value. Writers keep only the bits their kind stores, so any byte will do.
inline test::TestPicture PatternedPicture(PictureType type)
{
    test::TestPicture picture = test::TestPicture::New(type);
    const int columns = picture.bitmap().width() / 2;
    const int rows = picture.bitmap().height();
    const Bytes values = test::PatternBytes(static_cast<std::size_t>(columns * rows), static_cast<unsigned>(type) + 1u);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            picture.setValue(x, y, values[static_cast<std::size_t>(y * columns + x)]);
    return picture;
}

// The writer whose files the reader of an extension reads (".apc" files are
// read as ".plm" ones), or nullptr when no writer makes that layout.
inline const PictureKind* WriterOfLayoutReadBy(const std::string& extension)
{
    const Reader reader = ReaderForExtension(extension);
    for (const PictureKind& kind : Kinds())
        if (ReaderForExtension(kind.SaveExtension) == reader)
            return &kind;
    return nullptr;
}

inline Bytes WrittenFile(const PictureKind& kind)
{
    test::TestPicture picture = PatternedPicture(kind.Type);
    return kind.Write(picture.bitmap(), picture.doc(), picture.state.Screen);
}

// A PIC file of 40 bytes by 192 lines in a compression mode (1 vertical, 2
// horizontal). Its stream has runs and literals with both short and two-byte
// counts; the two modes place the same stream differently.
inline Bytes PicFile(std::uint8_t mode)
{
    Bytes stream;
    const Bytes screen = test::PatternBytes(40 * 192, mode); // 7680 = 480 + 120 * 60: the records below fill it exactly
    auto literal = [&](std::size_t from, std::size_t count) {
        if (count < 128) {
            stream.push_back(static_cast<std::uint8_t>(0x80 + count));
        } else {
            stream.insert(stream.end(), {0x80, static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)});
        }
        stream.insert(stream.end(), screen.begin() + static_cast<std::ptrdiff_t>(from),
                      screen.begin() + static_cast<std::ptrdiff_t>(from + count));
    };
    auto run = [&](std::uint8_t value, std::size_t count) {
        if (count < 128) {
            stream.insert(stream.end(), {static_cast<std::uint8_t>(count), value});
        } else {
            stream.insert(stream.end(),
                          {0, static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count), value});
        }
    };
    literal(0, 300);
    run(0x55, 180);
    for (std::size_t at = 480; at < screen.size(); at += 60) {
        literal(at, 30);
        run(screen[at], 30);
    }
    test::PicHeader header;
    header.mode = mode;
    return test::PicFile(header, stream);
}

// A compressed RIP file (mode $10, 192 lines) whose stream mixes literals
// with matches of many distances and lengths, overlapping ones included.
inline Bytes PackedRipFile()
{
    constexpr int lines = 192;
    constexpr int unpackedSize = 2 * 40 * lines;
    const Bytes literals = test::PatternBytes(unpackedSize, 77);
    test::PckStreamBuilder stream;
    for (int token = 0, produced = 0; produced < unpackedSize; ++token) {
        if (token % 5 == 4) {
            const int length = 2 + token / 5 % 64;
            stream.match(2 + std::min(token % 256, produced - 2), length);
            produced += length;
        } else {
            stream.literal(literals[static_cast<std::size_t>(produced++)]);
        }
    }

    Bytes file = {'R', 'I', 'P', '1', '.', '0', ' ',
                  0x10,                  // mode: two-bit interlace
                  0,    1,               // packed
                  0,    33,              // header size
                  0,    80,              // width
                  0,    lines, 0,
                  0,    'T', ':',        // no text
                  8,    'C', 'M', ':',   // eight colours
                  0x00, 0x24, 0x46, 0x88, 0x02, 0xB4, 0x3A, 0xCC};
    const Bytes packed = stream.bytes();
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

// The HIP variant that is an Atari executable: two segments of 8000 bytes
// ($6010 to $7F4F), one per layer, and no colours.
inline Bytes HipExecutableFile()
{
    const Bytes segmentHeader = {0xFF, 0xFF, 0x10, 0x60, 0x4F, 0x7F};
    const Bytes screens = test::PatternBytes(16000, 9);
    Bytes file;
    file.reserve(2 * segmentHeader.size() + screens.size());
    file.insert(file.end(), segmentHeader.begin(), segmentHeader.end());
    file.insert(file.end(), screens.begin(), screens.begin() + 8000);
    file.insert(file.end(), segmentHeader.begin(), segmentHeader.end());
    file.insert(file.end(), screens.begin() + 8000, screens.end());
    return file;
}

// A CIN file whose four register tables change on every line, the most work
// a per-line render can have.
inline Bytes CinLineRegistersFile()
{
    Bytes file = WrittenFile(KindOf(PictureType::Cin));
    const Bytes tables = test::PatternBytes(4 * 256, 11);
    std::copy(tables.begin(), tables.end(), file.end() - 4 * 256);
    return file;
}

inline Bytes ValidFile(const std::string& extension)
{
    if (const PictureKind* kind = WriterOfLayoutReadBy(extension))
        return WrittenFile(*kind);
    return PicFile(2); // PIC is the one layout that no writer makes
}

// One valid file per reader extension, then the variants that take other
// roads through a reader.
inline std::vector<SampleFile> AllSamples()
{
    std::vector<SampleFile> samples;
    for (const std::string& extension : ReaderExtensions())
        samples.push_back({extension.substr(1), extension, ValidFile(extension)});
    samples.push_back({"pic-vertical", ".pic", PicFile(1)});
    samples.push_back({"rip-packed", ".rip", PackedRipFile()});
    samples.push_back({"hip-executable", ".hip", HipExecutableFile()});
    samples.push_back({"cin-lines", ".cin", CinLineRegistersFile()});
    return samples;
}

} // namespace qw::samples
