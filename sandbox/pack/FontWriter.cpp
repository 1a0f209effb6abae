#include "sandbox/pack/FontWriter.h"

#include <fmt/format.h>

#include <map>

#include "sandbox/pack/Parse.h"
#include "sandbox/pack/Tsv.h"

namespace fs = std::filesystem;

namespace pack {
namespace {

constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

using FontsByName = std::map<std::string, fs::path, std::less<>>;

FontsByName InstalledFonts() {
    FontsByName fonts;
    for (const char* folder : kFontFolders) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
            fonts.emplace(entry.path().filename(), entry.path());
        }
    }
    return fonts;
}

}  // namespace

fs::path FindInstalledFont(std::string_view candidates, const Place& place) {
    static const FontsByName installed = InstalledFonts();
    for (const std::string_view candidate : Split(candidates, ' ')) {
        if (const auto font = installed.find(candidate); font != installed.end()) return font->second;
    }
    throw PackError(place, fmt::format("none of {} is installed; run scripts/setup", candidates));
}

void WriteFonts(const Sources& sources, Output& output) {
    for (const fs::path& file : sources) {
        for (const TsvRow& row : ReadTsv(file, {"name", "installed"})) {
            output.Link(std::string(row.Required("name")), FindInstalledFont(row.Required("installed"), row.place),
                        row.place);
        }
    }
}

}  // namespace pack
