#pragma once

#include "core/text.h"
#include "platform/cookie_store/cookie_store.h"

namespace zorvik {

// The cookie list that `store` keeps for "http://" + the host of `url`,
// whatever url's scheme. With a name: the value that follows the first
// occurrence of the name anywhere in that list, ignoring case (a substring
// search: 'id' also finds 'grid'), up to the next ";". Empty when the store
// holds nothing for the host or its list does not fit into 7500 bytes.
Text ReadStoredCookies(CookieStore& store, const Text& url, const Text& name = {});

// Hands every pair of the cookie list to `store`, one pair at a time, under
// "https://" + host when url begins with "https://" (any case), else
// "http://" + host. Names and values go as the list holds them; pieces
// without "=" and pairs with an empty value are skipped.
void StoreCookies(CookieStore& store, const Text& url, const Text& cookies);

// Stores the list `merged`, made by merging `update` into another, as
// StoreCookies does; and `store` forgets every cookie that update set but the
// list does not hold (NamesLeftOut), whose newest value was empty or left out
// to fit, so that no older value of it comes back in its place.
void StoreMergedCookies(CookieStore& store, const Text& url, const Text& merged,
                        const Text& update);

}  // namespace zorvik
