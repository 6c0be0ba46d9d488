#include "cli/QuietToolkitMessages.h"

#include <QtGlobal>

namespace qw::cli {
namespace {

QtMessageHandler Previous = nullptr;
thread_local int Decoding = 0; // files this thread is decoding now

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (Decoding > 0 && type != QtFatalMsg)
        return;
    Previous(type, context, message);
}

} // namespace

QuietToolkitMessages::QuietToolkitMessages() { ++Decoding; }

QuietToolkitMessages::~QuietToolkitMessages() { --Decoding; }

void QuietToolkitMessages::Install() { Previous = qInstallMessageHandler(FilterMessage); }

} // namespace qw::cli
