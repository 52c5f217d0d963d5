// The telemetry records: their bodies byte for byte, their event names, and the digest helper.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/os/device.h"
#include "telemetry/core_events.h"
#include "telemetry/cs_ad_log.h"
#include "telemetry/cs_level_log.h"
#include "telemetry/cs_load_game_log.h"
#include "telemetry/cs_notify_user.h"
#include "telemetry/cs_remote_config.h"
#include "telemetry/cs_resource_log.h"
#include "telemetry/cs_update_ad_log.h"

namespace {

using namespace VeloNetWork;

// A fixed time, so that whole bodies can be compared byte for byte.
constexpr int64_t kTime = 1700000000123;

// Builds a record with the fixed time and lets the caller fill in the rest. The record's type must
// be named at the call, because it cannot be deduced from a lambda passed as a std::function.
// Fields that the caller leaves alone keep the values of a new record, which is how the empty
// texts and zeros come into the expected bodies.
template <class Record>
std::unique_ptr<CSMessage> Made(std::function<void(Record&)> fill) {
    auto record = std::make_unique<Record>();
    record->clientTime = kTime;
    fill(*record);
    return record;
}

TEST(TelemetryRecords, ClientTimeIsTheLocalWallClockAtConstruction) {
    // The clock is read on both sides of the construction, so the time in between is checked
    // without knowing it exactly. Both bounds are inclusive, since all three readings may fall in
    // the same millisecond.
    const int64_t before = platform::Device::LocalEpochMilliseconds();
    const CSLevelLog record;
    const int64_t after = platform::Device::LocalEpochMilliseconds();
    EXPECT_GE(record.clientTime, before);
    EXPECT_LE(record.clientTime, after);
}

TEST(TelemetryRecords, EveryKindWritesClientTimeThenItsFieldsInOrderWithEmptyTextsNeverNull) {
    const struct {
        // Held by the common base, so every body below is written by a ToJson call through
        // CSMessage.
        std::unique_ptr<CSMessage> record;
        const char* body;
    } cases[] = {
        {Made<CSLevelLog>([](CSLevelLog& r) {
             r.level = 7;
             r.difficulty = "hard";
             r.duration = 42;
             r.status = "pass";
             r.where = "NormalMode";
             r.country = "VN";
             r.version = "2.5";
             r.platform = "android";
         }),
         R"({"clientTime":1700000000123,"level":7,"difficulty":"hard","duration":42,"status":"pass",)"
         R"("where":"NormalMode","country":"VN","version":"2.5","platform":"android"})"},
        {Made<CSLevelLog>([](CSLevelLog&) {}),
         R"({"clientTime":1700000000123,"level":0,"difficulty":"","duration":0,"status":"",)"
         R"("where":"","country":"","version":"","platform":""})"},
        {Made<CSResourceLog>([](CSResourceLog& r) {
             r.flowType = "sink";
             r.itemType = "wingame";
             r.currency = "coin";
             // A negative amount is written with its sign and not clamped to zero.
             r.amount = -3;
             r.level = 12;
             r.country = "US";
             r.version = "1.0";
             r.platform = "PC";
         }),
         R"({"clientTime":1700000000123,"flowType":"sink","itemType":"wingame","itemId":"",)"
         R"("currency":"coin","amount":-3,"level":12,"country":"US","version":"1.0","platform":"PC"})"},
        {Made<CSAdLog>([](CSAdLog& r) {
             r.type = "RewardedVideo";
             r.adWhere = "GetWeapon";
             r.level = 2;
             r.country = "EN";
             r.version = "1.0";
             r.platform = "PC";
         }),
         R"({"clientTime":1700000000123,"sessionId":"","type":"RewardedVideo","adId":"","adSource":"",)"
         R"("adName":"","adWhere":"GetWeapon","level":2,"country":"EN","version":"1.0","platform":"PC"})"},
        {Made<CSNotifyUser>([](CSNotifyUser& r) {
             r.request_id = "1700000000999id";
             r.player_id = "id";
             r.player_name = "id";
             r.version = "2.5";
             r.platform = "android";
             r.country = "VN";
             r.timezone = "ICT";
         }),
         R"({"clientTime":1700000000123,"request_id":"1700000000999id","player_id":"id",)"
         R"("player_name":"id","version":"2.5","platform":"android","country":"VN","timezone":"ICT"})"},
        {Made<CSLoadGameLog>([](CSLoadGameLog& r) {
             // Larger than the 2147483647 that 32 bits can hold, so a narrower field would change
             // the digits in the body.
             r.timeLoadGame = 9000000000123;
             r.level = 4;
         }),
         R"({"clientTime":1700000000123,"timeLoadGame":9000000000123,"level":4})"},
        {Made<CSUpdateAdLog>([](CSUpdateAdLog& r) { r.sessionId = "s1"; }),
         R"({"clientTime":1700000000123,"sessionId":"s1","status":""})"},
    };
    // The comparison is on text, so the order of the fields and the absence of spaces count as
    // much as the values.
    for (const auto& sample : cases) EXPECT_EQ(sample.record->ToJson(), sample.body);
}

TEST(TelemetryRecords, TextsUseStandardEscapingAndStayUtf8) {
    CSUpdateAdLog record;
    record.clientTime = kTime;
    record.sessionId = "say \"hi\"\\ / tab\tline\nbell\x07";
    record.status = "Đà Nẵng 中文";
    EXPECT_EQ(record.ToJson(),
              R"({"clientTime":1700000000123,"sessionId":"say \"hi\"\\ / tab\tline\nbell\u0007",)"
              R"("status":"Đà Nẵng 中文"})");
}

TEST(TelemetryRecords, AByteThatIsNotUtf8BecomesAReplacementCharacter) {
    CSUpdateAdLog record;
    record.clientTime = kTime;
    // The byte 0xff occurs nowhere in valid UTF-8. The literal is split in two because b is a
    // hexadecimal digit and would otherwise be read as part of the \x escape.
    record.status =
        "a\xff"
        "b";
    // Only the bad byte is replaced, by U+FFFD; the letters on either side survive and the body
    // stays valid UTF-8.
    EXPECT_EQ(record.ToJson(), R"({"clientTime":1700000000123,"sessionId":"","status":"a�b"})");
}

TEST(TelemetryRecords, EventNamesAreTheCoreEventConstants) {
    EXPECT_EQ(CSLevelLog().GetEvent(), "cs_level_log");
    EXPECT_EQ(CSResourceLog().GetEvent(), "cs_resource_log");
    EXPECT_EQ(CSAdLog().GetEvent(), "cs_ad_log");
    EXPECT_EQ(CSLoadGameLog().GetEvent(), "cs_load_game_log");
    // Compared with the constant itself, where the kinds above are checked against the literal
    // names sent.
    EXPECT_EQ(CSUpdateAdLog().GetEvent(), CoreEvents::CS_UPDATE_AD_LOG);
    // This kind and the next have no event name, and asking for one throws instead of giving an
    // empty text. Code that handles records through the base must not ask every kind for its
    // event.
    EXPECT_THROW(CSNotifyUser().GetEvent(), std::logic_error);
    EXPECT_THROW(CSRemoteConfig().GetEvent(), std::logic_error);
}

TEST(TelemetryRecords, GenMD5HashGivesLowerCaseHexadecimal) {
    EXPECT_EQ(CSMessage::GenMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The second byte of this digest is 01, so the test also catches a conversion that drops
    // leading zeros; each byte must give two digits.
    EXPECT_EQ(CSMessage::GenMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
