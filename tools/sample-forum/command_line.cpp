/*
 * Turns the sample forum's arguments into ServerOptions by scanning them from left to right. Each
 * number option consumes the argument after it. The first unknown or unreadable argument ends the
 * scan and leaves a message in CommandLine::error. The finished ForumSize is then checked as a
 * whole, and UsageText describes the same options with their defaults taken from ForumSize and
 * kDefaultPort.
 */
#include "command_line.h"

#include <charconv>
#include <optional>

namespace zorvik::sample_forum {
namespace {

// These all come back as nullopt: empty text, a leading space or plus sign, trailing bytes such as
// "12x", and values beyond int. "-1" parses and then fails the range check.
std::optional<int> readCount(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments) {
    struct NumberOption {
        std::string_view name;
        int lowest;
        int highest;
        int* value;
    };
    CommandLine line;
    ForumSize& size = line.options.size;
    const NumberOption numberOptions[] = {
        {"--port", 0, 65535, &line.options.port},
        {"--boards", 1, ForumSize::kMaxBoards, &size.boards},
        {"--pages", 1, ForumSize::kMaxThreadsPerBoard, &size.pages},
        {"--titles", 1, ForumSize::kMaxThreadsPerBoard, &size.titlesPerPage},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // --help only sets a flag; later arguments are still read and can still set an error.
        if (argument == "--help" || argument == "-h") {
            line.helpWanted = true;
            continue;
        }
        const NumberOption* option = nullptr;
        // The option names differ, so at most one candidate matches.
        for (const NumberOption& candidate : numberOptions) {
            if (candidate.name == argument) {
                option = &candidate;
            }
        }
        if (option == nullptr) {
            line.error = "unknown argument '" + std::string(argument) + "'";
            return line;
        }
        // ++i consumes the value, so it is never taken as an option name; an option given twice
        // keeps its last value.
        const auto value = i + 1 < arguments.size()
                               ? readCount(arguments[++i], option->lowest, option->highest)
                               : std::nullopt;
        if (!value) {
            line.error = std::string(option->name) + " needs a whole number from " +
                         std::to_string(option->lowest) + " to " + std::to_string(option->highest);
            return line;
        }
        *option->value = *value;
    }
    // The per-option limits cannot catch a product that is too large, so the pair is checked once
    // every argument has been read. On failure the options read so far are still returned
    // alongside the error.
    if (!size.isValid()) {
        line.error = "--pages times --titles must not exceed " +
                     std::to_string(ForumSize::kMaxThreadsPerBoard);
    }
    return line;
}

std::string UsageText() {
    const ForumSize defaults;
    return "usage: sample-forum [--port N] [--boards N] [--pages N] [--titles N]\n"
           "Serves a generated forum on 127.0.0.1 until stopped (Ctrl+C).\n"
           "  --port N    port to listen on, 0 for any free one (default " +
           std::to_string(kDefaultPort) +
           ")\n"
           "  --boards N  number of boards, 1 to " +
           std::to_string(ForumSize::kMaxBoards) + " (default " + std::to_string(defaults.boards) +
           ")\n"
           "  --pages N   last page number of every board (default " +
           std::to_string(defaults.pages) +
           ")\n"
           "  --titles N  thread titles per listing page (default " +
           std::to_string(defaults.titlesPerPage) + ")\n";
}

}  // namespace zorvik::sample_forum
