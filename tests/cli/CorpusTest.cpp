// The command-line tool on a corpus of picture files of every kind, each
// output compared with its record under recorded/ (see CorpusRecord.h): any
// change in the bytes a reader, the colour grid or a writer produces, in an
// exit status or in what info prints fails here, named by the file, the
// command and the first byte or pixel that differs; the output is kept for a
// look. PNG outputs are compared by their decoded samples. The test needs
// nothing of the program but the built tool, so moving code around never
// breaks it.
//
// scripts/record-corpus re-records after an intended change: with
// QW_CORPUS_RECORD set, a difference rewrites the record instead of failing.
#include "cli/CliRun.h"
#include "cli/CorpusRecord.h"
#include "cli/FirstDifference.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace qw::test;
using namespace qw::test::corpus;

const QString FoundFolder = QStringLiteral(QW_BUILD_DIR "/corpus-found");

bool Recording() { return qEnvironmentVariableIsSet("QW_CORPUS_RECORD"); }

// What one command did with one file: its exit status and what it wrote
// (nothing when it wrote no file).
struct Outcome {
    int Status = -1;
    std::optional<QByteArray> Output;
};

std::optional<QByteArray> OutputAt(const QString& path)
{
    return QFileInfo::exists(path) ? std::optional(Contents(path)) : std::nullopt;
}

std::string DifferenceFromRecord(const Expectation& line, const Outcome& found)
{
    std::vector<std::string> differences;
    if (found.Status != line.Status)
        differences.push_back("exit status " + std::to_string(found.Status) + ", recorded " +
                              std::to_string(line.Status));
    const std::optional<QByteArray> recorded = OutputAt(RecordedFolder + "/" + line.recordPath());
    if (recorded.has_value() != found.Output.has_value())
        differences.push_back(recorded ? "no output, but one is recorded" : "an output, but none is recorded");
    else if (recorded) {
        const std::string difference = line.recordPath().endsWith(".png")
                                           ? FirstPixelDifference(*recorded, *found.Output)
                                           : FirstByteDifference(*recorded, *found.Output);
        if (!difference.empty())
            differences.push_back(difference);
    }
    std::string text;
    for (const std::string& difference : differences)
        text += (text.empty() ? "" : "; ") + difference;
    return text;
}

// Fails on a difference from the record, keeping the output under
// FoundFolder; when recording, rewrites the record instead and tells what
// changed. Statuses to rewrite in expected.txt are added to statusChanges.
void CompareWithRecord(const Expectation& line, const Outcome& found, std::vector<Expectation>& statusChanges)
{
    const QString kept = FoundFolder + "/" + line.recordPath();
    QFile::remove(kept);
    const std::string difference = DifferenceFromRecord(line, found);
    if (difference.empty())
        return;
    if (Recording()) {
        std::cout << "re-recorded " << line.where() << ": " << difference << '\n';
        PutFile(RecordedFolder + "/" + line.recordPath(), found.Output);
        Expectation changed = line;
        changed.Status = found.Status;
        statusChanges.push_back(changed);
        return;
    }
    PutFile(kept, found.Output);
    ADD_FAILURE() << line.where() << ": " << difference
                  << (found.Output ? "; the output is kept as " + kept.toStdString() : std::string())
                  << (line.Command == "info" && found.Output ? "; it printed:\n" + found.Output->toStdString()
                                                             : std::string());
}

// One call of the tool, with file names relative to the work folder, so that
// what it prints does not depend on where the folder is.
struct Call {
    std::vector<std::string> Arguments;
    int Status = -1;
    QByteArray Printed; // standard output, then standard error
};

// A copy of the corpus to run the tool in: the source tree is never written.
class WorkFolder {
public:
    WorkFolder()
    {
        const QDir corpus(Folder);
        for (const QString& name : corpus.entryList(QDir::Files))
            QFile::copy(corpus.filePath(name), dir_.filePath(name));
        QDir(dir_.path()).mkdir("streams");
    }

    QString path(const QString& name = {}) const { return name.isEmpty() ? dir_.path() : dir_.filePath(name); }

    // Runs the calls a few at a time: starting the process, not the work on
    // one picture, is most of a call's time, and separate processes overlap.
    void runAll(std::vector<Call>& calls) const
    {
        const std::size_t parallel = std::max(2u, std::thread::hardware_concurrency());
        std::deque<std::pair<pid_t, std::size_t>> running;
        std::size_t next = 0;
        while (next < calls.size() || !running.empty()) {
            while (next < calls.size() && running.size() < parallel) {
                running.emplace_back(start(calls[next], next), next);
                ++next;
            }
            const auto [pid, index] = running.front();
            running.pop_front();
            if (pid > 0)
                if (const int status = WaitForProgram(pid); WIFEXITED(status))
                    calls[index].Status = WEXITSTATUS(status);
            calls[index].Printed = Contents(streamPath(index, "out")) + Contents(streamPath(index, "err"));
        }
    }

private:
    QString streamPath(std::size_t index, const char* stream) const
    {
        return path(QStringLiteral("streams/%1.%2").arg(index).arg(QLatin1String(stream)));
    }

