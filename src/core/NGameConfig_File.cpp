// The settings file: its fields in order, little-endian and unpadded.
#include <algorithm>
#include <filesystem>

#include "core/AtomicFile.h"
#include "core/FileMem.h"
#include "core/NGameConfig.h"
#include "engine/io/Diagnostics.h"
#include "engine/io/FileUtils.h"

namespace {

// Each format version is named for what it added.
enum Version : std::int16_t {
    // LoadConfig compares the number at the head of the file with these, so an older file skips
    // the fields it never had, and their members stay as they were.
    kLastCityVersion = 2,
    kWorldPartyVersion = 3,
    kLanguageVersion = 4,
    kCavePartiesVersion = 5,
    kAutoPotionVersion = 6,
    kSealedPasswordVersion = 7,
    kCurrentVersion = kSealedPasswordVersion,
};

// A party goes to and from the file as raw memory: 4 bytes of cave id and four hero ids of 4 bytes
// make 20, which leaves no room for padding. Another party size would change the format, and needs
// a new version.
static_assert(sizeof(NGameConfig::stSaveCaveParty) == 20);
static_assert(sizeof(eLANGUAGE_TYPE) == 4 && sizeof(eSERVER_REGION) == 4 && sizeof(bool) == 1);

std::string ConfigPath() {
    return engine::FileUtils::instance().cachePath() + "GameConfig.cfg";
}

template <class... Fields>
void Append(engine::Bytes& bytes, const Fields&... fields) {
    // Each field becomes a view of its own bytes, so the order of the arguments is the order in
    // the file. Only plain values may be passed; a std::string would write its internals instead
    // of its text.
    for (const std::span<const std::byte> field : {std::as_bytes(std::span(&fields, 1))...}) {
        for (const std::byte byte : field) bytes.push_back(static_cast<std::uint8_t>(byte));
    }
}

// A field that fills all its bytes loses the last, which is the terminator's place.
void ReadTextField(FileMem& file, int size, std::string& text) {
    // Measured before the read, which uses the bytes up. A field cut short leaves the text as it
    // was.
    const bool whole = file.Remaining() >= size;
    const std::string field = file.ReadText(size);
    if (whole) text = field.substr(0, size - 1);
}

}  // namespace

bool NGameConfig::LoadConfig() {
    RemoveStaleTemporaries(ConfigPath());
    // No file is the usual case on a first start, and not worth a diagnostic.
    std::error_code error;
    if (!std::filesystem::exists(ConfigPath(), error)) return false;
    std::optional<FileMem> file = FileMem::Open(std::filesystem::absolute(ConfigPath(), error).string());
    if (!file) return false;

    const int version = file->Get<std::int16_t>();
    ReadAccount(*file, version);
    file->Read(m_bBGM);
    file->Read(m_bFX);
    file->Read(m_bVibrate);
    file->Read(m_nResVersion);
    file->Read(m_bPush);
    if (version >= kLastCityVersion) file->Read(m_nLastBattleCity);
    if (version >= kWorldPartyVersion) {
        file->Read(m_bSeeOpening);
        for (std::int32_t& heroId : m_WorldBattleParty) file->Read(heroId);
    }
    if (version >= kLanguageVersion) file->Read(m_eLanguage);
    if (version >= kCavePartiesVersion) ReadCaveParties(*file);
    // These three belong to every version but lie behind the newer fields; in a version 4 file
    // they come right after the language.
    file->Read(m_eServerRegion);
    file->Read(m_bTermAgreed);
    file->Read(m_bCustomIgaWorks);
    if (version >= kAutoPotionVersion) {
        file->Read(m_nAutoPotionHp);
        file->Read(m_nAutoPotionSp);
    }
    return true;
}

void NGameConfig::ReadAccount(FileMem& file, int version) {
    static_assert(sizeof(SealedPassword) == kTextFieldSize);
    ReadTextField(file, kTextFieldSize, m_strAccountID);
    if (version < kSealedPasswordVersion) {
        ReadTextField(file, kTextFieldSize, m_strPassword);
        // An older file holds the password itself, so nothing sealed from an earlier load may
        // remain to win over it in WriteFile.
        m_UnopenedPassword.reset();
    } else if (SealedPassword sealed; file.Read(sealed)) {
        const std::optional<std::string> password = OpenPassword(sealed);
        m_strPassword = password.value_or("");
        m_UnopenedPassword = password ? std::nullopt : std::optional(sealed);
    }
}

void NGameConfig::ReadCaveParties(FileMem& file) {
    const auto statedCount = file.Get<std::int32_t>();
    const int count = file.BoundCount(statedCount, sizeof(stSaveCaveParty));
    m_vecCaveParty.assign(count, {});
    for (stSaveCaveParty& party : m_vecCaveParty) file.Read(party);
    // What is left of a cut-off party must not be taken for the fields that follow the list.
    if (count < statedCount) file.Skip(file.Remaining());
}

void NGameConfig::SaveConfig() {
    if (!m_bDirty) return;
    m_bDirty = m_bSaveFailed = !WriteFile();
    if (m_bSaveFailed) engine::Report(engine::Diagnostic::Kind::Failure, "cannot save " + ConfigPath());
}

bool NGameConfig::WriteFile() const {
    // The unopened seal wins over m_strPassword, which ReadAccount left empty in that case. A new
    // password reaches the file only once the seal has been reset.
    const std::optional<SealedPassword> password =
        m_UnopenedPassword ? m_UnopenedPassword : SealPassword(m_strPassword);
    // Giving up before the write leaves the file on the device as it was.
    if (!password) return false;
    std::array<char, kTextFieldSize> accountId{};
    // The array starts zeroed and at most 63 bytes are copied, so the terminator is always there.
    m_strAccountID.copy(accountId.data(), accountId.size() - 1);

    engine::Bytes bytes;
    // From here on the order must match LoadConfig field for field. The version takes two bytes,
    // as its enum is based on int16_t.
    Append(bytes, kCurrentVersion, accountId, *password);
    Append(bytes, m_bBGM, m_bFX, m_bVibrate, m_nResVersion, m_bPush);
    Append(bytes, m_nLastBattleCity, m_bSeeOpening, m_WorldBattleParty, m_eLanguage);
    // Cast because size_t differs between platforms, while ReadCaveParties expects four bytes.
    Append(bytes, static_cast<std::int32_t>(m_vecCaveParty.size()));
    for (const stSaveCaveParty& party : m_vecCaveParty) Append(bytes, party);
    Append(bytes, m_eServerRegion, m_bTermAgreed, m_bCustomIgaWorks, m_nAutoPotionHp, m_nAutoPotionSp);
    return WriteFileAtomically(ConfigPath(), bytes);
}
