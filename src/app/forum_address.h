#pragma once

#include "core/text.h"

namespace zorvik {

// The forum this build reads: host[:port], without scheme.
const Text& BuiltInForumHost();

Text HomePageAddress(const Text& forumHost);
// "http://" host "/forum-" board "-" page ".html"
Text ListingPageAddress(const Text& forumHost, const Text& boardId, int page);
// A thread's link as the link list holds it: host "/" link, no scheme.
Text LinkItem(const Text& forumHost, const Text& link);

}  // namespace zorvik
