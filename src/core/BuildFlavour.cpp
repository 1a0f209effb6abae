/*
 * Answers questions about the build from the shared settings, which are read anew at each call, so
 * an edit to them shows in the next answer.
 */
#include "core/BuildFlavour.h"

#include <array>

#include "core/BuildSettings.h"

const char* GetLanguageExtendName(eLANGUAGE_TYPE language) {
    // The position in this table is the numeric value of the language, so the order must match the
    // enum.
    static constexpr std::array<const char*, kLanguageCount> kSuffixes = {
        "KOR", "ENG", "DEU", "FRA", "CHNSIM", "CHNTRD", "JPN", "RUS", "PRT", "ESP", "THA", "IDN", "VNM"};
    // A negative value would turn into a huge index and fail the range test as well.
    const auto index = static_cast<std::size_t>(language);
    return index < kSuffixes.size() ? kSuffixes[index] : GetLanguageExtendName(eLANGUAGE_TYPE::English);
}

std::string GetWebServerUrl(eSERVER_REGION region) {
    const auto& hosts = GetBuildSettings().webHosts;
    const auto index = static_cast<std::size_t>(region);
    // With three hosts, region 2 gives the last one and region 3 falls back to the first.
    return index < hosts.size() ? hosts[index] : hosts.front();
}

bool GetIsIOSReviewServer() {
    return GetBuildSettings().serverKind == eSERVER_KIND::IOSReview;
}

bool GetIsTestServer() {
    return GetBuildSettings().serverKind == eSERVER_KIND::Test;
}

bool GetIsRealServer() {
    return GetBuildSettings().serverKind == eSERVER_KIND::Real;
}

bool GetIsDevServer() {
    return GetBuildSettings().serverKind == eSERVER_KIND::Dev;
}

bool GetIsQAServer() {
    return GetBuildSettings().serverKind == eSERVER_KIND::QA;
}

int GetMarket() {
    return GetBuildSettings().market;
}

float GetGameVer() {
    return GetBuildSettings().gameVersion;
}