    pid_t start(const Call& call, std::size_t index) const
    {
        const std::string folder = path().toStdString();
        const std::string out = streamPath(index, "out").toStdString();
        const std::string err = streamPath(index, "err").toStdString();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const pid_t pid = StartProgram(QW_CLI_PATH, call.Arguments, CurrentEnvironment(), &actions);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    QTemporaryDir dir_;
};

TEST(CorpusTest, EveryCorpusFileIsRecordedWithTheSameCommands)
{
    const std::vector<Expectation> lines = ReadManifest().Lines;
    std::map<std::string, std::set<std::string>> commandsOf;
    std::set<QString> recordPaths;
    for (const Expectation& line : lines) {
        EXPECT_TRUE(commandsOf[line.Input].insert(line.Command).second) << "recorded twice: " << line.where();
        recordPaths.insert(line.recordPath());
    }

    std::set<std::string> corpus;
    for (const QString& name : QDir(Folder).entryList(QDir::Files))
        if (name != ManifestName)
            corpus.insert(name.toStdString());
    for (const std::string& name : corpus)
        EXPECT_TRUE(commandsOf.count(name)) << name << " has no line in expected.txt";
    for (const auto& [input, commands] : commandsOf)
        EXPECT_TRUE(corpus.count(input)) << input << " is recorded but not in the corpus";

    ASSERT_FALSE(commandsOf.empty());
    const std::set<std::string>& first = commandsOf.begin()->second;
    for (const char* command : {"info", "render", "values"})
        EXPECT_EQ(first.count(command), 1u) << command;
    for (const auto& [input, commands] : commandsOf)
        EXPECT_EQ(commands, first) << input;

    const QDir recorded(RecordedFolder);
    for (QDirIterator file(RecordedFolder, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = recorded.relativeFilePath(file.next());
        EXPECT_TRUE(recordPaths.count(path)) << "recorded/" << path.toStdString() << " belongs to no line";
    }
}

// info, render and values, each on one file, as a user calls them.
TEST(CorpusTest, SingleFileCommandsGiveTheRecordedOutput)
{
    std::vector<Expectation> lines = ReadManifest().Lines;
    std::erase_if(lines, [](const Expectation& line) { return line.isConversion(); });
    ASSERT_FALSE(lines.empty());
    const WorkFolder folder;
    QDir(folder.path()).mkdir("out");
    std::vector<Call> calls(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Expectation& line = lines[i];
        calls[i].Arguments = {line.Command, line.Input};
        if (line.Command != "info")
            calls[i].Arguments.insert(calls[i].Arguments.end(), {"-o", "out/" + std::to_string(i) + ".png"});
    }
    folder.runAll(calls);

    std::vector<Expectation> statusChanges;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Outcome found{calls[i].Status,
                      lines[i].Command == "info" ? std::optional(calls[i].Printed)
                                                 : OutputAt(folder.path(QStringLiteral("out/%1.png").arg(i)))};
        CompareWithRecord(lines[i], found, statusChanges);
    }
    RecordStatuses(statusChanges);
}

// convert, as one batch conversion of every file per recorded command:
// converting a picture takes about a millisecond, starting the tool some
// thirty. A file's status is whether its output was written, as a failing
// file leaves none; the batch fails when any of its files does.
TEST(CorpusTest, ConversionsGiveTheRecordedFiles)
{
    std::vector<Expectation> lines = ReadManifest().Lines;
    std::erase_if(lines, [](const Expectation& line) { return !line.isConversion(); });
    ASSERT_FALSE(lines.empty());
    std::map<std::string, std::vector<Expectation>> byCommand;
    for (const Expectation& line : lines)
        byCommand[line.Command].push_back(line);

    const WorkFolder folder;
    std::vector<Call> calls;
    std::vector<const std::vector<Expectation>*> groups;
    for (const auto& [command, group] : byCommand) {
        const std::string outputs = "batch" + std::to_string(groups.size());
        QDir(folder.path()).mkdir(QString::fromStdString(outputs));
        const std::vector<std::string> words = Words(command);
        Call call;
        call.Arguments = {words.front()};
        for (const Expectation& line : group)
            call.Arguments.push_back(line.Input);
        call.Arguments.insert(call.Arguments.end(), words.begin() + 1, words.end());
        call.Arguments.insert(call.Arguments.end(), {"--output-dir", outputs});
        calls.push_back(call);
        groups.push_back(&group);
    }
    folder.runAll(calls);

    std::vector<Expectation> statusChanges;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const QString outputs = folder.path(QStringLiteral("batch%1").arg(g));
        bool anyFailed = false;
        for (const Expectation& line : *groups[g]) {
            const QString name = QFileInfo(line.recordPath()).fileName();
            Outcome found;
            found.Output = OutputAt(outputs + "/" + name);
            found.Status = found.Output ? 0 : 1;
            anyFailed = anyFailed || found.Status != 0;
            CompareWithRecord(line, found, statusChanges);
        }
        EXPECT_EQ(calls[g].Status, anyFailed ? 1 : 0)
            << "batch " << groups[g]->front().Command << ": " << calls[g].Printed.toStdString();
    }
    RecordStatuses(statusChanges);
}

} // namespace
