/*
 * Checks how hosts and domains are cut from addresses. A lower-case http or https scheme at the
 * start is removed, the rest is lower-cased and cut at the first slash and at the port's colon,
 * and any other text before "://" stays and is then cut at its colon.
 */
#include "web/url_parts.h"

#include <gtest/gtest.h>

#include "support/text_printer.h"

namespace zorvik {
namespace {

TEST(HostOfUrl, RemovesLowerCaseSchemesAndCutsAtPathAndPort) {
    // A question mark does not end the host, and a capital or unknown scheme is cut at its colon,
    // leaving only the scheme's name.
    const std::pair<const char*, const char*> cases[] = {
        {"https://m.a.b:8080/x", "m.a.b"},
        {"a.b", "a.b"},
        {"a.b:8080", "a.b"},
        {"http://WWW.Example.COM/Path", "www.example.com"},
        {"http://a.b?x=1", "a.b?x=1"},  // only "/" ends the host
        {"HTTP://A.B/x", "http"},       // capital schemes are not recognised
        {"https://a.b/?u=http://c.d/e", "a.b"},
        {"ftp://a.b/x", "ftp"},
        {"", ""},
    };
    for (const auto& [url, host] : cases) {
        EXPECT_EQ(HostOfUrl(gbk(url)), gbk(host)) << url;
    }
}

TEST(DomainOfUrl, TakesTheHostOrItsLastTwoLabels) {
    struct Case {
        const char* url;
        bool lastTwoLabels;
        int keepPort;
        const char* domain;
    };
    const Case cases[] = {
        {"http://m.a.b:8080/x.html", false, 0, "m.a.b"},
        {"http://m.a.b:8080/x.html", true, 0, "a.b"},
        {"http://m.a.b:8080/x.html", true, 1, "a.b:8080"},
        {"http://m.a.b:8080/x.html", true, 2, "a.b"},
        {"http://m.a.b:8080/x.html", false, 3, "m.a.b:8080"},
        {"https://a.b.co.uk/x", true, 0, "co.uk"},
        {"http://1.2.3.4/", true, 0, "3.4"},
        {"localhost", true, 0, "localhost"},
        // only a scheme at the start counts
        {"https://a.b/?u=http://c.d/e", true, 0, "a.b"},
        {"http://a.b/?u=https://c.d/e", true, 0, "a.b"},
        {"a.b/x?u=http://c.d/e", true, 0, "a.b"},
        {"xhttp://c.d/e", false, 0, "xhttp"},
        {"http://a.b?x=1", false, 0, "a.b?x=1"},
        {"HTTP://A.B/x", false, 0, "http"},
        {"Forum.Example.ORG", true, 0, "example.org"},
        {"http://", true, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DomainOfUrl(gbk(c.url), c.lastTwoLabels, c.keepPort), gbk(c.domain))
            << c.url << " lastTwoLabels " << c.lastTwoLabels << " keepPort " << c.keepPort;
    }
}

}  // namespace
}  // namespace zorvik
