#include "sandbox/pack/Packer.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "sandbox/pack/ChartWriter.h"
#include "sandbox/pack/FontWriter.h"
#include "sandbox/pack/Output.h"
#include "sandbox/pack/SoundWriter.h"

namespace pack {
namespace {

struct Writer {
    // All of a file's name from its first dot.
    std::string_view suffix;
    // Null for files that are only read by other writers.
    void (*write)(const Sources&, Output&);
};

constexpr Writer kWriters[] = {
    {".tsv", WriteCharts},
    {".fonts.tsv", WriteFonts},
    {".sounds.tsv", WriteSounds},
};

const Writer& WriterOf(const std::filesystem::path& file) {
    const std::string name = file.filename();
    const std::string suffix = name.substr(std::min(name.find('.'), name.size()));
    for (const Writer& writer : kWriters) {
        if (writer.suffix == suffix) return writer;
    }
    throw PackError({file}, "no kind of content ends in \"" + suffix + "\"");
}

}  // namespace

void PackContent(const std::filesystem::path& contentDir, const std::filesystem::path& outDir) {
    std::map<const Writer*, Sources> work;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDir)) {
        const bool isHidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !isHidden) work[&WriterOf(entry.path())].push_back(entry.path());
    }

    Output output(outDir);
    for (auto& [writer, sources] : work) {
        std::sort(sources.begin(), sources.end());
        if (writer->write) writer->write(sources, output);
    }
    output.RemoveStaleFiles();
}

}  // namespace pack
