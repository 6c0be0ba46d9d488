#include "cli/CliRun.h"
#include "support/GuiTest.h"
#include "support/ModalAnswer.h"
#include "support/StripePictures.h"
#include "support/TestPicture.h"

#include "convert/PictureImport.h"
#include "ui/convert/RemapDialog.h"
#include "document/AppState.h"
#include "document/DocumentImport.h"
#include "ui/document/DocumentWindow.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qw::test {
namespace {

// Four Atari colours, as the built-in palette shows them.
constexpr std::array<AtariValue, 4> StripeValues = {0x00, 0x46, 0x84, 0xCA};

// The stripe colours as a palette shows them.
std::array<QRgb, 4> StripeColors(const AtariColors& palette) { return StripeColorsOf(palette, StripeValues); }

TEST(PictureImportRoutes, ByTheChosenFilterThenByTheExtension)
{
    struct Case {
        int filterItem;
        const char* name;
        ImportRoute route;
    };
    const Case cases[] = {
        {1, "a.bmp", ImportRoute::Bmp}, {1, "a.GIF", ImportRoute::Gif}, {1, "a.Png", ImportRoute::Png},
        {1, "a.jpg", ImportRoute::None}, {1, "a", ImportRoute::None},   {2, "a.png", ImportRoute::Bmp},
        {3, "a.bmp", ImportRoute::Gif}, {4, "a.xyz", ImportRoute::Png},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImportRouteFor(c.filterItem, c.name), c.route) << c.filterItem << " " << c.name;
}

TEST(PictureImportOpen, UndecodablePicturesGiveTheirNameAndAReason)
{
    const TempFolder folder;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(40, 40, QImage::Format_RGB32).save(&buffer, "PNG");
    const Bytes truncated(png.begin(), png.begin() + png.size() / 2);
    QDir(QString::fromStdString(folder.path(""))).mkdir("folder.png");

    for (const std::string& name : {folder.write("text.png", Bytes{'h', 'e', 'l', 'l', 'o'}),
                                    folder.write("half.png", truncated), folder.path("folder.png"),
                                    folder.path("missing.gif")}) {
        const PcPictureLoad load = LoadPcPicture(name);
        EXPECT_TRUE(load.Picture.isNull()) << name;
        EXPECT_NE(load.Message.find("Cannot open " + name + ": "), std::string::npos) << load.Message;
    }
}

std::uint32_t Crc32(const Bytes& bytes, std::size_t from, std::size_t to)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = from; i < to; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A PNG whose header claims 30000 x 30000 pixels: the decoder would need
// gigabytes, so it is refused with its size before any is allocated.
TEST(PictureImportOpen, AHugePictureIsRefusedWithItsSize)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG");
    Bytes png(encoded.begin(), encoded.end());
    for (const std::size_t field : {16u, 20u}) // IHDR width and height, big-endian
        for (int i = 0; i < 4; ++i)
            png[field + i] = static_cast<std::uint8_t>(30000u >> (24 - 8 * i));
    const std::uint32_t crc = Crc32(png, 12, 29); // the chunk type and its data
    for (int i = 0; i < 4; ++i)
        png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));

    const TempFolder folder;
    const std::string name = folder.write("huge.png", png);
    const PcPictureLoad load = LoadPcPicture(name);
    EXPECT_TRUE(load.Picture.isNull());
    EXPECT_EQ(load.Message, "Cannot open " + name + ": the picture is too large (30000 x 30000 pixels)");
}

// A JPEG far larger than any conversion needs is decoded smaller while it
// is decoded, as its decoder can, instead of whole.
TEST(PictureImportOpen, AHugeJpegIsDecodedSmaller)
{
    const TempFolder folder;
    const std::string name = folder.path("huge.jpg");
    QImage huge(4200, 4200, QImage::Format_Grayscale8); // 70 MB once decoded as colours
    huge.fill(90);
    ASSERT_TRUE(huge.save(QString::fromStdString(name), "JPEG"));
    const PcPictureLoad load = LoadPcPicture(name);
    EXPECT_EQ(load.Message, "");
    EXPECT_EQ(load.Picture.size(), QSize(1050, 1050));
}

TEST(PictureImportOpen, RemapResultOpensAsTheChosenTypeNamedAfterThePicture)
{
    const TempFolder folder;
    AppState state;
    NewImageState newImage;
    const AtariColors& palette = state.ThePalette.AtariPalette;
    const ColorPicture source = ColorPictureFromImage(StripesPicture(StripeColors(palette)));
    const RemapOutput output = RemapImage(InitialRemapChoice(), BuildColorList(source), source, palette);

    // A file of the import name in the folder moves the name on.
    folder.write("sunset.mic", Bytes{1});
    const PreparedDocument prepared = ImportRemapResult(state, newImage, output, "/photos/sunset.png", folder.path(""));
    ASSERT_EQ(prepared.Status, OpenStatus::Ready) << prepared.Message;
    const DocumentRecord& doc = state.Documents[prepared.Index];
    EXPECT_EQ(doc.FileName, folder.path("sunset0.mic")) << "beside the files it avoids";
    EXPECT_EQ(doc.Type, PictureType::Mic);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(doc.Colors1[i], StripeValues[i]) << "register " << i;

    PictureBitmap bitmap;
    FinishDocument(state, prepared, bitmap);
    for (int stripe = 0; stripe < 4; ++stripe)
        EXPECT_EQ(ValueAt(bitmap, stripe * 40 + 20, 100) >> 4, stripe) << "stripe " << stripe;
}

