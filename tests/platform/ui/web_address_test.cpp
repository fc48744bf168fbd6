#include "platform/ui/web_address.h"

#include <gtest/gtest.h>

namespace zorvik::ui {
namespace {

TEST(WebAddress, PutsHttpInFrontOnlyOfAnAddressWithoutScheme) {
    struct Case {
        const char* address;
        const char* expected;
    };
    const Case cases[] = {
        {"", ""},
        {"127.0.0.1:8808/thread-7-1-1.html", "http://127.0.0.1:8808/thread-7-1-1.html"},
        {"bbs.example.com/thread-7-1-1.html", "http://bbs.example.com/thread-7-1-1.html"},
        // a host that begins like a scheme's name is still a host
        {"ftp.example.org/thread-1.html", "http://ftp.example.org/thread-1.html"},
        {"www.example.org", "http://www.example.org"},
        // a host and its port, not a scheme and a path
        {"localhost:8808/thread-1.html", "http://localhost:8808/thread-1.html"},
        {"bbs.example.com:8080", "http://bbs.example.com:8080"},
        {"bbs.example.com:8080?a=1", "http://bbs.example.com:8080?a=1"},
        // the rest of the address as it stands
        {"bbs.example.com/a%zz b/中文", "http://bbs.example.com/a%zz b/中文"},
        {"http://bbs.example.com/a%zz", "http://bbs.example.com/a%zz"},
        {"HTTPS://bbs.example.com/", "HTTPS://bbs.example.com/"},
        {"ftp://ftp.example.org/file", "ftp://ftp.example.org/file"},
        {"about:blank", "about:blank"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        {"svn+ssh://host/repo", "svn+ssh://host/repo"},
        // no scheme: a name that does not begin with a letter or holds other signs
        {"1ab:x/y", "http://1ab:x/y"},
        {"a_b:x/y", "http://a_b:x/y"},
        {"bbs.example.com/page:2", "http://bbs.example.com/page:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(WebAddress(QString::fromUtf8(c.address)).toStdString(), c.expected);
    }
}

}  // namespace
}  // namespace zorvik::ui
