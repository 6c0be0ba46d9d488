#include "cli/QuietToolkitMessages.h"

#include "cli/CliReport.h"

#include <QtGlobal>

#include <cstdio>
#include <mutex>

namespace qw::cli {
namespace {

std::mutex Guard;
int Decoding = 0;             // threads decoding now
std::FILE* Nowhere = nullptr; // the stream that stands in for stderr meanwhile
std::FILE* Saved = nullptr;   // stderr as it was before the first of them
thread_local int DecodingHere = 0;

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (DecodingHere > 0 && type != QtFatalMsg)
        return;
    WriteOnStderr(qFormatLogMessage(type, context, message).toStdString() + '\n');
}

} // namespace

QuietToolkitMessages::QuietToolkitMessages()
{
    ++DecodingHere;
    const std::lock_guard<std::mutex> lock(Guard);
    if (Decoding++ > 0 || Nowhere == nullptr)
        return;
    std::fflush(stderr);
    Saved = stderr;
    stderr = Nowhere; // the C library's streams are variables that may be set
}

QuietToolkitMessages::~QuietToolkitMessages()
{
    --DecodingHere;
    const std::lock_guard<std::mutex> lock(Guard);
    if (--Decoding > 0 || Saved == nullptr)
        return;
    std::fflush(Nowhere);
    stderr = Saved;
    Saved = nullptr;
}

void QuietToolkitMessages::Install()
{
    qInstallMessageHandler(FilterMessage);
    Nowhere = std::fopen("/dev/null", "we");
}

} // namespace qw::cli
