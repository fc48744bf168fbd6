/*
 * Builds the forum's addresses from a host[:port] text: the home page, a board's numbered listing
 * page, and a thread link without a scheme, as the link list keeps it.
 */
#include "app/forum_address.h"

#include "core/number_text.h"

namespace zorvik {

const Text& BuiltInForumHost() {
    static const Text host = Text::fromBytes(ZORVIK_FORUM_HOST);
    return host;
}

Text HomePageAddress(const Text& forumHost) {
    return "http://"_t + forumHost + "/"_t;
}

Text ListingPageAddress(const Text& forumHost, const Text& boardId, int page) {
    return "http://"_t + forumHost + "/forum-"_t + boardId + "-"_t + ToText(page) + ".html"_t;
}

Text LinkItem(const Text& forumHost, const Text& link) {
    return forumHost + "/"_t + link;
}

}  // namespace zorvik
