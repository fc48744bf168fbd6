/*
 * Builds the forum's texts from fixed word lists, each entry chosen by MixBits of a number, so a
 * given board, thread or key yields the same text on every run. ThreadTitle hashes board id and
 * thread number together and takes prefix, subject and suffix from separate bit ranges of that one
 * hash. AuthorName and PostSentence each pick one entry by key. BoardName indexes its list
 * directly and makes a numbered name past its end.
 */
#include "forum_vocabulary.h"

#include <array>
#include <string_view>

namespace zorvik::sample_forum {
namespace {

// No word holds '#' (the title number follows the last one), '?' (what code
// page 936 shows for a character it lacks) or any character of HTML markup.
constexpr std::array<std::string_view, 8> kBoardNames = {
    "地图 Maps",     "求助 Help",        "灌水 Chat",  "资源分享 Downloads",
    "软件 Software", "摄影 Photography", "游戏 Games", "站务 Site news",
};

// The empty entries at both ends mean two of the eight picks give a title with no prefix.
constexpr std::array<std::string_view, 8> kTitlePrefixes = {
    "", "求助：", "【分享】", "[讨论] ", "Re: ", "【原创】", "Q: ", "",
};

constexpr std::array<std::string_view, 16> kTitleSubjects = {
    "如何安装 Qt 6",
    "周末去西湖拍的照片",
    "show your maps",
    "地图下载合集",
    "Linux 下编译失败",
    "新手报到，请多关照",
    "v2.3 released, changelog inside",
    "旧电脑还能用吗",
    "GBK 编码问题",
    "键盘快捷键汇总",
    "best settings for 1080p",
    "服务器维护通知",
    "How to search thread titles",
    "自制地图 Map pack",
    "路由器设置教程",
    "weekly screenshot thread",
};

constexpr std::array<std::string_view, 8> kTitleSuffixes = {
    "", "（已解决）", " [图]", "！！！", " (updated)", "", "？", " 附下载",
};

constexpr std::array<std::string_view, 8> kAuthors = {
    "admin", "小明", "老王", "maptool", "阿飞", "Zoe", "路人甲", "kevin_2008",
};

constexpr std::array<std::string_view, 8> kSentences = {
    "谢谢楼主分享！",           "Same problem here, any news.", "我也遇到了，重启以后就好了。",
    "顶一下，希望有人能回答。", "Works for me on Debian 12.",   "地图已经更新到最新版本。",
    "请问在哪里可以下载？",     "Thanks, this helped a lot.",
};

template <std::size_t N>
std::string_view pick(const std::array<std::string_view, N>& words, std::uint64_t bits) {
    // With N of 8 or 16 this keeps the low 3 or 4 bits, e.g. bits 0x2B with N 8 gives entry 3.
    return words[bits % N];
}

}  // namespace

std::uint64_t MixBits(std::uint64_t key) {
    key += 0x9E3779B97F4A7C15ull;
    key = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9ull;
    key = (key ^ (key >> 27)) * 0x94D049BB133111EBull;
    return key ^ (key >> 31);
}

std::string BoardName(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < kBoardNames.size()) {
        return std::string(kBoardNames[static_cast<std::size_t>(index)]);
    }
    // Past the list the name is numbered from 1, so index 8 gives "版块 9 Board 9".
    const std::string number = std::to_string(index + 1);
    return "版块 " + number + " Board " + number;
}

std::string ThreadTitle(int boardId, int number) {
    // Board 12, thread 1203 gives key 0xC000004B3. The uint32 cast stops a negative number from
    // sign-extending over the board bits.
    const std::uint64_t bits =
        MixBits((static_cast<std::uint64_t>(boardId) << 32) | static_cast<std::uint32_t>(number));
    std::string title;
    title += pick(kTitlePrefixes, bits);
    // The prefix uses hash bits 0–2, the subject bits 8–11 and the suffix bits 16–18, so the three
    // choices vary independently.
    title += pick(kTitleSubjects, bits >> 8);
    title += pick(kTitleSuffixes, bits >> 16);
    title += " #";
    title += std::to_string(number);
    return title;
}

std::string AuthorName(std::uint64_t key) {
    return std::string(pick(kAuthors, MixBits(key)));
}

std::string PostSentence(std::uint64_t key) {
    return std::string(pick(kSentences, MixBits(key)));
}

}  // namespace zorvik::sample_forum
