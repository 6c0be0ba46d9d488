#include "export/XexExport.h"

#include "export/AssemblerExport.h"
#include "core/LocalFiles.h"
#include "formats/PictureFile.h"

#include <QFile>

namespace qw {
namespace {

// The executable's name inside the private folder; the assembler runs
// there, so its error lines name the source without a folder.
const QString ExecutableName = QStringLiteral("picture.xex");

// The assembler needs a fraction of a second; a run this long has hung.
constexpr int AssemblerTimeoutMs = 60 * 1000;

// The line of the assembler's output that says what is wrong: its first error
// line, else its last line, else its exit status.
std::string AssemblerComplaint(const QByteArray& output, int exitCode)
{
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray& line : lines)
        if (line.contains("error:"))
            return line.trimmed().toStdString();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (!line->trimmed().isEmpty())
            return line->trimmed().toStdString();
    return "exit status " + std::to_string(exitCode);
}

} // namespace

XexExport::XexExport(QString assembler, QObject* parent) : QObject(parent), assembler_(std::move(assembler))
{
    process_.setProcessChannelMode(QProcess::MergedChannels);
    connect(&process_, &QProcess::finished, this, &XexExport::onFinished);
    connect(&process_, &QProcess::errorOccurred, this, &XexExport::onError);
}

XexExport::~XexExport()
{
    if (running_) {
        disconnect(&process_, nullptr, this, nullptr); // no report from a half-destroyed object
        process_.kill();
        process_.waitForFinished();
    }
}

std::string XexExport::start(const Canvas& canvas, ScreenMemory& screen, const std::string& target)
{
    return start(MakeViewerFiles(canvas, screen, XexDataName), canvas.Doc.Type, target);
}

std::string XexExport::start(const ViewerFiles& files, PictureType type, const std::string& target)
{
    if (running_)
        return target + ": an executable export is already running";
    target_ = ChangeFileExt(target, ".xex");
    result_.clear();
    cancelled_ = false;
    if (std::string reason = writeFiles(files); !reason.empty())
        return target_ + ": " + reason;

    process_.setWorkingDirectory(folder_->path());
    running_ = true;
    // A signal between the start and the registration would leave the
    // assembler running: it waits until the assembler is registered.
    const InterruptsHeld held;
    process_.setChildProcessModifier(AcceptInterruptsInChild);
    process_.start(assembler_, {"--atari-xex", "--quiet", "-D", QString("ftype=%1").arg(static_cast<int>(type)), "-o",
                                ExecutableName, QString::fromLatin1(XexSourceName)});
    leftovers_.push_back(std::make_unique<InterruptCleanup>(static_cast<pid_t>(process_.processId())));
    return {};
}

std::string XexExport::writeFiles(const ViewerFiles& files)
{
    {
        // Registered before a signal can ask to remove it.
        const InterruptsHeld held;
        folder_ = std::make_unique<QTemporaryDir>();
        if (!folder_->isValid())
            return "cannot make a temporary folder: " + folder_->errorString().toStdString();
        leftovers_.push_back(
            std::make_unique<InterruptCleanup>(InterruptCleanup::Kind::Folder, folder_->path().toStdString()));
    }
    for (const QString& name : {QString::fromLatin1(XexSourceName), QString::fromLatin1(XexDataName), ExecutableName})
        leftovers_.push_back(
            std::make_unique<InterruptCleanup>(InterruptCleanup::Kind::File, folder_->filePath(name).toStdString()));
    if (std::string reason = WriteViewerFiles(files, folder_->filePath(XexDataName).toStdString(),
                                              folder_->filePath(XexSourceName).toStdString());
        !reason.empty())
        return "cannot write the temporary file " + reason;
    return {};
}

bool XexExport::isRunning() const { return running_; }

void XexExport::cancel()
{
    if (!running_)
        return;
    cancelled_ = true;
    process_.kill();
}

std::string XexExport::waitForFinished()
{
    if (running_ && !process_.waitForFinished(AssemblerTimeoutMs) && running_) {
        process_.kill();
        process_.waitForFinished();
        finish("the assembler " + assembler_.toStdString() + " did not finish within " +
               std::to_string(AssemblerTimeoutMs / 1000) + " seconds");
    }
    return result_;
}

void XexExport::onFinished(int exitCode, QProcess::ExitStatus status)
{
    if (running_)
        finish(cancelled_ ? "the export was cancelled" : collectExecutable(exitCode, status));
}

void XexExport::onError(QProcess::ProcessError error)
{
    // Every other error ends in finished() as well.
    if (error == QProcess::FailedToStart && running_)
        finish("the assembler " + assembler_.toStdString() +
               " could not be started (is it installed? scripts/setup installs it)");
}

std::string XexExport::collectExecutable(int exitCode, QProcess::ExitStatus status)
{
    const std::string name = assembler_.toStdString();
    if (status != QProcess::NormalExit)
        return "the assembler " + name + " crashed";
    if (exitCode != 0)
        return "the assembler " + name + " failed: " + AssemblerComplaint(process_.readAll(), exitCode);
    QFile executable(folder_->filePath(ExecutableName));
    if (!executable.open(QIODevice::ReadOnly))
        return "the assembler " + name + " wrote no executable";
    const QByteArray bytes = executable.readAll();
    return WriteFileAtomically(target_, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void XexExport::finish(std::string error)
{
    running_ = false;
    folder_.reset(); // the source, data file and scratch files go with it
    leftovers_.clear();
    result_ = error.empty() ? error : target_ + ": " + error;
    Q_EMIT finished(QString::fromStdString(result_));
}

std::string ExportXEX(const Canvas& canvas, ScreenMemory& screen, std::string& fileName)
{
    XexExport run;
    std::string failure = run.start(canvas, screen, fileName);
    if (failure.empty())
        failure = run.waitForFinished();
    if (failure.empty())
        fileName = run.target();
    return failure;
}

} // namespace qw
