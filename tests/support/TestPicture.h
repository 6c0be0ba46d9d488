#pragma once

#include "core/PictureBitmap.h"
#include "core/PixelModel.h"
#include "core/Render.h"
#include "document/AppState.h"
#include "document/DocumentOpener.h"
#include "formats/PictureKinds.h"
#include "formats/PictureSaving.h"
#include "support/PixelValues.h"

#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace qw::test {

using Bytes = std::vector<std::uint8_t>;

// A fresh application state with one open document, as the editor has right
// after opening a file or making a new picture.
struct TestPicture {
    AppState state;
    NewImageState newImage;
    OpenedPicture opened;

    // A new picture of a kind the New Image dialog offers.
    static TestPicture New(PictureType type)
    {
        TestPicture picture;
        SetNewImageType(picture.newImage, type);
        picture.opened = OpenPicture(picture.state, picture.newImage, "image0");
        return picture;
    }

    static TestPicture Open(const std::string& path)
    {
        TestPicture picture;
        picture.opened = OpenPicture(picture.state, picture.newImage, path);
        return picture;
    }

    bool ok() const { return opened.Prepared.Status == OpenStatus::Ready; }
    DocumentRecord& doc() { return state.active(); }
    PictureBitmap& bitmap() { return *opened.Bitmap; }

    Canvas canvas() { return state.canvas(opened.Prepared.Index, *opened.Bitmap); }

    // Renders the screen memory into the picture, as after a read.
    void render()
    {
        Canvas target = canvas();
        RenderScreenMemory(target, state.Screen);
    }

    void plot(int column, int row)
    {
        Canvas target = canvas();
        PlotPixel(target, column, row);
    }

    // Pixel value of a picture column.
    std::uint8_t value(int column, int row) const { return ValueAt(*opened.Bitmap, column, row); }

    // Writes a pixel value into a picture column, with the colour it shows there.
    void setValue(int column, int row, std::uint8_t value)
    {
        PutColumn(bitmap(), 2 * column, row, canvas().colorOf(value, row), value);
    }

    // All pixel values, row by row, one per picture column.
    Bytes values() const
    {
        Bytes all;
        const PictureBitmap& picture = *opened.Bitmap;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); x += 2)
                all.push_back(PictureBitmap::ValueOf(picture.row(y)[x]));
        return all;
    }
};

// A private folder for the files one test writes.
class TempFolder {
public:
    // The name's bytes as they are: a name need not be UTF-8.
    std::string path(const std::string& name) const { return dir_.path().toStdString() + '/' + name; }

    std::string write(const std::string& name, const Bytes& bytes) const
    {
        const std::string full = path(name);
        std::ofstream(full, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return full;
    }

private:
    QTemporaryDir dir_;
};

inline Bytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Deterministic filler bytes, so that every screen byte of a fixture differs
// from its neighbours.
inline Bytes PatternBytes(std::size_t count, std::uint32_t seed = 1)
{
    Bytes bytes(count);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& byte : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        byte = static_cast<std::uint8_t>(x);
    }
    return bytes;
}

// A picture of a kind as a reader shows it: patterned screen memory rendered
// with the given registers, so its pixel values follow the kind's structure.
inline TestPicture RenderedPattern(PictureType type, const std::vector<std::uint8_t>& colors1 = {},
                                   const std::vector<std::uint8_t>& colors2 = {})
{
    TestPicture picture = TestPicture::New(type);
    std::copy(colors1.begin(), colors1.end(), picture.doc().Colors1.begin());
    std::copy(colors2.begin(), colors2.end(), picture.doc().Colors2.begin());
    const Bytes first = PatternBytes(ScreenMemorySize, 3);
    const Bytes second = PatternBytes(ScreenMemorySize, 4);
    std::copy(first.begin(), first.end(), picture.state.Screen.LayerData1.begin());
    std::copy(second.begin(), second.end(), picture.state.Screen.LayerData2.begin());
    picture.render();
    return picture;
}

} // namespace qw::test
