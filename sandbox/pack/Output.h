// The folder of packed resources. A file is only rewritten when its bytes change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "sandbox/pack/ByteWriter.h"
#include "sandbox/pack/PackError.h"

namespace pack {

class Output {
public:
    explicit Output(std::filesystem::path folder);

    // `name` is what the game asks for. Two sources for one name are refused.
    void Write(const std::string& name, std::span<const std::uint8_t> bytes, const Place& source);
    // For a file that is slow to make. `make` is not called when the same packer made the last run's file from the
    // same `inputs`, which must hold all that it depends on.
    void WriteUnlessCurrent(const std::string& name, std::string_view inputs, const std::function<Bytes()>& make,
                            const Place& source);
    // The same for all the files that `write` hands to this output, which are then kept without being looked at.
    void WriteAllUnlessCurrent(const std::string& group, std::string_view inputs, const std::function<void()>& write);
    // Makes `name` a symbolic link: to a file of the system, or to another packed file by its name.
    void Link(const std::string& name, const std::filesystem::path& target, const Place& source);

    // Removes what the last run packed and this one did not. Nothing else in the folder is touched.
    void RemoveStaleFiles();

private:
    std::filesystem::path Claim(const std::string& name, const Place& source);

    std::filesystem::path m_Folder;
    std::map<std::string, Place> m_Sources;
};

}  // namespace pack
