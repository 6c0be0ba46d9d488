#pragma once

// What a program's --help and its manual page name: their lines, options,
// and the words an option takes. Shared by the tests that hold the manual
// pages and the completion against --help.
#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qw::test {

inline std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Every option a text names: "-o" or "--output-dir", standing alone as a
// word, wherever it stands (a synopsis, a description, an example).
inline std::set<std::string> OptionsNamed(const std::string& text)
{
    std::set<std::string> options;
    std::string word;
    const auto take = [&] {
        static const std::regex option("-[a-z]|--[a-z][a-z0-9]*(-[a-z0-9]+)*");
        if (std::regex_match(word, option))
            options.insert(word);
        word.clear();
    };
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-')
            word += c;
        else
            take();
    }
    take();
    return options;
}

// The words an option of --help takes: in the option's column when they
// stand there ("--fit crop|fit|fill"), otherwise in its description, the
// notes in parentheses left out ("--dither NAME   none (the default),
// floyd-steinberg, ...").
inline std::set<std::string> HelpValues(const std::string& help, const std::string& option)
{
    const std::size_t start = help.find("\n  " + option + " ");
    if (start == std::string::npos)
        return {};
    const std::string entry = help.substr(start + 3, help.find("\n  -", start + 1) - start - 3);
    const std::size_t columnEnd = entry.find("  ");
    const std::string argument = entry.substr(option.size() + 1, columnEnd - option.size() - 1);
    const bool inColumn =
        std::any_of(argument.begin(), argument.end(), [](unsigned char c) { return std::islower(c) != 0; });
    const std::string listed =
        std::regex_replace(inColumn ? argument : entry.substr(columnEnd), std::regex("\\([^)]*\\)"), " ");
    std::set<std::string> values;
    static const std::regex word("[a-z][a-z0-9-]*");
    for (auto it = std::sregex_iterator(listed.begin(), listed.end(), word); it != std::sregex_iterator(); ++it)
        values.insert(it->str());
    return values;
}

} // namespace qw::test
