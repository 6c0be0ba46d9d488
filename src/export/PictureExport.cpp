#include "export/PictureExport.h"

#include "export/AssemblerExport.h"
#include "export/IndexedExport.h"
#include "export/XexExport.h"
#include "core/LocalFiles.h"
#include "formats/PictureFile.h"

#include <QString>

#include <array>

namespace qw {
namespace {

constexpr std::array<ExportFormatInfo, 5> FormatTable = {{
    {ExportFormat::XEX, ".xex", "XEX Atari executable (*.xex)|*.xex", nullptr},
    {ExportFormat::ASM, ".asm", "ASM Assembler file (*.asm)|*.asm", nullptr},
    {ExportFormat::BMP, ".bmp", "BMP Windows Bitmap indexed (*.bmp)|*.bmp", EncodeIndexedBmp},
    {ExportFormat::PNG, ".png", "PNG Portable Network Graphics (*.png)|*.png", EncodeIndexedPng},
    {ExportFormat::GIF, ".gif", "GIF Compuserve GIF (*.gif)|*.gif", EncodeIndexedGif},
}};

const ExportFormatInfo& InfoOf(ExportFormat format) { return FormatTable[static_cast<std::size_t>(format)]; }

// The PC picture formats read the picture itself, not its screen memory.
std::string ExportIndexed(const Canvas& canvas, const ExportFormatInfo& format, std::string& fileName)
{
    const std::string target = ChangeFileExt(fileName, format.Extension);
    const std::vector<std::uint8_t> bytes = format.EncodeIndexed(MakeIndexedExport(canvas));
    if (bytes.empty())
        return target + ": the picture cannot be encoded";
    if (std::string reason = WriteFileAtomically(target, bytes); !reason.empty())
        return target + ": " + reason;
    fileName = target;
    return {};
}

} // namespace

std::span<const ExportFormatInfo> ExportFormats() { return FormatTable; }

std::string ExportFilter()
{
    std::string filter;
    for (const ExportFormatInfo& info : FormatTable) {
        if (!filter.empty())
            filter += '|';
        filter += info.Filter;
    }
    return filter;
}

const ExportFormatInfo* ExportFormatForName(const std::string& fileName)
{
    const QString extension = QString::fromStdString(ExtensionOf(fileName));
    for (const ExportFormatInfo& info : FormatTable)
        if (extension.compare(info.Extension, Qt::CaseInsensitive) == 0)
            return &info;
    return nullptr;
}

std::vector<std::string> ExportTargets(const std::string& fileName, ExportFormat format)
{
    std::vector<std::string> targets{ChangeFileExt(fileName, InfoOf(format).Extension)};
    if (format == ExportFormat::ASM)
        targets.push_back(ChangeFileExt(fileName, ".dat"));
    return targets;
}

std::string ExportPicture(const Canvas& canvas, ScreenMemory& screen, ExportFormat format, std::string& fileName)
{
    if (format == ExportFormat::XEX)
        return ExportXEX(canvas, screen, fileName);
    if (format == ExportFormat::ASM)
        return ExportASM(canvas, screen, fileName);
    return ExportIndexed(canvas, InfoOf(format), fileName);
}

} // namespace qw
