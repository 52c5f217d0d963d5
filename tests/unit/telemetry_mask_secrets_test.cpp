// Secrets in addresses and error texts: the values of key parameters are masked whatever the
// spelling of their names, and nothing else is touched.

#include <gtest/gtest.h>

#include <string>

#include "telemetry/service_settings.h"

namespace {

struct MaskCase {
    std::string text;
    std::string masked;
};

TEST(MaskSecrets, KeyValuesAreMaskedWhateverTheCaseOrSeparatorsOfTheirNames) {
    const MaskCase cases[] = {
        {"https://log.example/?apikey=abc123", "https://log.example/?apikey=***"},
        {"https://log.example/?ApiKey=abc123", "https://log.example/?ApiKey=***"},
        {"https://log.example/?api_key=abc123&x=1", "https://log.example/?api_key=***&x=1"},
        {"https://log.example/?API-KEY=abc123#top", "https://log.example/?API-KEY=***#top"},
        {"https://host/?a=1&accessKey=0b1c-2d3e", "https://host/?a=1&accessKey=***"},
        {"https://host/?access_key=s1&apikey=s2", "https://host/?access_key=***&apikey=***"},
        {"header Access-Key=0b1c-2d3e failed", "header Access-Key=*** failed"},
        {R"({"url":"/?apikey=k"})", R"({"url":"/?apikey=***"})"},
        {"/?apikey=", "/?apikey=***"},
        {"/?apikey=a=b==&c=d", "/?apikey=***&c=d"},
        // A prefixed name was masked before the spellings were folded, and still is.
        {"https://log.example/?myapikey=abc", "https://log.example/?myapikey=***"},
        {"https://host/?x-access-key=s1", "https://host/?x-access-key=***"},
    };
    for (const MaskCase& row : cases)
        EXPECT_EQ(VeloNetWork::MaskSecrets(row.text), row.masked) << row.text;
}

TEST(MaskSecrets, OtherParametersAndNamesThatOnlyContainAKeyNameStayAsTheyAre) {
    const std::string kept[] = {
        "https://log.example/?id=app&version=1.0",
        "https://log.example/?apikeys=def&key=ghi",
        "no pairs here: apikey, access-key",
        "",
    };
    for (const std::string& text : kept) EXPECT_EQ(VeloNetWork::MaskSecrets(text), text) << text;
}

}  // namespace
