// The analytics service, which also shows notices, ads and coupons and sends push messages.
#pragma once

#include <string>

#include "core/NSingleton.h"

class NIgaWorks : public NSingleton<NIgaWorks> {
public:
    // Reports a step of the player both as an activity and to the funnel.
    void ReportStep(const std::string& step);
    // The key under which the service keeps the notices of a language: "ENG" gives "notice_eng".
    static std::string GetNoticeKey(const std::string& noticeLanguage);

    void NewUserFunnel(const std::string& step);
    void InAppActivities(const std::string& step);
    void CustomCohort(const std::string& cohort);
    void SetUserID(const std::string& userId);
    void SetIgaPush(bool on);
    void SetCustomServerAndLang(const std::string& region, const std::string& language);
    void SetEndIgaWork();
    void ShowNotice(const std::string& key);
    void ShowAndCoupon(bool show);
    void ShowBannerAd(const std::string& key);
    void ShowInInterstitialAd(const std::string& key);
    void ShowCrossPromotion(const std::string& key);
    void ClientNormalPush(int delay, int id, const std::string& text);
    void ClientBigPushAndroid(int delay, int id, const std::string& text, const std::string& bigTitle,
                              const std::string& bigText, const std::string& summary);
};

extern NIgaWorks* const g_pNIgaWorks;