TEST(PictureImportOpen, RemapResultKeepsTheChosenTypeThoughItUsesFewColours)
{
    // Four colours would make the import infer MIC; the user chose each of these.
    const TempFolder folder;
    const AtariColors& palette = AppState().ThePalette.AtariPalette;
    const ColorPicture source = ColorPictureFromImage(StripesPicture(StripeColors(palette)));
    const std::pair<RemapTarget, PictureType> chosen[] = {
        {RemapTarget::Raw, PictureType::Raw}, {RemapTarget::G10, PictureType::G10}, {RemapTarget::Cin, PictureType::Cin}, {RemapTarget::Pzm, PictureType::Pzm}};
    for (const auto& [target, type] : chosen) {
        AppState state;
        NewImageState newImage;
        RemapChoice choice = InitialRemapChoice();
        choice.Target = target;
        ResetFixedCells(choice);
        const RemapOutput output = RemapImage(choice, BuildColorList(source), source, palette);
        const PreparedDocument prepared = ImportRemapResult(state, newImage, output, "stripes.png", folder.path(""));
        ASSERT_EQ(prepared.Status, OpenStatus::Ready) << prepared.Message;
        const DocumentRecord& doc = state.Documents[prepared.Index];
        EXPECT_EQ(doc.Type, type) << doc.FileName;

        // The document shows what the dialog's preview showed.
        PictureBitmap bitmap;
        FinishDocument(state, prepared, bitmap);
        for (int y = 0; y < output.Preview.height; y += 7)
            for (int x = 0; x < output.Preview.width; x += 5)
                ASSERT_EQ(PictureBitmap::ColorOf(bitmap.row(y)[x]), output.Preview.at(x, y))
                    << doc.FileName << " at " << x << ", " << y;
    }
}

TEST(PictureImportIndexed, NotEightBitsIsRefusedAndTheChosenFileStays)
{
    const TempFolder folder;
    const std::string name = folder.path("truecolour.bmp");
    ASSERT_TRUE(QImage(16, 16, QImage::Format_RGB888).save(QString::fromStdString(name), "BMP"));
    AppState state;
    NewImageState newImage;
    const PreparedDocument prepared = ImportIndexedFile(state, newImage, name, ImportRoute::Bmp, folder.path(""));
    EXPECT_EQ(prepared.Status, OpenStatus::NotIndexed);
    EXPECT_EQ(prepared.Message, OnlyEightBitsMessage);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(name)));
}

// ---- In the editor ---------------------------------------------------------

// Answers the Remap Colors dialog as soon as it shows.
void AnswerRemapDialog(bool accept)
{
    WhenShown<RemapDialog>([accept](RemapDialog& dialog) { accept ? dialog.accept() : dialog.reject(); });
}

int DocumentCount(EditorFixture& editor) { return static_cast<int>(editor.window->mdiArea()->subWindowList().size()); }

TEST(OpenCommandPcPicture, GoesThroughTheRemapDialogAndOpensItsResult)
{
    EditorFixture editor;
    const TempFolder folder;
    const WorkingFolder working(QString::fromStdString(folder.path("")));
    const QString name = QString::fromStdString(folder.path("stripes.png"));
    ASSERT_TRUE(StripesPicture(StripeColors(editor.window->editor().Core.ThePalette.AtariPalette)).save(name));

    AnswerRemapDialog(false);
    editor.window->OpenDocument(name.toStdString());
    EXPECT_EQ(DocumentCount(editor), 0) << "Cancel opens nothing";

    // Another type chosen in the dialog: the document is the dialog's picture.
    RemapOutput accepted;
    WhenShown<RemapDialog>([&accepted](RemapDialog& dialog) {
        for (QRadioButton* item : dialog.findChildren<QRadioButton*>())
            if (item->text() == "INP (9 colors)")
                item->click();
        dialog.accept();
        accepted = dialog.result();
    });
    editor.window->OpenDocument(name.toStdString());
    ASSERT_EQ(DocumentCount(editor), 1);
    EXPECT_EQ(ShownTitle(editor.window->mdiArea()->activeSubWindow()), "stripes.inp*") << "no file holds it yet";
    EXPECT_EQ(editor.window->editor().Core.active().Type, PictureType::Inp);
    const PictureBitmap& shown = editor.window->activeDocumentWindow()->bitmap();
    ASSERT_EQ(shown.height(), accepted.Preview.height);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(PictureBitmap::ColorOf(shown.row(y)[x]), accepted.Preview.at(x, y)) << x << ", " << y;
    EXPECT_TRUE(editor.prompts->Errors.isEmpty()) << editor.prompts->Errors.join("; ").toStdString();
}

