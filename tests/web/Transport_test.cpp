/*
 * Follows a web request from its members to the bytes sent, and a reply from its bytes to the game
 * state. The Transport tests send through g_Http and prepare the answer on Web() beforehand: a
 * dropped request, a replaced body or an error. Settle() has to run before the outcome is read,
 * while checks made before it see the request still under way. Input and the indicator are shared
 * by the requests, so many tests check that a failure gives them back. The Encoding tests need no
 * server and call the coding functions directly.
 */
#include <filesystem>

#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "net/web/ReplyEnvelope.h"
#include "sandbox/server/web/Wire.h"
#include "tests/support/WebTest.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Does not log in. Tests that need an account call LogIn() themselves; the others send UID 0 and
// an empty OTP.
class Transport : public test::WebTest {};

TEST_F(Transport, ARequestIsStyledJsonScrambledAndInUnescapedBase64) {
    g_Http->SendSetNickNameReq("Bo");
    Settle();

    ASSERT_EQ(Web().Requests().size(), 1u);
    // The whole body is pinned, so a change to the JSON layout, the member order or the scrambling
    // shows here. The + signs are sent raw, although form decoding would normally turn them into
    // spaces.
    EXPECT_EQ(
        Web().Requests()[0].body,
        "param=7muNkIyHdLiyp4y6uJtNa5ODn5KYb02XhYR0rLK+jIe4s4+QpoVPqJOSXqSHpTdRk4GPvtXImJmFnE2Np+hPXX2BjZCOtIHHh4Jn"
        "i4ebWTuTgY2Swa5xmYWcTY2Vm1k7k4GNktzXnOvUxZzXh5lnUZWWoJJ24jc=");
    EXPECT_EQ(
        Web().Requests()[0].members,
        (JsonBuilder{
             {"GAME_OS", "2"}, {"GAME_VER", "1.019"}, {"Nick", "Bo"}, {"OTP", ""}, {"UID", "0"}, {"protocol", "53"}})
            .Object());
}

// The lengths are little-endian: 0x32 = 50 plain bytes, then 0x34 = 52 packed ones. A literal
// control byte n is followed by n + 1 bytes, so 0x1F, 0x09 and 0x04 bring 32, 10 and 5. The pair
// 0x20 0x00 copies 3 bytes from distance 1, turning 7 into 7777. That makes 32 + 10 + 3 + 5 = 50.
TEST_F(Transport, AReplyIsTwoLengthsAndAnLzfStream) {
    // Two literal runs, a back reference that repeats the last digit three times, and one more literal run.
    Web().ReplaceBody(Id::GetServerDay, "\x32\0\0\0\x34\0\0\0"s + "\x1f" + R"({"protocol":"221","result":"{\"n)" +
                                            "\x09" + R"(Week\":\"7)" + "\x20\0"s + "\x04" + R"(\"}"})");
    g_Http->SendGetServerDayReq();
    EXPECT_FALSE(IsInputEnabled());
    Settle();

    EXPECT_EQ(g_pNMyInfo->m_nServerWeek, 7777);
    EXPECT_TRUE(IsInputEnabled());
}

TEST_F(Transport, CommonMembersReplaceTheBuildersOwnAndLongRequestsArriveWhole) {
    LogIn();
    const std::string longText(20'000, 'x');
    g_Http->Send(Id::SetNation, {{"UID", 5}, {"Text", longText}, {"Nick", "기사"}});

    const JsonView request = LastRequest(Id::SetNation);
    EXPECT_EQ(request.Int("UID"), server::Realm::kFirstUid);
    EXPECT_EQ(request.Text("OTP"), WithAccount([](server::Account& account) { return account.otp; }));
    EXPECT_EQ(request.Text("Text"), longText);
    EXPECT_EQ(request.Text("Nick"), "기사");
}

// Each byte is the sum of input and key modulo 256. Where the sum is 0, as in the first case, the
// key's character is put out instead. The second case shows a key of 16 characters, since the 17th
// output equals the first. The third shows that input ends at its first zero byte.
TEST(Encoding, TheScramblerRepeatsItsKeyAndNeverYieldsAZero) {
    // The key begins "sa"; 0x8D + 's' is 256.
    EXPECT_EQ(NHttpConnector::Encrypt("\x8D\x01"), "sb");
    EXPECT_EQ(NHttpConnector::Encrypt(std::string(17, '\x01')), "tbnqmf.xfc.lfz.2t");
    EXPECT_EQ(NHttpConnector::Encrypt("\x01\0\x01"s), "t");
}

// One byte left over gives two padding signs, two give one. The last case has a zero inside, so
// the length must come from the string and not from a terminator.
TEST(Encoding, Base64IsPadded) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\0\x01"s, "+/8AAQ=="}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(NHttpConnector::GetBase64Encoding(bytes), text);
}

