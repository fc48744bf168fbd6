#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forum_pages.h"

namespace zorvik::sample_forum {

// The port that the program's built-in forum host names by default.
inline constexpr int kDefaultPort = 8808;

struct ServerOptions {
    int port = kDefaultPort;  // 0: any free port
    ForumSize size;
};

struct CommandLine {
    ServerOptions options;
    bool helpWanted = false;
    std::string error;  // empty when the arguments were read
};

// Reads "--port N", "--boards N", "--pages N", "--titles N" and "--help"
// (the arguments after the program's name). A value out of range is an error.
CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments);

// How to call the program, for --help and for errors.
std::string UsageText();

}  // namespace zorvik::sample_forum
