#pragma once

#include "core/text.h"
#include "core/text_array.h"

// Cookie lists: texts of pieces separated by ";". A piece that holds "=" is a
// pair, named by the text before its first "=" and valued by all after it,
// both untrimmed ('a=1; b=2' names its second pair ' b'). Pairs keep their
// order and names need not be unique. Two names are those of one cookie as
// cookie stores take them (cookie_name.h): equal once trimmed of blanks and
// with their ASCII letters in lower case.
namespace zorvik {

// Merges the pairs of `update` into `base`, in order: a pair takes the place
// of the first pair of base of the same cookie, any other pair is appended;
// pieces of update without "=" are ignored. Both lists are trimmed and given a
// final ";" first (written back). Afterwards base is rebuilt in the written
// form 'a=1; b=2;', dropping every pair whose value is empty, and a copy of it
// is returned. The result is never longer than base and update together with
// a separator after each.
//
// Nor is it longer than a cookie store keeps of a host (CookieTextSize: its
// pieces joined by "; " and a zero byte within kCookieReadSize bytes, which
// is the written form's length). When it would be, the newest pieces are kept
// as long as they fit and the others are left out: first the pairs that
// update set, the one set last first, then the pieces of base from its back,
// which a store reads in the order their values were set. A piece that does
// not fit beside the newer ones is left out, and older, shorter ones that
// still fit are kept.
Text MergeCookies(Text& base, Text& update);

// The names of the pairs of `update` whose cookie `merged` holds no pair with
// a value of, each cookie once: the cookies whose newest value in update was
// empty or was left out to fit.
TextArray NamesLeftOut(const Text& update, const Text& merged);

}  // namespace zorvik