TEST(Encoding, NoMemberOfAReplyCanMakeAReadThrow) {
    const Json::Value object = *ParseJsonObject(
        R"({"digits":"12ab","word":"ab12","null":null,"bare":7,"huge":"99999999999","array":[1],"object":{},"3":"x"})");
    const JsonView reply(object);

    // Text is read up to its first non-digit, so "12ab" gives 12 and "ab12" gives 0. Too large a
    // number is capped at INT32_MAX. The default -5 is used for arrays, objects and absent
    // members, but null reads as 0 even though Has() denies it.
    const std::pair<const char*, int> cases[] = {{"digits", 12},      {"word", 0},   {"null", 0},    {"bare", 7},
                                                 {"huge", INT32_MAX}, {"array", -5}, {"object", -5}, {"absent", -5}};
    for (const auto& [key, value] : cases) EXPECT_EQ(reply.Int(key, -5), value) << key;
    EXPECT_FALSE(reply.Has("null"));
    EXPECT_THAT(reply.List("digits"), IsEmpty());
    EXPECT_EQ(reply.List("array").at(0).Int("nID", -5), -5);
    EXPECT_EQ(getByIdx(object, 3, "none"), "x");
    // JsonCpp throws when nesting goes too deep, and ParseJsonObject must turn that into an empty
    // result.
    EXPECT_FALSE(ParseJsonObject(std::string(5000, '[')));
}

TEST(Encoding, ADamagedBodyIsNoReply) {
    const std::string sound = server::EncodeReply(enWEBProtocol::Login, "{}");
    // Swaps the first four bytes, the plain length, and keeps the packed length and data as they
    // were.
    const auto withPlainLength = [&](const std::string& length) { return length + sound.substr(4); };
    ASSERT_TRUE(DecodeReply(sound));

    const std::pair<const char*, std::string> cases[] = {
        {"shorter than its header", sound.substr(0, 7)},
        {"cut off", sound.substr(0, sound.size() - 1)},
        {"plain length 0", withPlainLength("\0\0\0\0"s)},
        {"plain length too small", withPlainLength("\x05\0\0\0"s)},
        {"plain length beyond what LZF can yield", withPlainLength("\xFF\xFF\xFF\xFF")},
        {"no JSON", server::PackText("<html>")},
        {"no object", server::PackText("[]")},
    };
    for (const auto& [fault, body] : cases) EXPECT_FALSE(DecodeReply(body)) << fault;
}

TEST_F(Transport, LostRequestsAreResentOldestFirstAndByteForByte) {
    LogIn();
    Web().Drop(Id::GetServerDay);
    Web().ReplaceBody(Id::SetAvatarID, "damaged");
    g_Http->SendGetServerDayReq();
    g_Http->SendSetAvatarIDReq(3);
    Settle();
    const auto firstAttempts = Web().Requests();
    // Empties the record so that the check at the end sees just the resends. The first attempts
    // were copied before this for comparing bodies.
    TakeRequests();

    for (const auto& attempt : firstAttempts) {
        EXPECT_TRUE(IsInputEnabled());
        EXPECT_THAT(TakePopUps(), testing::Contains(ePOPUP_TYPE::ResendRequest));
        g_Http->SendAgain();
        EXPECT_FALSE(IsInputEnabled());
        Settle();
        EXPECT_EQ(Web().Requests().back().body, attempt.body);
    }
    // Nothing is waiting any more, so this call must send nothing.
    g_Http->SendAgain();

    EXPECT_THAT(TakeRequests(), ElementsAre(Id::GetServerDay, Id::SetAvatarID));
    EXPECT_THAT(TakePopUps(), IsEmpty());
    EXPECT_EQ(g_pNMyInfo->m_nAvatarID, 3);
}

TEST_F(Transport, ASilentRequestNeverTouchesTheIndicatorWhateverBecomesOfIt) {
    Web().Drop(Id::Connect);
    g_Http->SendConnectReq(false);
    EXPECT_TRUE(IsInputEnabled());
    Settle();
    EXPECT_THAT(TakePopUps(), IsEmpty());

    Web().ReplyWithError(Id::Connect, Id::Error);
    g_Http->SendConnectReq(false);
    // The dropped silent request must not have been kept for resending, or a third Connect would
    // be recorded.
    g_Http->SendAgain();
    Settle();
    EXPECT_THAT(TakeRequests(), ElementsAre(Id::Connect, Id::Connect));
    EXPECT_EQ(g_pNIndicator->GetCount(), 0);
}

