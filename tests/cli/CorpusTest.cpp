// The command-line tool on a corpus of picture files of every kind, each
// output compared through its SHA-256 with the record in expected.txt, made
// by an earlier build. Any change in the bytes a reader, the colour grid or a
// writer produces, in an exit status or in what info prints fails here, named
// by the file and the command. The test needs nothing of the program but the
// built tool, so moving code around never breaks it.
#include "cli/CliRun.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

const QString CorpusFolder = QStringLiteral(QW_TEST_DATA "/corpus");
const QString ManifestName = QStringLiteral("expected.txt");
const std::string NoFile = "-";

// One line of the record.
struct Expectation {
    std::string Input;
    int Status = -1;
    std::string Sha;     // of the output file, or NoFile; of what is printed for info
    std::string Command; // "info", "render", "values", or "convert --to EXT [OPTION VALUE]..."
    int Line = 0;

    std::string where() const { return Input + ": " + Command + " (expected.txt line " + std::to_string(Line) + ")"; }
};

std::vector<Expectation> ReadManifest()
{
    std::vector<Expectation> lines;
    std::ifstream manifest((CorpusFolder + "/" + ManifestName).toStdString());
    std::string text;
    for (int number = 1; std::getline(manifest, text); ++number) {
        if (text.empty() || text[0] == '#')
            continue;
        std::istringstream fields(text);
        Expectation line;
        line.Line = number;
        fields >> line.Input >> line.Status >> line.Sha;
        for (std::string word; fields >> word;)
            line.Command += (line.Command.empty() ? "" : " ") + word;
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::string Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The SHA-256 of a file the tool was to write, or NoFile when there is none:
// a failing command must leave nothing behind.
std::string ShaOfOutput(const QString& path)
{
    return QFileInfo::exists(path) ? Sha256(Contents(path)) : NoFile;
}

std::string Outcome(int status, const std::string& sha) { return "status " + std::to_string(status) + ", " + sha; }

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
        const QDir corpus(CorpusFolder);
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
                if (const int status = qw::test::WaitForProgram(pid); WIFEXITED(status))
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
        std::vector<std::string> words = {QW_CLI_PATH};
        words.insert(words.end(), call.Arguments.begin(), call.Arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const std::string folder = path().toStdString();
        const std::string out = streamPath(index, "out").toStdString();
        const std::string err = streamPath(index, "err").toStdString();

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, QW_CLI_PATH, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return spawned == 0 ? pid : -1;
    }

    QTemporaryDir dir_;
};

bool IsConversion(const Expectation& line) { return line.Command.rfind("convert ", 0) == 0; }

TEST(CorpusTest, EveryCorpusFileIsRecordedWithTheSameCommands)
{
    const std::vector<Expectation> lines = ReadManifest();
    std::map<std::string, std::set<std::string>> commandsOf;
    for (const Expectation& line : lines)
        EXPECT_TRUE(commandsOf[line.Input].insert(line.Command).second) << "recorded twice: " << line.where();

    std::set<std::string> corpus;
    for (const QString& name : QDir(CorpusFolder).entryList(QDir::Files))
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
}

// info, render and values, each on one file, as a user calls them.
TEST(CorpusTest, SingleFileCommandsGiveTheRecordedOutput)
{
    std::vector<Expectation> lines = ReadManifest();
    std::erase_if(lines, IsConversion);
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

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Expectation& line = lines[i];
        const bool info = line.Command == "info";
        const std::string sha =
            info ? Sha256(calls[i].Printed) : ShaOfOutput(folder.path(QStringLiteral("out/%1.png").arg(i)));
        EXPECT_EQ(Outcome(calls[i].Status, sha), Outcome(line.Status, line.Sha))
            << line.where() << (info ? "; it printed:\n" + calls[i].Printed.toStdString() : "");
    }
}

// convert, as one batch conversion of every file per recorded command:
// converting a picture takes about a millisecond, starting the tool some
// thirty. A file's status is whether its output was written, as a failing
// file leaves none; the batch fails when any of its files does.
TEST(CorpusTest, ConversionsGiveTheRecordedFiles)
{
    std::vector<Expectation> lines = ReadManifest();
    std::erase_if(lines, [](const Expectation& line) { return !IsConversion(line); });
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

    for (std::size_t g = 0; g < groups.size(); ++g) {
        const QString outputs = folder.path(QStringLiteral("batch%1").arg(g));
        bool anyFailed = false;
        for (const Expectation& line : *groups[g]) {
            const std::string extension = Words(line.Command).at(2); // convert --to EXT
            const QString output = outputs + "/" + QFileInfo(QString::fromStdString(line.Input)).completeBaseName() +
                                   "." + QString::fromStdString(extension);
            const std::string sha = ShaOfOutput(output);
            const int status = sha == NoFile ? 1 : 0;
            anyFailed = anyFailed || status != 0;
            EXPECT_EQ(Outcome(status, sha), Outcome(line.Status, line.Sha)) << line.where();
        }
        EXPECT_EQ(calls[g].Status, anyFailed ? 1 : 0)
            << "batch " << groups[g]->front().Command << ": " << calls[g].Printed.toStdString();
    }
}

} // namespace
