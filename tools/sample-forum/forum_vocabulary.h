#pragma once

#include <cstdint>
#include <string>

// The words of the sample forum: board names, thread titles, authors and post
// texts, drawn from fixed word lists by a hash of their numbers, so that the
// same options always give the same forum. All texts are UTF-8 and hold only
// characters that code page 936 has.
namespace zorvik::sample_forum {

// A well-mixed 64-bit value of `key` (the splitmix64 finaliser).
std::uint64_t MixBits(std::uint64_t key);

// The name of the board at 0-based `index`, e.g. "地图 Maps".
std::string BoardName(int index);

// The title of thread `number` (1-based within its board), e.g.
// "求助：如何安装 Qt 6 #1203". The number at its end makes it unique in the board.
std::string ThreadTitle(int boardId, int number);

// The author of a thread or a post, picked by `key`.
std::string AuthorName(std::uint64_t key);

// One sentence of a post, picked by `key`.
std::string PostSentence(std::uint64_t key);

}  // namespace zorvik::sample_forum
