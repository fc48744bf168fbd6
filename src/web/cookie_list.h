#pragma once

#include "core/text.h"

// Cookie lists: texts of pieces separated by ";". A piece that holds "=" is a
// pair, named by the text before its first "=" and valued by all after it,
// both untrimmed ('a=1; b=2' names its second pair ' b'). Pairs keep their
// order and names need not be unique.
namespace zorvik {

// Merges the pairs of `update` into `base`: a pair whose name occurs in base
// (a substring search ignoring case) replaces every occurrence of the piece
// found there, any other pair is appended. Both lists are trimmed and given a
// final ";" first (written back). Afterwards base is rebuilt in the written
// form 'a=1; b=2;', dropping every piece that ends in "=", and a copy of it is
// returned.
Text MergeCookies(Text& base, Text& update);

}  // namespace zorvik
