#include <gtest/gtest.h>

#include <string>

#include "text/cp437.h"

namespace gw {
namespace {

TEST(HostPathText, EveryPcCharacterComesBackFromItsHostName)
{
    for (int code = 0; code < 256; ++code) {
        const std::string text(1, static_cast<char>(code));
        const std::string host = textToHostPath(text);
        EXPECT_EQ(hostPathToText(host), text) << "code " << code;
        // ASCII stays a byte of its own, control codes included; the rest is the glyph.
        if (code < 0x80)
            EXPECT_EQ(host, text) << "code " << code;
        else
            EXPECT_EQ(host, cp437TextToUtf8(text)) << "code " << code;
    }
}

TEST(HostPathText, HostNamesAsShownAndTypedBack)
{
    struct Case {
        const char* host;
        const char* shown;
    };
    for (const auto& c : {
             Case{"/home/ann/M\xC3\xBCller.pgd", "/home/ann/M\x81ller.pgd"},
             Case{"Stra\xC3\x9F"
                  "e \xC2\xBD.gen",
                  "Stra\xE1"
                  "e \xAB.gen"},
             Case{"\xE2\x95\x94road\xE2\x95\x97", "\xC9road\xBB"}, // box drawing
         }) {
        EXPECT_EQ(hostPathToText(c.host), c.shown) << c.host;
        EXPECT_EQ(textToHostPath(c.shown), c.host) << c.host;
    }
}

TEST(HostPathText, ACharacterThePcLacksIsShownAsAQuestionMark)
{
    // CJK, a symbol outside the PC's set, and a Latin-1 byte that is no UTF-8 at all.
    EXPECT_EQ(hostPathToText("/data/\xE8\xB7\xAF\xE7\xB7\x9A.pgd"), "/data/??.pgd");
    EXPECT_EQ(hostPathToText("\xE2\x82\xAC-road"), "?-road"); // the euro sign
    EXPECT_EQ(hostPathToText("M\xFCller"), "M?ller");
    // The text then names another file: the dialogs keep the host bytes of a listed name.
    EXPECT_NE(textToHostPath(hostPathToText("\xE2\x82\xAC-road")), "\xE2\x82\xAC-road");
}

} // namespace
} // namespace gw
