#include "convert/IndexedImport.h"

#include "convert/ImportRecipes.h"
#include "core/PictureBitmap.h"
#include "core/Render.h"
#include "formats/PictureFile.h"
#include "formats/PictureKinds.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

namespace qw {
namespace {

constexpr std::size_t PaletteCapacity = 256;

// Entries 5 to 15 all holding the colour of entry 4: the filler of a
// two-layer palette, whose cells outside the type's grid repeat one colour.
bool HasSparseFiller(std::span<const Color> entries)
{
    return std::all_of(entries.begin() + 5, entries.begin() + 16,
                                               [&](Color entry) { return entry == entries[4]; });
}

// The most lines a picture of the recipe's type takes: MIC, GR9 and G10
// files end after the picture's last line (see EndAfterLastRow) and hold as
// many as the display shows; the other types have their own number.
int LinesHeld(const ImportRecipe& recipe)
{
    return IsOneScreenKind(recipe.Type) ? MaxScreenLines : KindOf(recipe.Type).Geometry.Height;
}

// Fills the screen memory from the picture, one byte per four picture
// columns, and returns how many lines the picture reached.
int FillLayers(const IndexedPicture& picture, const ImportRecipe& recipe, ScreenMemory& screen)
{
    if (picture.Width <= 0)
        return 0;
    const auto width = static_cast<std::size_t>(picture.Width);
    const std::size_t height = static_cast<std::size_t>(std::max(picture.Height, 0));
    const int heldRows = static_cast<int>(std::min(picture.Indices.size() / width, height));
    const int rows = std::min(heldRows, LinesHeld(recipe));
    const int bytes = std::min(picture.Width / 8, BytesPerLine);
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* row = picture.Indices.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < bytes; ++x) {
            const std::uint8_t* group = row + 8 * x;
            const ImportBytes made = recipe.Encode({group[0], group[2], group[4], group[6]});
            screen.LayerData1[y * BytesPerLine + x] = static_cast<std::uint8_t>(made.First);
            screen.LayerData2[y * BytesPerLine + x] = static_cast<std::uint8_t>(made.Second);
        }
    }
    return rows;
}

std::string TrimmedSpaces(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A dangling link counts as taken too: a file written under its name would land elsewhere.
bool NameIsTaken(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

} // namespace

ImportConverter ChooseConverter(std::span<const Color> palette)
{
    // A short palette counts as padded with black to its full 256 entries,
    // as BMP and GIF files store it, so the file format never changes the type.
    std::array<Color, PaletteCapacity> entries;
    entries.fill(MakeColor(0, 0, 0));
    std::copy_n(palette.begin(), std::min(palette.size(), PaletteCapacity), entries.begin());
    const std::size_t distinct = std::set<Color>(entries.begin(), entries.end()).size();
    if (distinct <= 4)
        return ImportConverter::Mic;
    if (distinct <= 9)
        return HasSparseFiller(entries) ? ImportConverter::Inp : ImportConverter::G10;
    if (distinct <= 16)
        return HasSparseFiller(entries) ? ImportConverter::Raw : ImportConverter::Gr9;
    if (distinct <= 30)
        return ImportConverter::Hip;
    if (distinct <= 64)
        return ImportConverter::Cin;
    if (distinct <= 144)
        return ImportConverter::Rip;
    return ImportConverter::Pzm;
}

// The converter puts its bytes into screen memory as a reader would; the
// renderer turns them into pixel values, and the type's own writer lays out
// the file, so every layout lives in one place. All of this happens in a
// private workspace, away from the documents the user has open.
ConvertedPicture ConvertIndexedPicture(const IndexedPicture& picture, const AtariColors& palette)
{
    return ConvertIndexedPicture(picture, ChooseConverter(picture.Palette), palette);
}

ImportConverter ConverterFor(RemapTarget target)
{
    switch (target) {
    case RemapTarget::Mic: return ImportConverter::Mic;
    case RemapTarget::Inp: return ImportConverter::Inp;
    case RemapTarget::G10: return ImportConverter::G10;
    case RemapTarget::Raw: return ImportConverter::Raw;
    case RemapTarget::Hip: return ImportConverter::Hip;
    case RemapTarget::Cin: return ImportConverter::Cin;
    case RemapTarget::Rip: return ImportConverter::Rip;
    case RemapTarget::Pzm: return ImportConverter::Pzm;
    }
    return ImportConverter::Mic;
}

ConvertedPicture ConvertIndexedPicture(const IndexedPicture& picture, ImportConverter converter,
                                       const AtariColors& palette)
{
    const ImportRecipe& recipe = RecipeFor(converter);
    const PictureKind& kind = KindOf(recipe.Type);
    const int lines = LinesHeld(recipe);

    DocumentRecord doc;
    ScreenMemory screen;
    kind.Read(doc, screen, nullptr);
    doc.Height = lines;
    const int rows = FillLayers(picture, recipe, screen);
    recipe.SetRegisters(PaletteEntries(picture.Palette), palette, doc);

    PictureBitmap bitmap(2 * doc.Width, lines);
    Canvas canvas{bitmap, doc, palette, kind};
    RenderScreenMemory(canvas, screen);

    ConvertedPicture converted{kind.SaveExtension, kind.Write(bitmap, doc, screen)};
    if (recipe.Finish != nullptr)
        recipe.Finish(converted.Bytes, rows, doc);
    return converted;
}

std::string MakeImportName(const std::string& chosenFile, const std::string& extension, const std::string& folder)
{
    const std::string base = std::filesystem::path(chosenFile).filename().string();
    const std::string stem = TrimmedSpaces(ChangeFileExt(base, ""));
    std::string name = ChangeFileExt(base, extension);
    for (long long counter = 0; NameIsTaken(std::filesystem::path(folder) / name); ++counter)
        name = stem + std::to_string(counter) + extension;
    return name;
}

} // namespace qw
