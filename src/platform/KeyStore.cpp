#include "platform/KeyStore.h"

#include <sodium.h>

#include <fstream>
#include <string>

#include "core/AtomicFile.h"
#include "engine/io/FileUtils.h"

namespace {

// Not in the cache folder, so that a copy of the settings does not bring its key along.
std::string KeyPath() {
    return engine::FileUtils::instance().writablePath() + "Device.key";
}

}  // namespace

std::optional<KeyStore::Key> KeyStore::Find() {
    Key key;
    if (sodium_init() < 0) return std::nullopt;
    if (!std::ifstream(KeyPath(), std::ios::binary).read(reinterpret_cast<char*>(key.data()), key.size())) {
        return std::nullopt;
    }
    return key;
}

std::optional<KeyStore::Key> KeyStore::FindOrCreate() {
    if (const std::optional<Key> key = Find()) return key;
    if (sodium_init() < 0) return std::nullopt;

    Key key;
    randombytes_buf(key.data(), key.size());
    if (!WriteFileAtomically(KeyPath(), key)) return std::nullopt;
    return key;
}
