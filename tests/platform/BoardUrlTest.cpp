// A board's address as the player gives it on the command line or in the page's query.
#include <gtest/gtest.h>

#include "platform/common/BoardUrl.h"

namespace {

TEST(BoardUrl, AddressesTakenAndRefused) {
    struct Case {
        const char* text;
        const char* origin;  // null: refused
        const char* base;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8089", "http://127.0.0.1:8089", ""},
        {"http://127.0.0.1:8089/", "http://127.0.0.1:8089", ""},
        {"https://board.example.com", "https://board.example.com", ""},
        {"https://example.com/plovrin/board//", "https://example.com", "/plovrin/board"},
        {"http://[::1]:8089", "http://[::1]:8089", ""},
        {"http://localhost:1", "http://localhost:1", ""},
        {"", nullptr, nullptr},
        {"127.0.0.1:8089", nullptr, nullptr},
        {"ftp://example.com", nullptr, nullptr},
        {"HTTP://example.com", nullptr, nullptr},
        {"http://", nullptr, nullptr},
        {"http://:8089", nullptr, nullptr},
        {"http://a b", nullptr, nullptr},
        {"http://example.com:0", nullptr, nullptr},
        {"http://example.com:65536", nullptr, nullptr},
        {"http://example.com:80x", nullptr, nullptr},
        {"http://example.com:", nullptr, nullptr},
        {"http://user:secret@example.com", nullptr, nullptr},
        {"http://example.com/?x=1", nullptr, nullptr},
        {"http://example.com/#c=abc", nullptr, nullptr},
        {"http://[::1", nullptr, nullptr},
        {"http://[]:80", nullptr, nullptr},
        {"http://exa\nmple.com", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        plat::BoardUrl url;
        const std::string why = plat::parseBoardUrl(c.text, url);
        if (!c.origin) {
            EXPECT_FALSE(why.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(why, "") << c.text;
        EXPECT_EQ(url.origin, c.origin) << c.text;
        EXPECT_EQ(url.base, c.base) << c.text;
    }
}

}  // namespace
