// Everything the game keeps on the device, in the one file "GameConfig.cfg", and a few facts that last only while it
// runs. Some setters save at once; the others wait for the next SaveConfig.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/NSingleton.h"
#include "core/enums/eLANGUAGE_TYPE.h"
#include "core/enums/eSERVER_REGION.h"
#include "platform/PasswordSeal.h"

class FileMem;

class NGameConfig : public NSingleton<NGameConfig> {
public:
    static constexpr int kPartySize = 4;
    // Hero ids; 0 is an empty slot.
    using Party = std::array<std::int32_t, kPartySize>;

    struct stSaveCaveParty {
        std::int32_t nCaveID = 0;
        Party nHID{};
    };

    struct stDeviceInfo {
        std::string strPlatform;
        std::string strOsVersion;
        std::string strModel;
    };

    // Loads the file, or creates it, and points the web client at the region's server. Runs at each visit of the title.
    void Init();
    bool LoadConfig();
    // Writes nothing unless a change is waiting. A change that could not be written goes on waiting.
    void SaveConfig();

    // Saved at once.

    // Keeps 63 bytes of each. With a null it only forgets the account in memory.
    void SetGameAccount(const char* id, const char* password);
    void SetGameAccount(const std::string& id, const std::string& password);
    // Also forgets the choices that belong to the account.
    void ClearGameAccount();
    void SetLastBattleCity(int cityId);
    void SetSeeOpening(bool seen);
    void SetLanguage(eLANGUAGE_TYPE language, bool noSave);
    void SetSelectServer(eSERVER_REGION region);
    void SetTerm();
    void SetCustomIgaWorks(bool customised);
    // Remembers the cave's current party, and takes its heroes out of the parties remembered for other caves.
    void SaveCaveParty(int caveId);

    // Saved by the next SaveConfig.

    void SetBGMOnOff(bool on);
    void SetFXOnOff(bool on);
    void SetVibrate(bool on);
    void SetPushOnOff(bool on);
    void SetResVersion(int version);
    void SetWorlBattleParty(int slot, int heroId);
    // The percentage at or below which a potion is drunk by itself; below 1 never.
    void SetAutoPotionHp(int percent);
    void SetAutoPotionSp(int percent);

    // Never saved.

    void SetSystemLanguage(const std::string& deviceLanguage);
    // Three fields, separated by semicolons.
    void SetDeviceInfo(const std::string& text);
    // Takes the versions that the server announced, and leads the player to an update or a patch when one is due.
    void SetServerVersion(float clientVersion, int resVersion);

    const std::string& GetAccountID() const { return m_strAccountID; }
    const std::string& GetPassword() const { return m_strPassword; }
    bool GetBGMOnOff() const { return m_bBGM; }
    bool GetFXOnOff() const { return m_bFX; }
    bool GetVibrate() const { return m_bVibrate; }
    bool GetPushOnOff() const { return m_bPush; }
    int GetResVersion() const { return m_nResVersion; }
    int GetLastBattleCity() const { return m_nLastBattleCity; }
    bool GetSeeOpening() const { return m_bSeeOpening; }
    // -1 for a slot outside the party.
    int GetWorldBattleParty(int slot) const;
    eLANGUAGE_TYPE GetLanguage() const { return m_eLanguage; }
    const stSaveCaveParty* GetSaveCaveParty(int caveId) const;
    eSERVER_REGION GetSelectServer() const { return m_eServerRegion; }
    bool GetTerm() const { return m_bTermAgreed; }
    bool GetCustomIgaWorks() const { return m_bCustomIgaWorks; }
    int GetAutoPotionHp() const { return m_nAutoPotionHp; }
    int GetAutoPotionSp() const { return m_nAutoPotionSp; }
    float GetServerClientVersion() const { return m_fServerClientVersion; }
    int GetServerResVersion() const { return m_nServerResVersion; }
    const stDeviceInfo& GetDeviceInfo() const { return m_DeviceInfo; }

private:
    static constexpr int kFirstCity = 1;
    // Of the account id and of the password in the file, with the terminating zero.
    static constexpr int kTextFieldSize = 64;

    // True when the value differed.
    template <class T>
    bool Change(T& field, T value);
    void SaveNow();
    void ForgetAccount();

    void ReadAccount(FileMem& file, int version);
    void ReadCaveParties(FileMem& file);
    bool WriteFile() const;

    bool m_bDirty = false;
    bool m_bSaveFailed = false;

    std::string m_strAccountID;
    std::string m_strPassword;
    // A stored password that could not be opened. It is written back as it is, in case its key turns up again.
    std::optional<SealedPassword> m_UnopenedPassword;
    bool m_bBGM = true;
    bool m_bFX = true;
    bool m_bVibrate = true;
    std::int32_t m_nResVersion = 0;
    bool m_bPush = true;
    std::int32_t m_nLastBattleCity = kFirstCity;
    bool m_bSeeOpening = false;
    Party m_WorldBattleParty{};
    eLANGUAGE_TYPE m_eLanguage = eLANGUAGE_TYPE::Japanese;
    std::vector<stSaveCaveParty> m_vecCaveParty;
    eSERVER_REGION m_eServerRegion = eSERVER_REGION::Japan;
    bool m_bTermAgreed = false;
    bool m_bCustomIgaWorks = false;
    std::int32_t m_nAutoPotionHp = 0;
    std::int32_t m_nAutoPotionSp = 0;

    float m_fServerClientVersion = 0;
    int m_nServerResVersion = 0;
    stDeviceInfo m_DeviceInfo;
};

extern NGameConfig* const g_pNGameConfig;
