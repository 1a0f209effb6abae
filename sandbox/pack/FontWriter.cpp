/*
 * Finds installed fonts by their file names and links them into the output under the names that
 * the game uses. The system's font folders are walked once, at the first lookup, and the index is
 * kept for the rest of the run. Names must match exactly, extension included.
 */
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

const FontsByName& InstalledFonts() {
    static const FontsByName installed = [] {
        FontsByName fonts;
        for (const char* folder : kFontFolders) {
            std::error_code absent;
            // With an error code, a folder that is absent gives an empty walk instead of an
            // exception.
            for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
                // The first path found for a name stays, so /usr/share/fonts wins over
                // /usr/local/share/fonts.
                fonts.emplace(entry.path().filename(), entry.path());
            }
        }
        return fonts;
    }();
    return installed;
}

}  // namespace

fs::path FindInstalledFont(std::string_view candidates, const Place& place) {
    const FontsByName& installed = InstalledFonts();
    for (const std::string_view candidate : Split(candidates, ' ')) {
        if (const auto font = installed.find(candidate); font != installed.end()) return font->second;
    }
    throw PackError(place, fmt::format("none of {} is installed; run scripts/setup", candidates));
}

void WriteFonts(const Sources& sources, Output& output) {
    const FontsByName& installed = InstalledFonts();
    for (const fs::path& file : sources) {
        for (const TsvRow& row : ReadTsv(file, {"name", "installed", "fallback"})) {
            const std::string name(row.Required("name"));
            const fs::path font = FindInstalledFont(row.Required("installed"), row.place);
            output.Link(name, font, row.place);
            // The engine takes the letters that the font lacks from these, in their order; those not installed are
            // left out.
            int number = 0;
            for (const std::string_view candidate : Split(row["fallback"], ' ')) {
                const auto fallback = installed.find(candidate);
                // Two spaces in a row give an empty candidate. The number rises only when a link
                // is made, which leaves no gaps: if the second of three fallbacks is not
                // installed, the third becomes fallback2.
                if (candidate.empty() || fallback == installed.end() || fallback->second == font) continue;
                output.Link(fmt::format("{}.fallback{}", name, ++number), fallback->second, row.place);
            }
        }
    }
}

}  // namespace pack
