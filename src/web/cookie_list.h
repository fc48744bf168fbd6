#pragma once

#include "core/text.h"

// Cookie lists: texts of pieces separated by ";". A piece that holds "=" is a
// pair, named by the text before its first "=" and valued by all after it,
// both untrimmed ('a=1; b=2' names its second pair ' b'). Pairs keep their
// order and names need not be unique.
namespace zorvik {

// Merges the pairs of `update` into `base`, in order: a pair takes the place
// of the first pair of base with the same name (names compared trimmed and
// ignoring case), any other pair is appended; pieces of update without "="
// are ignored. Both lists are trimmed and given a final ";" first (written
// back). Afterwards base is rebuilt in the written form 'a=1; b=2;', dropping
// every pair whose value is empty, and a copy of it is returned. The result is
// never longer than base and update together with a separator after each.
//
// Nor is it longer than a cookie store reads back (kCookieReadSize bytes with
// a zero byte): when it would be, the oldest pieces are left out until it
// fits, first those of base that update did not set, from the front, then
// those of update, so the pairs that update sets go into a full list.
Text MergeCookies(Text& base, Text& update);

}  // namespace zorvik
