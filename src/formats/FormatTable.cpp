#include "formats/FormatTable.h"

#include "core/AppState.h"
#include "formats/Formats.h"
#include "formats/PictureFile.h"

#include <QString>

#include <array>

namespace qw {
namespace {

// In the order of ReadableExtensions.
constexpr std::array<Reader, ReadableExtensions.size()> Readers = {
    LoadMIC, LoadPIC, LoadGR9, LoadG10, LoadG11, LoadINP, LoadQWF, LoadRAW,
    LoadMCP, LoadCIN, LoadHIP, LoadRIP, LoadPLM, LoadPLM, LoadPZM, LoadPZM,
};

constexpr std::array<FormatWriter, 13> Writers = {{
    {mic, ".mic", SaveMIC}, {raw, ".raw", SaveRAW}, {mcp, ".mcp", SaveMCP}, {inp, ".inp", SaveINP},
    {qwf, ".qwf", SaveQWF}, {cin, ".cin", SaveCIN}, {hip, ".hip", SaveHIP}, {gr9, ".gr9", SaveGR9},
    {g10, ".g10", SaveG10}, {g11, ".g11", SaveG11}, {plm, ".plm", SavePLM}, {pzm, ".pzm", SavePZM},
    {rip, ".rip", SaveRIP},
}};

// The extension of the last path component, with its dot, or empty.
std::string ExtensionOf(const std::string& fileName)
{
    const std::size_t slash = fileName.find_last_of('/');
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return fileName.substr(dot);
}

std::string Upper(const std::string& text)
{
    return QString::fromStdString(text).toUpper().toStdString();
}

} // namespace

Reader ReaderForExtension(const std::string& fileName)
{
    const std::string extension = Upper(ExtensionOf(fileName));
    for (std::size_t i = 0; i < ReadableExtensions.size(); ++i)
        if (extension == ReadableExtensions[i])
            return Readers[i];
    return nullptr;
}

Reader DefaultsReaderFor(PictureType type)
{
    switch (type) {
    case mic: return LoadMIC;
    case inp: return LoadINP;
    case qwf: return LoadQWF;
    case raw: return LoadRAW;
    case mcp: return LoadMCP;
    case hip: return LoadHIP;
    case rip: return LoadRIP;
    case cin: return LoadCIN;
    case gr9: return LoadGR9;
    case g10: return LoadG10;
    case g11: return LoadG11;
    case plm: return LoadPLM;
    case pzm: return LoadPZM;
    case gr8: break;
    }
    return nullptr;
}

const FormatWriter* WriterFor(PictureType type)
{
    for (const FormatWriter& writer : Writers)
        if (writer.Type == type)
            return &writer;
    return nullptr;
}

const FormatWriter* WriterForExtension(const std::string& fileName)
{
    const std::string extension = Upper(ExtensionOf(fileName));
    for (const FormatWriter& writer : Writers)
        if (extension == Upper(writer.Extension))
            return &writer;
    return nullptr;
}

std::string ChangeFileExt(const std::string& fileName, const std::string& extension)
{
    const std::string current = ExtensionOf(fileName);
    return fileName.substr(0, fileName.size() - current.size()) + extension;
}

void SaveEmptyFile(AppState& state)
{
    if (!state.hasActiveDocument())
        return;
    if (const FormatWriter* writer = WriterFor(state.active().type()))
        writer->Write(state);
}

std::string WritePicture(AppState& state, PictureType type, std::string& fileName)
{
    const FormatWriter* writer = WriterFor(type);
    if (writer == nullptr)
        return "this kind of picture has no file format";
    if (!state.hasActiveDocument())
        return "no picture is open";
    const FileImage bytes = writer->Write(state);
    const std::string target = ChangeFileExt(fileName, writer->Extension);
    std::string error = WriteFileAtomically(target, bytes);
    if (error.empty())
        fileName = target;
    return error;
}

} // namespace qw
