// What the outside sign-in services have in common. A service answers with events, of which the newest waits here
// until the scene calls Update.
#pragma once

#include <string>

enum class eSOCIAL_EVENT {
    None = -1,
    SignedIn = 0,
    SignInNeeded = 1,
    SignedOut = 2,
    AccountReset = 4,
    UserInfo = 6,
    Failure = 7,
};

// Why the user's account id was asked for.
enum class enUserInfoCallType { None = 0, SignIn = 1, Link = 2, CheckLink = 3 };

class NSocialBase {
public:
    virtual ~NSocialBase() = default;

    virtual bool Initialize() { return false; }
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void Unregister() = 0;
    virtual bool GetHasToken() { return false; }
    virtual void GetUserInfo() = 0;
    // Takes the account id that the service reported.
    virtual void SetUserInfo(const std::string& account) { SetAccount(account); }
    // SignIn and Link hold the busy indicator (raised here unless the sign-in holds it already); the service's
    // answer lowers it.
    virtual void SetUserInfoCallType(enUserInfoCallType callType);

    // For services that sign in through another app; none on this platform does.
    virtual void OnAppBecameActive() {}
    virtual void OnAppEnding() {}
    virtual bool HandleOpenUrl(const std::string& url) { return false; }
    virtual bool OpenURL(const std::string& url, const std::string& sourceApp, const std::string& annotation) {
        return false;
    }

    virtual void nativeEventCallback(eSOCIAL_EVENT event, int value, const std::string& data);
    virtual void Update(float dt);

    virtual void SetAccount(const std::string& account) { m_strAccount = account; }
    virtual std::string GetAccount() const { return m_strAccount; }
    // Unregisters the service when it is signed in to another account than the one linked to the game account.
    virtual void CheckLinkAccount(std::string linkedAccount);

    // A sign-in holds the busy indicator once, whichever events it goes through.
    void HoldIndicator();

protected:
    virtual void OnEvent(eSOCIAL_EVENT event) = 0;

    void ReleaseIndicator();
    void OnFailure();
    // Lets the title go on, when it is waiting for the sign-in.
    static void ContinueTitle();

    enUserInfoCallType m_eCallType = enUserInfoCallType::None;
    std::string m_strLinkedAccount;

private:
    eSOCIAL_EVENT m_ePendingEvent = eSOCIAL_EVENT::None;
    int m_nEventValue = 0;
    std::string m_strAccount;
    bool m_bHoldsIndicator = false;
};
