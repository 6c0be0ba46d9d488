#include "ui/FileFilters.h"

#include "formats/PictureKinds.h"

namespace qw {

const char* const OpenDialogFilter =
    "All image types|*.mic;*.pic;*.gr9;*.g10;*.g11;*.raw;*.mcp;*.inp;*.qwf;*.hip;*.rip;*.cin;*.plm;*.pzm;*.apc;*.ilc;"
    "*.bmp;*.gif;*.png;*.jpg;*.jpeg|MIC Micropaint (*.mic)|*.mic|GR9 Graphics 9 (*.gr9)|*.gr9|G10 Graphics 10 (*.g10)|*.g10|"
    "G11 Graphics 11 (*.g11)|*.g11|PIC Koala Microillustrator (*.pic)|*.pic|RAW XLPaint MAX (*.raw)|*.raw|"
    "MCP McPainter (*.mcp)|*.mcp|INP InterPainter (*.inp)|*.inp|QWF Quiltwork (*.qwf)|*.qwf|"
    "HIP HARD Interlace Picture (*.hip)|*.hip|RIP ROCKY Interlace Picture (*.rip)|*.rip|"
    "CIN Champions Interlace (*.cin)|*.cin|PLM Plama 256 (*.plm)|*.plm|APC APAC (*.apc)|*.apc|PZM PZM (*.pzm)|*.pzm|"
    "ILC ILC (*.ilc)|*.ilc|BMP Windows Bitmap (*.bmp)|*.bmp|GIF Compuserve GIF (*.gif)|*.gif|"
    "PNG Portable Network Graphics (*.png)|*.png|JPEG picture (*.jpg)|*.jpg;*.jpeg";

const char* const ImportDialogFilter =
    "All indexed image types (*.bmp, *.gif, *.png)|*.bmp;*.gif;*.png|BMP Windows Bitmap indexed (*.bmp)|*.bmp|"
    "GIF Compuserve GIF (*.gif)|*.gif|PNG Portable Network Graphics (*.png)|*.png";

const char* const SaveDialogFilter =
    "All files (*.*)|*.*|MIC Micropaint (*.mic)|*.mic|RAW XLPaint MAX (*.raw)|*.raw|MCP McPainter (*.mcp)|*.mcp|"
    "INP InterPainter (*.inp)|*.inp|QWF Quiltwork (*.qwf)|*.qwf|CIN Champions Interlace (*.cin)|*.cin|"
    "HIP HARD Interlace Pictures (*.hip)|*.hip|GR9 Graphics 9 (*.gr9)|*.gr9|G10 Graphics 10 (*.g10)|*.g10|"
    "G11 Graphics 11 (*.g11)|*.g11|PLM Plama 256 (*.plm)|*.plm|PZM Pryzm (*.pzm)|*.pzm|"
    "RIP Rocky Interlace Pictures (*.rip)|*.rip";

QString SaveFilterOf(PictureType type)
{
    const PictureKind* kind = FindKind(type);
    return kind != nullptr ? QString(kind->SaveFilter) : QString();
}

int SaveAsIndexOf(PictureType type)
{
    const PictureKind* kind = FindKind(type);
    return kind != nullptr ? kind->SaveAsPosition : 1;
}

std::optional<PictureType> TypeOfSaveAsIndex(int index)
{
    for (const PictureKind& kind : Kinds())
        if (kind.SaveAsPosition == index)
            return kind.Type;
    return std::nullopt;
}

QStringList DialogFilters(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        // The toolkit reads the patterns from the last parentheses of an
        // entry and shows the entry as it stands: the patterns take the place
        // of a list the description gives in its own words, so that an entry
        // shows one list, not two.
        if (const qsizetype open = description.lastIndexOf('('); open >= 0 && description.endsWith(')'))
            description.truncate(open);
        filters << description.trimmed() + " (" + patterns + ')';
    }
    return filters;
}

} // namespace qw