TEST_F(Transport, EachServerErrorOpensItsPopUpAndFreesInput) {
    const std::pair<Id, ePOPUP_TYPE> cases[] = {
        {Id::ServerCheck, ePOPUP_TYPE::ServerMaintenance},
        {Id::ErrorBlock, ePOPUP_TYPE::AccountBlocked},
        {Id::Error, ePOPUP_TYPE::Message},
        {Id::Dup, ePOPUP_TYPE::LoggedInElsewhere},
        {Id::ParsingError, ePOPUP_TYPE::Message},
    };
    for (const auto& [error, popup] : cases) {
        Web().ReplyWithError(Id::GetServerDay, error);
        g_Http->SendGetServerDayReq();
        Settle();
        EXPECT_THAT(TakePopUps(), ElementsAre(popup));
        EXPECT_TRUE(IsInputEnabled());
    }

    // An error can also sit inside the result text while the envelope names the ordinary protocol,
    // and it must be found there too.
    Web().ReplaceBody(Id::GetServerDay, server::PackText(R"({"protocol":221,"result":"{\"Protocol\":\"57\"}"})"));
    g_Http->SendGetServerDayReq();
    Settle();
    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::Message));
}

TEST_F(Transport, TheServerRefusesAnIdThatItDoesNotKnow) {
    LogIn();
    NJson::Value request;
    g_Http->Send(static_cast<Id>(18), request, true);
    Settle();
    EXPECT_THAT(TakePopUps(), ElementsAre(ePOPUP_TYPE::Message));
}

// These bodies unpack properly but hold no usable result. The last carries nWeek 3 under an id
// other than the request's, so a week of 3 would mean that the reply's own id had been ignored.
// The week stays at -1, and no resend is offered.
TEST_F(Transport, AReplyThatNoHandlerCanTakeChangesNothingAndFreesInput) {
    const std::string bodies[] = {
        server::EncodeReply(Id::GetServerDay, "not json"),
        server::EncodeReply(Id::GetServerDay, "[1]"),
        server::PackText(R"({"protocol":"221"})"),
        server::EncodeReply(static_cast<Id>(18), R"({"nWeek":"3"})"),
    };
    for (const std::string& body : bodies) {
        Web().ReplaceBody(Id::GetServerDay, body);
        g_Http->SendGetServerDayReq();
        Settle();
        EXPECT_TRUE(IsInputEnabled());
    }
    EXPECT_EQ(g_pNMyInfo->m_nServerWeek, -1);
    EXPECT_THAT(TakePopUps(), IsEmpty());
}

TEST_F(Transport, ATreasureDrawThatGetsNoAnswerLowersItsCallersIndicator) {
    constexpr Id kDraw = Id::GetTreasureHuntReward;
    Web().Drop(kDraw);
    Web().ReplyWithError(kDraw, Id::Error);
    Web().ReplaceBody(kDraw, server::EncodeReply(kDraw, "-1"));
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The caller raises the indicator itself, so a failed draw has to lower it. The three
        // passes meet the three faults set up above.
        g_pNIndicator->StartIndicator();
        g_Http->Send(kDraw);
        Settle();
        EXPECT_EQ(g_pNIndicator->GetCount(), 0) << attempt;
    }
}

TEST_F(Transport, APhotoIsSavedUnderTheLastPartOfItsUrlAndAFailureLeavesNothing) {
    const std::string url = Web().Publish("/photos/a/face.png", "pic\0ture"s);
    // One photo can be saved. The others fail through an unpublished address, a path with no last
    // part and an empty one, and the folder must end up with a single file.
    g_Http->RequsetPhoto(url, 7);
    g_Http->RequsetPhoto(url + ".missing", 8);
    g_Http->RequsetPhoto(Web().Publish("/photos/", "listing"), 9);
    g_Http->RequsetPhoto("", 10);
    EXPECT_TRUE(IsInputEnabled());
    Settle();

    const std::filesystem::path folder = NHelper::GetPhotoFilePath();
    EXPECT_THAT(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder), {}),
                ElementsAre(folder / "face.png"));
    EXPECT_EQ(std::filesystem::file_size(folder / "face.png"), 8u);
    EXPECT_THAT(TakePopUps(), IsEmpty());
}

}  // namespace