// A small photograph-like picture: smooth hues across, light down.
QImage GradientPicture()
{
    QImage image(48, 36, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor::fromHsv(7 * x, 180, 40 + 5 * y));
    return image;
}

TEST(OpenCommandPcPicture, TheDialogAsItOpensGivesTheCommandLinesPicture)
{
    EditorFixture editor;
    const TempFolder folder;
    const std::string photo = folder.path("gradient.png");
    ASSERT_TRUE(GradientPicture().save(QString::fromStdString(photo)));
    const std::string converted = folder.path("by-the-command-line.mic");
    const CliRun run = RunCli({"convert", photo, "-o", converted});
    ASSERT_EQ(run.Status, 0) << run.Err;

    AnswerRemapDialog(true);
    editor.window->OpenDocument(photo);
    ASSERT_EQ(DocumentCount(editor), 1);
    const DocumentRecord fromDialog = editor.window->editor().Core.active();
    const PictureBitmap dialogBitmap = editor.window->activeDocumentWindow()->bitmap();
    editor.window->OpenDocument(converted);
    ASSERT_EQ(DocumentCount(editor), 2);
    EXPECT_EQ(fromDialog.Colors1, editor.window->editor().Core.active().Colors1);
    const PictureBitmap& cliBitmap = editor.window->activeDocumentWindow()->bitmap();
    ASSERT_EQ(dialogBitmap.height(), cliBitmap.height());
    for (int y = 0; y < cliBitmap.height(); ++y)
        for (int x = 0; x < cliBitmap.width(); x += 2)
            ASSERT_EQ(ValueAt(dialogBitmap, x / 2, y), ValueAt(cliBitmap, x / 2, y)) << x / 2 << ", " << y;
}

TEST(OpenCommandPcPicture, UndecodableAndCutShortPicturesAreReportedWithoutADialog)
{
    EditorFixture editor;
    const TempFolder folder;
    const QString whole = QString::fromStdString(folder.path("whole.bmp"));
    ASSERT_TRUE(StripesPicture(StripeColors(editor.window->editor().Core.ThePalette.AtariPalette)).save(whole));
    const Bytes bmp = ReadAll(whole.toStdString());
    const std::string half = folder.write("half.bmp", Bytes(bmp.begin(), bmp.begin() + bmp.size() / 2));

    editor.window->OpenDocument(folder.write("broken.gif", Bytes{'G', 'I', 'F', '8'}));
    editor.window->OpenDocument(half);
    EXPECT_EQ(DocumentCount(editor), 0);
    ASSERT_EQ(editor.prompts->Errors.size(), 2);
    EXPECT_TRUE(editor.prompts->Errors[0].startsWith("Cannot open ")) << editor.prompts->Errors[0].toStdString();
    EXPECT_EQ(editor.prompts->Errors[1].toStdString(), "Cannot open " + half + ": the picture is damaged or incomplete");
}

TEST(ImportCommand, AnIndexedBitmapBecomesADocumentOfItsKind)
{
    EditorFixture editor;
    const TempFolder folder;
    const WorkingFolder working(QString::fromStdString(folder.path("")));
    const QString indexed = QString::fromStdString(folder.path("stripes.bmp"));
    ASSERT_TRUE(IndexedStripes(StripeColors(editor.window->editor().Core.ThePalette.AtariPalette)).save(indexed, "BMP"));
    const QString truecolour = QString::fromStdString(folder.path("photo.bmp"));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB888).save(truecolour, "BMP"));

    editor.prompts->ImportAnswers = {{truecolour, 0}, {indexed, 2}};
    editor.window->importIndexedPicture();
    EXPECT_EQ(DocumentCount(editor), 0);
    EXPECT_EQ(editor.prompts->Informations, QStringList{"Only 8 Bits Per Pixel !"});

    editor.window->importIndexedPicture();
    ASSERT_EQ(DocumentCount(editor), 1);
    EXPECT_EQ(ShownTitle(editor.window->mdiArea()->activeSubWindow()), "stripes.mic*") << "no file holds it yet";
    const DocumentRecord& doc = editor.window->editor().Core.active();
    EXPECT_EQ(doc.Type, PictureType::Mic);
    EXPECT_EQ(doc.Colors1[1], StripeValues[1]);
    EXPECT_TRUE(editor.prompts->LastImportFilter.startsWith("All indexed image types (*.bmp, *.gif, *.png)|"));
}

} // namespace
} // namespace qw::test
