// Everything that differs from one deployment of the game to another. The defaults reach nothing beyond loopback.
#pragma once

#include <array>
#include <cstdint>
#include <string>

enum class eSERVER_KIND { Real, Test, Dev, QA, IOSReview };

// An address or mailbox that has a Korean version and one for every other language.
struct stLocalisedSetting {
    std::string korean;
    std::string other;
};

// The real-time servers must use the same values.
struct stPacketCipherSettings {
    using KeyHalf = std::array<std::uint32_t, 2>;

    std::uint16_t sequenceStart = 0x3A7D;
    std::uint16_t sequenceMultiplier = 0x1B35;
    std::int32_t lengthMultiplier = -59;
    KeyHalf fieldKey = {0x5C1E7A93, 0xB2486DF1};
    KeyHalf raidLobbyKey = {0x19D4C62B, 0x7E03A85F};
    KeyHalf raidBattleKey = {0xA6F0392D, 0x4B97E1C8};
};

struct BuildSettings {
    eSERVER_KIND serverKind = eSERVER_KIND::Real;
    int market = 0;
    float gameVersion = 1.019f;

    // By server region: Asia, North America, Japan.
    std::array<std::string, 3> webHosts = {"127.0.0.1:18080", "127.0.0.1:18080", "127.0.0.1:18080"};
    // 16 printable characters, shared with the web server.
    std::string webScrambleKey = "sample-web-key-1";
    stPacketCipherSettings packetCipher;
    // 16 decimal digits.
    std::string blockCipherKey = "4071925836140725";

    // Where the app keeps its NNative class, as JNI spells a package.
    std::string javaPackage = "org/example/arpg";
    // 12 lower-case letters and digits.
    std::string attributionToken = "sample0token";
    // Turns an achievement's slot number into its id on the outside game services.
    std::string googleAchievementIdFormat = "achievement_%03d";
    std::string gameCenterAchievementIdFormat = "achievement.%03d";

    // No file name is given for the Traditional Chinese font; a deployment names the one it ships.
    std::string traditionalChineseFont = "NotoSansCJKtc-Bold.ttf";

    stLocalisedSetting serviceTermsPage = {"http://127.0.0.1/terms/ko", "http://127.0.0.1/terms/en"};
    stLocalisedSetting privacyTermsPage = {"http://127.0.0.1/privacy/ko", "http://127.0.0.1/privacy/en"};
    std::string koreanCommunityPage = "http://127.0.0.1/community/ko";
    std::string japaneseCommunityPage = "http://127.0.0.1/community/ja";
    std::string socialPage = "http://127.0.0.1/social";
    std::string japaneseNoticePage = "http://127.0.0.1/notice/ja";
    std::string japaneseHelpPage = "http://127.0.0.1/help/ja";
    // The encoded question is appended to it.
    std::string helpDeskPage = "http://127.0.0.1/helpdesk?form=";
    std::string helpDeskGameCode = "sample";

    // The names under the first sixteen roles of the credits, one a line; an empty line parts two groups. By default
    // the team of the sample game.
    std::array<std::string, 16> creditNames = {"Mara Quill",
                                               "Tobias Renn",
                                               "Ines Halvard",
                                               "Dario Voss",
                                               "Lena Mirov\nKai Ashdown\nPia Sorel",
                                               "Yusuf Calder",
                                               "Noor Elling\nBram Tessier",
                                               "Sena Okafor",
                                               "Arthur Penhale",
                                               "Greta Lindqvist",
                                               "Oren Blake",
                                               "Talia Moreau",
                                               "Jonas Vey\nRiya Castell\n\nEmil Strand",
                                               "Hana Kessel",
                                               "Milo Fairbanks",
                                               "The players of the open test\nOur families and friends"};

    stLocalisedSetting supportMailbox = {"support-ko@localhost", "support@localhost"};
    std::string japaneseSupportMailbox = "support-ja@localhost";
};

const BuildSettings& GetBuildSettings();
// For the program that hosts the library, before it launches the game.
BuildSettings& EditBuildSettings();
