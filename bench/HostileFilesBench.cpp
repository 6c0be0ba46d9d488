// Peak memory of the command-line tool on hostile inputs: a device and a
// pipe named like pictures, an empty import, a huge file of zeros, and
// pictures that decode far larger than their files. Each case runs the tool
// as a child process and reads its peak resident size from wait4(); a case
// that has not ended after ten seconds is killed and reported as hanging.
// Every case should stay under 100 MB.
//
// Usage: quiltwork_bench_hostile [path of quiltwork-cli]

#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int Status = -1;  // exit status, or -1 when killed
    long PeakKb = 0;  // peak resident size
    double Seconds = 0;
    bool Hung = false;
};

Outcome Run(const std::string& cli, std::vector<std::string> words)
{
    words.insert(words.begin(), cli);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // fork, not posix_spawn: a child that shares the bench's memory until
    // its exec would count the bench's own peak (the pictures it made) as
    // its own.
    const auto start = std::chrono::steady_clock::now();
    Outcome outcome;
    const pid_t pid = fork();
    if (pid < 0)
        return outcome;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(cli.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    for (int waited = 0; wait4(pid, &status, WNOHANG, &usage) == 0; ++waited) {
        if (waited == 1000) { // ten seconds
            outcome.Hung = true;
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    outcome.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.PeakKb = usage.ru_maxrss;
    return outcome;
}

// A picture of one colour: a small file that decodes to a large picture.
std::string Bomb(const QTemporaryDir& folder, const char* name, int side, const char* format)
{
    const std::string path = folder.filePath(name).toStdString();
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(128);
    image.save(QString::fromStdString(path), format);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string cli = argc > 1 ? argv[1] : QW_CLI_PATH;
    const QTemporaryDir folder;
    const auto at = [&folder](const char* name) { return folder.filePath(name).toStdString(); };
    fs::create_symlink("/dev/zero", at("zero.png"));
    mkfifo(at("pipe.mic").c_str(), 0600);
    std::ofstream(at("empty.png"));
    fs::resize_file((std::ofstream(at("zeros.png")), at("zeros.png")), 255ull * 1024 * 1024); // sparse
    const std::string pngBomb = Bomb(folder, "bomb.png", 5792, "PNG");
    const std::string jpegBomb = Bomb(folder, "bomb.jpg", 8000, "JPEG");

    const struct {
        const char* Name;
        std::vector<std::string> Arguments;
    } cases[] = {
        {"device named .png (convert)", {"convert", at("zero.png"), "-o", at("o.mic")}},
        {"pipe named .mic (info)", {"info", at("pipe.mic")}},
        {"empty file (import)", {"import", at("empty.png"), "-o", at("o.mic")}},
        {"255 MB of zeros named .png", {"convert", at("zeros.png"), "-o", at("o.mic")}},
        {"PNG of 5792 x 5792", {"convert", pngBomb, "-o", at("o.mic")}},
        {"JPEG of 8000 x 8000", {"convert", jpegBomb, "-o", at("o.mic")}},
    };
    std::printf("%-30s %8s %10s %8s\n", "case", "status", "peak MB", "seconds");
    for (const auto& c : cases) {
        const Outcome outcome = Run(cli, c.Arguments);
        std::printf("%-30s %8s %10.1f %8.2f\n", c.Name,
                    outcome.Hung ? "hangs" : std::to_string(outcome.Status).c_str(), outcome.PeakKb / 1024.0,
                    outcome.Seconds);
    }
    return 0;
}
