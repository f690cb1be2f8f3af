#pragma once

// The ways in which a download goes wrong, as the parameter of a test:
//
//     INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(everyBadAnswer), badAnswerName);

#include "engine/net/download.h"
#include "engine/render/image.h"
#include "support/web_server.h"

#include <boost/describe.hpp>
#include <gmock/gmock.h>

BOOST_DEFINE_ENUM_CLASS(BadAnswer, serverDown, notFound, garbage, cutOff, tooLarge, stalled)

inline constexpr BadAnswer everyBadAnswer[] = {BadAnswer::serverDown, BadAnswer::notFound,
                                               BadAnswer::garbage,    BadAnswer::cutOff,
                                               BadAnswer::tooLarge,   BadAnswer::stalled};

inline std::string badAnswerName(const testing::TestParamInfo<BadAnswer>& info) {
    return boost::describe::enum_to_string(info.param, "");
}

/// Makes the server spoil the answer `good` in that way.
inline void answerBadly(WebServer& server, const std::string& path, BadAnswer how, const std::string& good) {
    switch (how) {
    case BadAnswer::serverDown:
        return server.shutDown();
    case BadAnswer::notFound:
        return server.serve(path, good, 404);
    case BadAnswer::garbage:
        return server.serve(path, "<html>\xFF\xFE please log in");
    case BadAnswer::cutOff:
        return server.cutOff(path, good);
    case BadAnswer::tooLarge:
        return server.serve(path, good + std::string(Download::usualLimit, ' '));
    case BadAnswer::stalled:
        return server.stall(path, good);
    }
}

/// A PNG file that claims to be `side` pixels square, and is a few bytes long: a picture that
/// breaks every bound before a byte of it is decoded.
inline std::string claimedPng(std::uint32_t side) {
    std::string png = Image(1, 1).encodePng();
    for (const int at : {16, 20}) // The width and the height in the header, most significant byte first.
        for (int byte = 0; byte < 4; ++byte)
            png[at + byte] = static_cast<char>(side >> (24 - 8 * byte));
    return png;
}
