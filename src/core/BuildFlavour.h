// Which servers, store and version this build of the game is for.
#pragma once

#include <string>

#include "core/enums/eLANGUAGE_TYPE.h"
#include "core/enums/eSERVER_REGION.h"

constexpr int kDefaultMarket = 0;

// The suffix of the language's chart files; that of English for an unknown language.
const char* GetLanguageExtendName(eLANGUAGE_TYPE language);
// The host of the region's web game server; that of the first region for an unknown one.
std::string GetWebServerUrl(eSERVER_REGION region);

bool GetIsIOSReviewServer();
bool GetIsTestServer();
bool GetIsRealServer();
bool GetIsDevServer();
bool GetIsQAServer();

// The store flavour.
int GetMarket();
float GetGameVer();
