#pragma once

// The record of what the command-line tool makes of the corpus: expected.txt
// lists each file and command with the exit status, and the folder recorded/
// holds what the command wrote, as it wrote it: the text info printed, the
// PNG of render and values, the file of each conversion. A re-record
// rewrites those files, so its diff shows which outputs changed and how.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace qw::test::corpus {

inline const QString Folder = QStringLiteral(QW_TEST_DATA "/corpus");
inline const QString ManifestName = QStringLiteral("expected.txt");
inline const QString RecordedFolder = Folder + QStringLiteral("/recorded");

inline std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// One line of expected.txt: "FILE STATUS COMMAND".
struct Expectation {
    std::string Input;
    int Status = -1;
    std::string Command; // "info", "render", "values", or "convert --to EXT [OPTION VALUE]..."
    int Line = 0;

    bool isConversion() const { return Command.rfind("convert ", 0) == 0; }
    std::string extension() const { return Words(Command).at(2); } // convert --to EXT

    // Where the output of the command is recorded, inside recorded/: a folder
    // per command ("convert --to rip --palette palette.act" files under
    // to_rip_palette_palette.act) and the name the tool gives the output.
    QString recordPath() const
    {
        const QString input = QString::fromStdString(Input);
        if (Command == "info")
            return "info/" + input + ".txt";
        if (!isConversion())
            return QString::fromStdString(Command) + "/" + input + ".png";
        QStringList folder;
        const std::vector<std::string> words = Words(Command);
        for (auto word = words.begin() + 1; word != words.end(); ++word)
            folder << QString::fromStdString(*word).remove(QRegularExpression("^-+"));
        return folder.join('_') + "/" + QFileInfo(input).completeBaseName() + "." +
               QString::fromStdString(extension());
    }

    std::string where() const
    {
        return Input + ": " + Command + " (expected.txt line " + std::to_string(Line) + ")";
    }
};

struct Manifest {
    std::vector<std::string> Comments; // the lines before the first record, kept on a rewrite
    std::vector<Expectation> Lines;
};

inline Manifest ReadManifest()
{
    Manifest manifest;
    std::ifstream file((Folder + "/" + ManifestName).toStdString());
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        if (text.empty() || text[0] == '#') {
            if (manifest.Lines.empty())
                manifest.Comments.push_back(text);
            continue;
        }
        std::istringstream fields(text);
        Expectation line;
        line.Line = number;
        fields >> line.Input >> line.Status;
        for (std::string word; fields >> word;)
            line.Command += (line.Command.empty() ? "" : " ") + word;
        manifest.Lines.push_back(line);
    }
    return manifest;
}

// Writes the statuses of the given lines into expected.txt; other lines stay.
inline void RecordStatuses(const std::vector<Expectation>& changed)
{
    if (changed.empty())
        return;
    Manifest manifest = ReadManifest();
    for (Expectation& line : manifest.Lines)
        for (const Expectation& update : changed)
            if (update.Line == line.Line)
                line.Status = update.Status;
    std::ofstream file((Folder + "/" + ManifestName).toStdString(), std::ios::trunc);
    for (const std::string& comment : manifest.Comments)
        file << comment << '\n';
    for (const Expectation& line : manifest.Lines)
        file << line.Input << ' ' << line.Status << ' ' << line.Command << '\n';
}

inline QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts a file's bytes at a path, making its folder; no bytes (no output)
// removes the file instead.
inline void PutFile(const QString& path, const std::optional<QByteArray>& bytes)
{
    if (!bytes) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(*bytes);
}

} // namespace qw::test::corpus
