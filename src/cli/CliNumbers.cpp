#include "cli/CliNumbers.h"

#include <charconv>

namespace qw::cli {

std::optional<int> ParseInteger(const std::string& text, int minimum, int maximum)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

std::optional<std::vector<int>> ParseIntegerList(const std::string& text, int minimum, int maximum)
{
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::optional<int> value = ParseInteger(text.substr(start, comma - start), minimum, maximum);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        if (comma == std::string::npos)
            return values;
        start = comma + 1;
    }
}

} // namespace qw::cli
