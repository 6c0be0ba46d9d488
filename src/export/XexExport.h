#pragma once

#include "core/Canvas.h"
#include "core/InterruptCleanup.h"
#include "export/AssemblerExport.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace qw {

// XEX export: the viewer's source and data file go into a private temporary
// folder, the assembler turns them into the executable there, and only the
// executable is written at the target (whole or not at all). A user's own
// NAME.asm or NAME.dat beside the target is never touched.
//
// The assembler runs as a process of its own; the editor starts it and goes
// on, and hears of the end through finished().

// The names of the source and the data file in the private folder.
inline constexpr char XexSourceName[] = "picture.asm";
inline constexpr char XexDataName[] = "picture.dat";

class XexExport : public QObject {
    Q_OBJECT
public:
    explicit XexExport(QString assembler = QStringLiteral("64tass"), QObject* parent = nullptr);
    ~XexExport() override;

    // Builds the files from the picture as it is now (later changes do not
    // reach the executable) and starts the assembler, writing target (its
    // extension made ".xex") when it succeeds. Returns the target's name and
    // why nothing could be started, or empty; finished() follows every start
    // that returned empty, exactly once.
    std::string start(const Canvas& canvas, ScreenMemory& screen, const std::string& target);

    // The same for viewer files made already; their source reads XexDataName.
    std::string start(const ViewerFiles& files, PictureType type, const std::string& target);

    bool isRunning() const;

    // Stops a run; finished() reports it as cancelled.
    void cancel();

    // Blocks until the run ends (for the command-line tool) and returns its
    // result, as finished() carries it.
    std::string waitForFinished();

    // The executable's name once written.
    const std::string& target() const { return target_; }

Q_SIGNALS:
    // Empty on success; otherwise the target's name and what went wrong, the
    // assembler's own error line included when it failed.
    void finished(const QString& error);

private:
    std::string writeFiles(const ViewerFiles& files);
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void onError(QProcess::ProcessError error);
    void finish(std::string error);
    std::string collectExecutable(int exitCode, QProcess::ExitStatus status);

    QString assembler_;
    std::unique_ptr<QTemporaryDir> folder_;
    // The folder, its files and the assembler, for an interrupted run to remove.
    std::vector<std::unique_ptr<InterruptCleanup>> leftovers_;
    QProcess process_;
    std::string target_;
    std::string result_;
    bool running_ = false;
    bool cancelled_ = false;
};

// The blocking form: export and wait. On success fileName becomes the
// executable's name and the result is empty; otherwise it says what failed.
std::string ExportXEX(const Canvas& canvas, ScreenMemory& screen, std::string& fileName);

} // namespace qw
