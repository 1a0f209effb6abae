/*
 * Chooses the names of font, sprite and animation files, without opening any of them. Fonts go by
 * language, and the form without an argument passes on the one set in the configuration. The other
 * resource names come from putting a number into a pattern.
 */
#include "core/BuildSettings.h"
#include "core/Format.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"

namespace {

// GetPriceFont returns this in every language, so another font for Japanese text would change the
// price labels too.
constexpr const char* kJapaneseFont = "YasashisaAntique.otf";

// By weapon kind.
constexpr std::array kWeaponSheets = {"w_ax_%02d.nspr",  "w_sword_%02d.nspr", "w_spear_%02d.nspr", "w_bow_%02d.nspr",
                                      "w_gun_%02d.nspr", "w_rifle_%02d.nspr", "w_2hs_%02d.nspr",   "w_wand_%02d.nspr"};

}  // namespace

std::string NHelper::GetFontName() {
    return GetFontName(g_pNGameConfig->GetLanguage());
}

std::string NHelper::GetFontName(eLANGUAGE_TYPE language) {
    // Any negative value stands for the configured language; one without a case of its own ends at
    // the default font.
    switch (language < eLANGUAGE_TYPE{} ? g_pNGameConfig->GetLanguage() : language) {
        case eLANGUAGE_TYPE::Korean: return "NotoSansCJKkr-Bold.otf";
        case eLANGUAGE_TYPE::ChineseSimplified:
            return "Zao Zi Gong Fang Elegant Bold Figure Overstriking Font-Simplified Chinese.otf";
        case eLANGUAGE_TYPE::ChineseTraditional: return GetBuildSettings().traditionalChineseFont;
        case eLANGUAGE_TYPE::Japanese: return kJapaneseFont;
        case eLANGUAGE_TYPE::Russian:
        case eLANGUAGE_TYPE::Vietnamese: return "NotoSans-Bold.ttf";
        case eLANGUAGE_TYPE::Thai: return "ST-TT-Garuda-Bold.ttf";
        default: return "Quark-Bold.otf";
    }
}

std::string NHelper::GetPriceFont() {
    return kJapaneseFont;
}

std::string NHelper::GetNoticePopupLanguage(eLANGUAGE_TYPE language) {
    switch (language) {
        case eLANGUAGE_TYPE::Korean: return "KOR";
        case eLANGUAGE_TYPE::Japanese: return "JPN";
        default: return "ENG";
    }
}

std::string NHelper::GetWeaponSprName(int number, int weaponKind) {
    // Kind 1 with number 7 gives "w_sword_07.nspr". A kind outside the table has an empty pattern
    // and so gives an empty name.
    return FormatText(AtOr(kWeaponSheets, weaponKind, ""), number);
}

std::string NHelper::GetWingAniName(int number) {
    return FormatText("wing%03d.nani", number);
}

std::string NHelper::GetEnhanceNaniFileName(int rating) {
    return FormatText("EF_Enchant_rating%02d.nani", rating);
}
