// The resource files and the settings at the edges: each sample file of a format with each of its number fields (ids,
// tags, counts, sizes, and the floats where the format has them) set in turn to the largest and smallest value of its
// width, -1 and 0, and a float to 2^31, 1e30 and NaN. Each is loaded and shown as the fuzzing table's row for the
// format does it. Files are also cut short right after each count or size, and have every count, size and float at
// one edge at once. A case fails on a sanitizer report, a crash, or a block or a sum of memory that no file may make
// the game ask for, which is also how work without bound shows.
#include <dlfcn.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <type_traits>

#include "battle/stage/MapRecord.h"
#include "battle/stage/NStage.h"
#include "core/DesignSize.h"
#include "core/NApplication.h"
#include "core/NIndicator.h"
#include "core/Random.h"
#include "core/ToInt.h"
#include "data/ChartCatalogue.h"
#include "data/chart/ChartTable.h"
#include "data/chart/RowFields.h"
#include "engine/scene/Director.h"
#include "engine/window/Window.h"
#include "tests/fuzz/FileFields.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/Game.h"
#include "tests/fuzz/Rows.h"
#include "tests/support/Paths.h"
#include "tests/support/ShownNumbers.h"
#include "ui/popups/script/NScript.h"

#if defined(__SANITIZE_ADDRESS__)
#define ARPG_COUNTS_ALLOCATIONS 1
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                                         void (*freed)(const volatile void*));
extern "C" void __sanitizer_set_death_callback(void (*callback)());
#endif

namespace {

namespace fs = std::filesystem;

// As the fuzzer's own limit on one block.
constexpr std::size_t kMostBytes = std::size_t{256} << 20;
// All that one case may ask for in sum: ten times what the largest sample file asks for as it is loaded and shown.
// Only a build under the address checker counts what is asked for, and names the case as it dies.
[[maybe_unused]] constexpr std::size_t kMostBytesInAll = std::size_t{512} << 20;
// How often a field name is tried over all the files of a format: where the record recurs, it may mean something
// else (a child list, the last key of a layer). Where the format has kinds of record, the names carry the kind (an
// animation's event type and control code, a map object's type, a bar's type, a slicing kind, the widget whose
// children a list holds), so that each kind is tried in as many places.
constexpr int kPlacesEachName = 3;
// And each kind of copy made of the samples has a place of its own for every name, beside those.
constexpr int kPlacesEachNameOfACopy = 1;

std::atomic<std::size_t> g_Largest = 0;
std::atomic<std::size_t> g_Total = 0;
// What the running test allows a case in sum.
[[maybe_unused]] std::atomic<std::size_t> g_MostInAll = kMostBytesInAll;
std::string g_Case;

[[maybe_unused]] void SayCase() {
    fprintf(stderr, "\nthe case: %s\n", g_Case.c_str());
}

#ifdef ARPG_COUNTS_ALLOCATIONS
void OnAllocated(const volatile void*, std::size_t size) {
    std::size_t largest = g_Largest.load(std::memory_order_relaxed);
    while (size > largest && !g_Largest.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
    if (g_Total.fetch_add(size, std::memory_order_relaxed) + size > g_MostInAll.load(std::memory_order_relaxed)) {
        fprintf(stderr, "\nmemory or work without bound");
        SayCase();
        std::abort();
    }
}
void OnFreed(const volatile void*) {}
#endif

void Watch() {
#ifdef ARPG_COUNTS_ALLOCATIONS
    static const int installed = [] {
        __sanitizer_set_death_callback(SayCase);
        // The undefined-behaviour checker is a runtime of its own, which ends the process through its own callback.
        using SetDeathCallback = void (*)(void (*)());
        if (void* checker = dlopen("libubsan.so.1", RTLD_NOW | RTLD_NOLOAD)) {
            if (const auto set = reinterpret_cast<SetDeathCallback>(dlsym(checker, "__sanitizer_set_death_callback")))
                set(SayCase);
        }
        return __sanitizer_install_malloc_and_free_hooks(OnAllocated, OnFreed);
    }();
    static_cast<void>(installed);
#endif
}

// The window is a quarter of the shape each way. The design size is laid out on it as on the full shape, so each
// frame draws the same nodes through the same code, at a sixteenth of the pixels: filling them in software is what
// the cases spent most of their time on.
constexpr float kDrawnScale = 4;

void SetUpShownGame(engine::Size shape = kDesignSize) {
    fuzz::SetUpGame();
    // So small a surface is filled on the drawing thread: the software rasteriser's own threads would spend more on
    // meeting at each frame, and cases run side by side, than they save.
    setenv("LP_NUM_THREADS", "0", 0);
    // Shown for real: the rows run their frames, and each frame is drawn.
    engine::Director& director = engine::Director::instance();
    director.setView(
        engine::Make<engine::Window>("extremes", engine::Size(shape.width / kDrawnScale, shape.height / kDrawnScale)));
    NApplication::SetUpDisplay();
    director.setDrawingEnabled(true);
    Watch();
}

fuzz::Bytes Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SampleFile {
    std::string name;
    fuzz::Bytes bytes;
    // What the row is handed before the file: a chart's table, or the mode that plays a zone file.
    fuzz::Bytes prefix;
    // A zone file's fields are tried in each mode that plays it, as the others' are once over all their files.
    std::string mode;
    // A copy that adds what a test of its own plays: the rows of the format leave it to that test.
    std::string family;
    // The sample that such a copy was made of.
    std::string original;
};

// The copies of that family, which show what the samples lack.
constexpr const char* kPictures = "pictures";
constexpr const char* kEndEvents = "end events";
constexpr const char* kKeyEvents = "key events";
constexpr const char* kFrameEvents = "frame events";

template <class T>
T ValueAt(const fuzz::Bytes& file, int offset) {
    T value{};
    std::memcpy(&value, &file[offset], sizeof value);
    return value;
}

template <class T>
requires std::is_arithmetic_v<T>
void Append(fuzz::Bytes& out, T value) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

void Append(fuzz::Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// Bytes to put in at a place of the file.
struct Insert {
    int at;
    fuzz::Bytes bytes;
    // The bytes there that they take the place of.
    int replaced = 0;
};

// The file with the bytes put in, from the last place back, so that each place is where it was in the file.
fuzz::Bytes WithInserts(fuzz::Bytes file, std::vector<Insert> inserts) {
    std::ranges::sort(inserts, std::greater{}, &Insert::at);
    for (const Insert& insert : inserts) {
        const auto at = file.erase(file.begin() + insert.at, file.begin() + insert.at + insert.replaced);
        file.insert(at, insert.bytes.begin(), insert.bytes.end());
    }
    return file;
}

const fuzz::FileField* FirstField(const std::vector<fuzz::FileField>& fields, std::string_view name) {
    const auto field = std::ranges::find(fields, name, &fuzz::FileField::name);
    return field == fields.end() ? nullptr : &*field;
}

// What map objects show besides sheets: an animation, an action sequence, an emitter and a group of them.
constexpr const char* kOtherMapPictures[] = {"strikes.nani", "barrel.nact", "PA_MAP05.spar", "PA_result01.sgpar"};

// The sample maps are made of plain pictures and the field layer. A copy of each has its first picture tiled over its
// parent, and another has its first group scroll its children round; further copies show each other kind of picture
// in place of the first, from its first motion or action, so that the fields of those objects meet the edges as well.
std::vector<SampleFile> OtherMapObjects(const SampleFile& map) {
    const std::vector<fuzz::FileField> fields = fuzz::NumberFields(".nmap", map.bytes);
    const fuzz::FileField* picture = nullptr;
    const fuzz::FileField* group = nullptr;
    const fuzz::FileField* type = nullptr;
    for (std::size_t at = 0; at < fields.size(); ++at) {
        const fuzz::FileField& field = fields[at];
        // A record's fields are named by its type: "type0.record.childCount".
        const auto is = [&](std::string_view what) { return field.name.ends_with(fmt::format(".record.{}", what)); };
        if (is("type")) type = &field;
        if (!picture && type && is("fileNameLength") && &fields[at - 1] == type) picture = type;
        if (!group && type && is("childCount") && ValueAt<std::int32_t>(map.bytes, field.offset) > 0) group = type;
    }
    std::vector<SampleFile> copies;
    const auto copy = [&](const fuzz::FileField* record, eMAP_OBJ_TYPE kind, const char* what) {
        if (record)
            copies.push_back(
                {fmt::format("{} ({})", map.name, what), fuzz::WithValue(map.bytes, *record, ToInt(kind)), {}});
    };
    copy(picture, eMAP_OBJ_TYPE::Tiled, "tiled");
    copy(group, eMAP_OBJ_TYPE::Scroll, "endless");
    if (!picture) return copies;
    // The record's file name, and after it the frame, motion or action that it shows.
    const fuzz::FileField& nameLength = picture[1];
    const fuzz::FileField& index = picture[2];
    const int nameEnd = nameLength.offset + nameLength.width + ValueAt<std::int32_t>(map.bytes, nameLength.offset);
    for (const std::string_view file : kOtherMapPictures) {
        fuzz::Bytes named = fuzz::WithValue(map.bytes, index, 0);
        fuzz::Bytes name;
        Append(name, static_cast<std::int32_t>(file.size()));
        Append(name, file);
        named.erase(named.begin() + nameLength.offset, named.begin() + nameEnd);
        copies.push_back({fmt::format("{} ({})", map.name, file),
                          WithInserts(named, {{nameLength.offset, name}}),
                          {},
                          "",
                          kPictures,
                          map.name});
    }
    return copies;
}

// The sample emitters all fly by gravity. A copy of each turns round its source, reading the same bytes as the radius
// mode's values, so that those meet the edges too; what follows them is read a few bytes off, as from a damaged file.
std::vector<SampleFile> OtherParticleModes(const SampleFile& emitter) {
    constexpr int kRadiusMode = 1;
    const std::vector<fuzz::FileField> fields = fuzz::NumberFields(".spar", emitter.bytes);
    const fuzz::FileField* mode = FirstField(fields, "particle.mode");
    if (!mode) return {};
    return {{emitter.name + " (radius)", fuzz::WithValue(emitter.bytes, *mode, kRadiusMode), {}}};
}

bool IsPictureFile(std::string_view file) {
    return file.ends_with(".nani") || file.ends_with(".nact") || file.ends_with(".spar") || file.ends_with(".sgpar");
}

// No sample effect starts another as it ends. A copy of each action file gives every key event that places a
// picture two end events, one for when its effect ends and one for when it hits, each starting the same picture
// again a little way off, so that their fields meet the edges as well.
std::vector<SampleFile> OtherEndings(const SampleFile& actions) {
    constexpr int kEndEventsFrom = 3, kEndFlagFrom = 4;
    constexpr std::int32_t kEnded = 0, kHit = 1;
    const std::vector<fuzz::FileField> fields = fuzz::NumberFields(".nact", actions.bytes);
    const fuzz::FileField* version = FirstField(fields, "actions.version");
    if (!version || ValueAt<std::int16_t>(actions.bytes, version->offset) < kEndEventsFrom) return {};
    const bool flagged = ValueAt<std::int16_t>(actions.bytes, version->offset) >= kEndFlagFrom;
    fuzz::Bytes bytes = actions.bytes;
    std::vector<Insert> inserts;
    std::string file;
    std::int32_t motion = 0;
    for (const fuzz::FileField& field : fields) {
        if (field.name == "keyEvent.fileNameLength") {
            const auto length = ValueAt<std::int16_t>(bytes, field.offset);
            file.assign(bytes.begin() + field.offset + field.width,
                        bytes.begin() + field.offset + field.width + std::max<std::int16_t>(length, 0));
        }
        if (field.name == "keyEvent.motion") motion = ValueAt<std::int32_t>(bytes, field.offset);
        if (field.name != "keyEvent.endEventCount" || !IsPictureFile(file) ||
            ValueAt<std::int32_t>(bytes, field.offset) != 0)
            continue;
        fuzz::Bytes records;
        for (const std::int32_t type : {kEnded, kHit}) {
            Append(records, static_cast<std::int16_t>(file.size()));
            Append(records, file);
            Append(records, motion);
            Append(records, type);
            Append(records, 30.0f);
            Append(records, 10.0f);
            if (flagged) Append(records, std::uint8_t{1});
        }
        bytes = fuzz::WithValue(bytes, field, 2);
        inserts.push_back({field.offset + field.width, std::move(records)});
    }
    if (inserts.empty()) return {};
    return {{actions.name + " (end events)",
             WithInserts(std::move(bytes), std::move(inserts)),
             {},
             "",
             kEndEvents,
             actions.name}};
}

// The sample actions place animations, move their owners and shake the camera, and nothing else. A copy of each
// places particles and a group of them where it placed animations, and zooms and slows time where it shook; another
// places an action and plays a sound there instead, so that the key events of those kinds meet the edges as well.
std::vector<SampleFile> OtherKeyEvents(const SampleFile& actions) {
    struct Kind {
        std::int32_t kind;
        std::string_view file;
    };
    constexpr std::int32_t kAnimation = 0, kShake = 6;
    constexpr Kind kInsteadOfAnimations[] = {
        {1, "PA_MAP05.spar"}, {2, "PA_result01.sgpar"}, {4, "AC_RaidBoss01_att5.nact"}, {3, "FX_Button.ogg"}};
    constexpr Kind kInsteadOfShakes[] = {{7, ""}, {8, ""}};
    const std::vector<fuzz::FileField> fields = fuzz::NumberFields(".nact", actions.bytes);
    const auto copy = [&](int firstKind, bool shakes, const char* what) -> std::optional<SampleFile> {
        fuzz::Bytes bytes = actions.bytes;
        std::vector<Insert> inserts;
        int animated = 0, shaken = 0;
        std::optional<Kind> instead;
        for (const fuzz::FileField& field : fields) {
            if (field.name == "keyEvent.kind") {
                const auto kind = ValueAt<std::int32_t>(bytes, field.offset);
                instead.reset();
                if (kind == kAnimation) instead = kInsteadOfAnimations[(firstKind + animated++) % 4];
                if (kind == kShake && shakes) instead = kInsteadOfShakes[shaken++ % std::size(kInsteadOfShakes)];
                if (instead) bytes = fuzz::WithValue(bytes, field, instead->kind);
            }
            if (field.name != "keyEvent.fileNameLength" || !instead || instead->file.empty()) continue;
            fuzz::Bytes name;
            Append(name, static_cast<std::int16_t>(instead->file.size()));
            Append(name, instead->file);
            const int replaced = field.width + std::max<std::int16_t>(ValueAt<std::int16_t>(bytes, field.offset), 0);
            inserts.push_back({field.offset, std::move(name), replaced});
        }
        if (animated + shaken == 0) return std::nullopt;
        return SampleFile{fmt::format("{} ({})", actions.name, what),
                          WithInserts(std::move(bytes), std::move(inserts)),
                          {},
                          "",
                          kKeyEvents,
                          actions.name};
    };
    std::vector<SampleFile> copies;
    for (const std::optional<SampleFile>& made : {copy(0, true, "key events"), copy(2, false, "more key events")}) {
        if (made) copies.push_back(*made);
    }
    return copies;
}

// No sample text casts a shadow, no sample button shows a front picture, and no number or resize pane takes a picture
// of its own besides its digits or slices, which those widgets take in their own ways. A copy of each layout gives its
// first text a shadow, its first button the first picture of its sheet in front, and its first number and resize pane
// a picture, so that their fields meet the edges.
std::vector<SampleFile> OtherLooks(const SampleFile& layout) {
    // After the alignment come the text's colour and then whether it casts a shadow.
    constexpr int kShadowAfterAlign = 4 + 3;
    constexpr std::int32_t kFrontFrame = 1;
    const std::vector<fuzz::FileField> fields = fuzz::NumberFields(".ngui", layout.bytes);
    fuzz::Bytes bytes = layout.bytes;
    std::vector<Insert> inserts;
    const auto text = std::ranges::find_if(fields, [&](const fuzz::FileField& field) {
        return field.name == "text.align" && bytes[field.offset + kShadowAfterAlign] == 0;
    });
    if (text != fields.end()) {
        bytes[text->offset + kShadowAfterAlign] = 1;
        fuzz::Bytes shadow;
        for (const float value : {2.0f, -2.0f, 0.5f, 2.0f}) Append(shadow, value);
        inserts.push_back({text->offset + kShadowAfterAlign + 1, std::move(shadow)});
    }
    const auto button = std::ranges::find_if(fields, [&](const fuzz::FileField& field) {
        return field.name == "button.frontFrame" && ValueAt<std::int32_t>(bytes, field.offset) <= 0;
    });
    if (button != fields.end()) {
        bytes = fuzz::WithValue(bytes, *button, kFrontFrame);
        fuzz::Bytes position;
        for (const float value : {8.0f, 8.0f}) Append(position, value);
        inserts.push_back({button->offset + button->width, std::move(position)});
    }
    // Without a picture the record holds a size; with one, the sheet's name, the frame and the disabled frame. The
    // flag that tells them apart comes just before.
    constexpr int kSizeBytes = 2 * 4;
    const auto withPicture = [&](const char* size, std::string_view sheet) {
        const fuzz::FileField* field = FirstField(fields, size);
        if (!field || bytes[field->offset - 1] != 0) return;
        fuzz::Bytes picture{1};
        Append(picture, static_cast<std::int16_t>(sheet.size()));
        Append(picture, sheet);
        Append(picture, std::int16_t{0});
        Append(picture, std::int16_t{-1});
        inserts.push_back({field->offset - 1, std::move(picture), 1 + kSizeBytes});
    };
    withPicture("number.element.size", "ui_digits.nspr");
    withPicture("resize.element.size", "ui_lobby_new.nspr");
    if (inserts.empty()) return {};
    return {{layout.name + " (shadow, pictures)", WithInserts(std::move(bytes), std::move(inserts)), {}}};
}

// The sample scripts set no talk's font size or help picture, and move no character. A copy of each gives its first
// talk both and starts with a character's walk, so that their numbers meet the edges as well.
std::vector<SampleFile> OtherEntries(const SampleFile& script) {
    constexpr std::int32_t kTalk = 0, kCharacter = 4, kWalkId = 9999;
    constexpr int kEntriesAt = 8;
    constexpr std::string_view kTalkAdds = R"(,"FontSize":"20","HelpImgFile":"ui_lobby_new","HelpImgIdx":"0")";
    constexpr std::string_view kWalk = R"({"CharID":"1","ActVal":"100","NextID":"-1","eActType":0,"eNextType":"0"})";
    const std::vector<fuzz::FileField> fields = fuzz::NumberFields(".nscr", script.bytes);
    const fuzz::FileField* count = FirstField(fields, "script.entryCount");
    if (!count) return {};
    fuzz::Bytes bytes = script.bytes;
    std::vector<Insert> inserts;
    for (std::size_t at = 0; at + 1 < fields.size(); ++at) {
        if (fields[at].name != "entry.type" || ValueAt<std::int32_t>(bytes, fields[at].offset) != kTalk) continue;
        const fuzz::FileField& length = fields[at + 1];
        const auto text = ValueAt<std::int32_t>(bytes, length.offset);
        const int end = length.offset + length.width + text;
        if (text < 2 || end > std::ssize(bytes) || bytes[end - 1] != '}') break;
        fuzz::Bytes adds;
        Append(adds, kTalkAdds);
        inserts.push_back({end - 1, std::move(adds)});
        bytes = fuzz::WithValue(bytes, length, text + static_cast<double>(kTalkAdds.size()));
        break;
    }
    fuzz::Bytes walk;
    Append(walk, kWalkId);
    Append(walk, kCharacter);
    Append(walk, static_cast<std::int32_t>(kWalk.size()));
    Append(walk, kWalk);
    inserts.push_back({kEntriesAt, std::move(walk)});
    bytes = fuzz::WithValue(bytes, *count, ValueAt<std::int32_t>(bytes, count->offset) + 1.0);
    return {{script.name + " (walk, font size, help picture)", WithInserts(std::move(bytes), std::move(inserts)), {}}};
}

// The sample animations loop, switch, hold and end, and signal collisions and triggers, and nothing else. A copy of
// each gives every motion, at its first frame, one event of each other kind that the format has: a jump to a frame,
// a control code and an event type that mean nothing, a sound and an effect, so that their fields meet the edges.
std::vector<SampleFile> OtherFrameEvents(const SampleFile& animation) {
    struct Event {
        std::int32_t type, code, argument;
        std::string_view file;
    };
    constexpr std::int32_t kControl = 0, kJump = 1, kUnknownCode = 5, kSound = 1, kEffect = 3, kUnknownType = 5;
    constexpr Event kAdded[] = {{kControl, kJump, 1, ""},
                                {kControl, kUnknownCode, 0, ""},
                                {kSound, 0, 0, "FX_Button.ogg"},
                                {kEffect, 0, 0, ""},
                                {kUnknownType, 0, 0, ""}};
    // Event records carry a file name from this version on.
    constexpr std::int32_t kNamedFrom = 2;
    const fuzz::Bytes& file = animation.bytes;
    const std::vector<fuzz::FileField> fields = fuzz::NumberFields(".nani", file);
    const fuzz::FileField* version = FirstField(fields, "animation.version");
    if (!version) return {};
    const bool named = ValueAt<std::int32_t>(file, version->offset) >= kNamedFrom;
    fuzz::Bytes bytes = file;
    std::vector<Insert> inserts;
    // Each motion's event count is followed by its events: the added ones go behind the last.
    for (std::size_t at = 0; at < fields.size(); ++at) {
        if (fields[at].name != "motion.eventCount") continue;
        const fuzz::FileField& count = fields[at];
        const int events = ValueAt<std::uint16_t>(file, count.offset);
        int end = count.offset + count.width;
        for (int event = 0; event < events && end + 16 <= std::ssize(file); ++event)
            end += 16 + (named && end + 16 < std::ssize(file) ? 1 + file[end + 16] : 0);
        if (end > std::ssize(file)) return {};
        fuzz::Bytes records;
        for (const Event& event : kAdded) {
            for (const std::int32_t value : {0, event.type, event.code, event.argument}) Append(records, value);
            if (!named) continue;
            records.push_back(static_cast<std::uint8_t>(event.file.size()));
            Append(records, event.file);
        }
        bytes = fuzz::WithValue(bytes, count, events + static_cast<double>(std::size(kAdded)));
        inserts.push_back({end, std::move(records)});
    }
    if (inserts.empty()) return {};
    return {{animation.name + " (more frame events)",
             WithInserts(std::move(bytes), std::move(inserts)),
             {},
             "",
             kFrameEvents,
             animation.name}};
}

std::set<std::string> NamesOf(std::string_view extension, const fuzz::Bytes& file) {
    std::set<std::string> names;
    for (const fuzz::FileField& field : fuzz::NumberFields(extension, file)) names.insert(field.name);
    return names;
}

// Copies of a sample whose kinds of record, mode or field the samples lack.
std::vector<SampleFile> OtherBranches(std::string_view extension, const SampleFile& file) {
    if (extension == ".nmap") return OtherMapObjects(file);
    if (extension == ".spar") return OtherParticleModes(file);
    if (extension == ".nani") return OtherFrameEvents(file);
    if (extension == ".nact") {
        std::vector<SampleFile> copies = OtherEndings(file);
        std::ranges::move(OtherKeyEvents(file), std::back_inserter(copies));
        return copies;
    }
    if (extension == ".ngui") return OtherLooks(file);
    if (extension == ".nscr") return OtherEntries(file);
    return {};
}

std::vector<SampleFile> Samples(std::string_view extension) {
    std::vector<SampleFile> files;
    // The settings file is the one that the game itself saves, with an account and a cave's party in it.
    if (extension == ".cfg") return {{"GameConfig.cfg", fuzz::SettingsSeeds().front(), {}}};
    if (extension == ".tbl") {
        const std::vector<ChartFile> charts = AllCharts();
        for (std::size_t index = 0; index < charts.size(); ++index) {
            const std::string name = charts[index].FileName("ENG");
            files.push_back({name, Read(test::ResourceDir() / name), {static_cast<std::uint8_t>(index)}});
        }
        return files;
    }
    for (const auto& entry : fs::directory_iterator(test::ResourceDir())) {
        if (entry.path().extension() != extension) continue;
        const std::string name = entry.path().filename();
        if (extension != ".nzone") {
            files.push_back({name, Read(entry.path()), {}});
            const std::set<std::string> known = NamesOf(extension, files.back().bytes);
            for (SampleFile& copy : OtherBranches(extension, files.back())) {
                // A copy that adds no field to those of its sample was made wrong, unless it changes what they mean.
                const std::set<std::string> names = NamesOf(extension, copy.bytes);
                EXPECT_TRUE(copy.family == kKeyEvents || !std::ranges::includes(known, names))
                    << copy.name << " adds no field";
                files.push_back(std::move(copy));
            }
            continue;
        }
        for (const eGAME_MODE mode : fuzz::ZoneModesOf(name))
            files.push_back(
                {name, Read(entry.path()), {fuzz::ZoneModeByte(mode)}, fmt::format("mode {} ", ToInt(mode))});
    }
    std::ranges::sort(files, {}, [](const SampleFile& file) { return file.mode + file.name; });
    return files;
}

// The seed that the game is set up with.
constexpr std::uint32_t kSeed = 1;

void Play(const fuzz::Target& row, const SampleFile& file, const fuzz::Bytes& bytes) {
    // Each case draws the same dice whatever ran before it in the process: where the monsters of a wave stand and
    // what they do with them decide how much a battle asks for, so a case's result would hang on its place.
    SeedRandom(kSeed);
    fuzz::Bytes input = file.prefix;
    input.insert(input.end(), bytes.begin(), bytes.end());
    g_Largest = 0;
    g_Total = 0;
    row.run(input);
}

// The engine keeps each picture that it has decoded for as long as the process runs: a zone file's battle decodes
// some 40 MB of them, which the first case of the process would be charged with and no later one. Before the first
// case of a zone file in a mode the file is played once as it stands, unmeasured, so that each case is measured
// against the same pictures kept, whatever ran before it.
void WarmUp(const fuzz::Target& row, const SampleFile& file) {
    static std::set<std::string> warm;
    if (row.name != "nzone" || !warm.insert(file.mode + file.name).second) return;
    g_Case = file.mode + file.name + " as it stands, before its cases";
    Play(row, file, file.bytes);
}

// What the case asked for in all, where the build counts it.
std::size_t RunCase(const fuzz::Target& row, const SampleFile& file, const fuzz::Bytes& bytes,
                    const std::string& what) {
    WarmUp(row, file);
    g_Case = file.mode + file.name + " " + what;
    Play(row, file, bytes);
    EXPECT_LE(g_Largest.load(), kMostBytes) << "a huge block for " << g_Case;
    return g_Total;
}

struct Format {
    const char* row;
    const char* extension;
    // The charts are many, and each case of theirs fights a battle: they are shared among several tests.
    int part = 0;
    int parts = 1;
    // The rows that play a fighter's files take that one file; the others every sample of the format.
    const char* only = nullptr;
    // Above 0: a name is tried in as many places over each of this many groups of the files as over the files of one
    // test, while each test plays the cases of fewer files. A file's cases stay in one process, after the file as it
    // stands, since a count that fills the pool with kinds that the process has not met yet asks for far more.
    int fileGroups = 0;
    // Where set, the copies of that family are played, and of their fields only those whose names the sample that
    // each was made of lacks: what the copy adds. The copies' own test goes through no more than that.
    const char* family = nullptr;
    // Where set, only the names that start with one of these, apart by spaces, are tried in the one file.
    const char* namesFrom = nullptr;
};

bool IsNamedFrom(const Format& format, std::string_view name) {
    if (!format.namesFrom) return true;
    for (std::string_view prefixes = format.namesFrom; !prefixes.empty();) {
        const std::size_t end = std::min(prefixes.find(' '), prefixes.size());
        if (name.starts_with(prefixes.substr(0, end))) return true;
        prefixes.remove_prefix(std::min(end + 1, prefixes.size()));
    }
    return false;
}

// The names that a copy's own test leaves to the format's other tests: those of the sample that it was made of.
std::set<std::string> KnownNames(const Format& format, const std::vector<SampleFile>& samples, const SampleFile& file) {
    // A copy that changes what the sample's fields mean tries those that the format's test names instead.
    const auto original = std::ranges::find(samples, file.original, &SampleFile::name);
    if (!format.family || format.namesFrom || original == samples.end()) return {};
    return NamesOf(format.extension, original->bytes);
}

// What a copy of a sample adds, as its name says behind the sample's: " (tiled)" for "field.nmap (tiled)"; empty for
// a sample.
std::string_view CopyKind(const SampleFile& file) {
    const std::string_view name = file.name;
    const std::size_t open = name.find(" (");
    return open == std::string_view::npos ? std::string_view() : name.substr(open);
}

class FileEdges : public testing::TestWithParam<Format> {};

TEST_P(FileEdges, EachNumberFieldAtEachEdgeIsLoadedAndShown) {
    const fuzz::Target* row = fuzz::FindTarget(GetParam().row);
    ASSERT_TRUE(row);
    SetUpShownGame();

    std::map<std::string, int> tried, triedInCopy;
    int cases = 0;
    const Format& format = GetParam();
    std::vector<SampleFile> samples = Samples(format.extension);
    if (format.only) {
        // A fighter's file plays a whole battle a case: each name's fields all take the value at once, as a file that
        // is damaged throughout would have them, and the names are shared among the tests.
        const auto file = std::ranges::find(samples, format.only, &SampleFile::name);
        ASSERT_NE(file, samples.end());
        if (format.part == 0) RunCase(*row, *file, file->bytes, "as it stands");
        const std::vector<fuzz::FileField> fields = fuzz::NumberFields(format.extension, file->bytes);
        const std::set<std::string> known = KnownNames(format, samples, *file);
        std::vector<std::string> names;
        for (const fuzz::FileField& field : fields) {
            if (known.contains(field.name) || !IsNamedFrom(format, field.name)) continue;
            if (std::ranges::find(names, field.name) == names.end()) names.push_back(field.name);
        }
        for (std::size_t index = format.part; index < names.size(); index += format.parts) {
            const auto first = std::ranges::find(fields, names[index], &fuzz::FileField::name);
            for (const double value : fuzz::EdgeValues(*first)) {
                fuzz::Bytes changed = file->bytes;
                for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
                    if (field->name == names[index]) changed = fuzz::WithValue(changed, *field, value);
                }
                RunCase(*row, *file, changed, fmt::format("every {} = {}", names[index], value));
                ++cases;
            }
        }
    }
    // A file belongs to one of the tests; a chart's cells, of which a wide chart has many, are dealt out among them.
    const std::vector<SampleFile> all = samples;
    std::erase_if(samples, [&](const SampleFile& file) { return file.family != (format.family ? format.family : ""); });
    int cellsSeen = 0;
    const bool grouped = format.fileGroups > 0;
    for (std::size_t index = 0; !format.only && index < samples.size(); ++index) {
        const SampleFile& file = samples[index];
        const int group = static_cast<int>(index) % (grouped ? format.fileGroups : format.parts);
        const bool ownFile = static_cast<int>(index) % format.parts == format.part;
        if (ownFile) RunCase(*row, file, file.bytes, "as it stands");
        const std::set<std::string> known = KnownNames(format, all, file);
        for (const fuzz::FileField& field : fuzz::NumberFields(format.extension, file.bytes)) {
            if (known.contains(field.name)) continue;
            // A chart's cells mean something else in each chart.
            const bool isCell = field.name.starts_with("cell.");
            if (!isCell && !ownFile && !grouped) continue;
            const std::string key =
                isCell ? file.name + field.name : fmt::format("{}{}{}", group, file.mode, field.name);
            const bool placed = tried[key]++ < (isCell ? 1 : kPlacesEachName);
            // A kind of copy also has places of its own for every name: what it adds may change what the fields that
            // it shares with its sample mean, as a tiled picture does its parent's size.
            const std::string_view copy = CopyKind(file);
            const bool placedInCopy =
                !isCell && !copy.empty() && triedInCopy[fmt::format("{}|{}", copy, key)]++ < kPlacesEachNameOfACopy;
            if (!placed && !placedInCopy) continue;
            if (isCell && cellsSeen++ % format.parts != format.part) continue;
            // Counted for its group, and played by the test that the file belongs to.
            if (!isCell && !ownFile) continue;
            for (const double value : fuzz::EdgeValues(field)) {
                RunCase(*row, file, fuzz::WithValue(file.bytes, field, value),
                        fmt::format("{} at {} = {}", field.name, field.offset, value));
                ++cases;
            }
        }
    }
    // The walk must have found the fields that it is there for.
    EXPECT_GT(cases, 0);
    RecordProperty("cases", cases);
}

// Each case of a chart fights a battle, and a 4-byte cell meets the float values as well as the whole numbers: the
// charts and the layouts, which are many, are shared among several tests that run side by side.
constexpr int kChartParts = 12;
// A zone file's case fights a battle, and a count at its edge fills the pool with a thousand monsters: each file in
// each mode that plays it has a test of its own.
constexpr int kZoneFileGroups = 10;
constexpr int kZoneParts = 25;

std::vector<Format> Formats() {
    std::vector<Format> formats;
    for (int part = 0; part < kChartParts; ++part) formats.push_back({"tbl", ".tbl", part, kChartParts});
    const Format others[] = {
        {"ngui", ".ngui", 0, 3},
        {"ngui", ".ngui", 1, 3},
        {"ngui", ".ngui", 2, 3},
        {"nspr", ".nspr"},
        {"nani", ".nani"},
        {"nact", ".nact"},
        {"spar", ".spar"},
        {"sgpar", ".sgpar"},
        // Counted over all the maps, played in two tests.
        {"nmap", ".nmap", 0, 2, nullptr, 1},
        {"nmap", ".nmap", 1, 2, nullptr, 1},
        {"settings", ".cfg"},
        {"fighter_nact", ".nact", 0, 4, "hero_01.nact"},
        {"fighter_nact", ".nact", 1, 4, "hero_01.nact"},
        {"fighter_nact", ".nact", 2, 4, "hero_01.nact"},
        {"fighter_nact", ".nact", 3, 4, "hero_01.nact"},
        {"fighter_nani", ".nani", 0, 3, "ch_001.nani"},
        {"fighter_nani", ".nani", 1, 3, "ch_001.nani"},
        {"fighter_nani", ".nani", 2, 3, "ch_001.nani"},
        {"fighter_nspr", ".nspr", 0, 1, "hero_01.nspr"},
        // The animations whose triggers and ends screens answer, each where it is played.
        {"title_nani", ".nani", 0, 1, "stagetitle.nani"},
        {"prologue_nani", ".nani", 0, 1, "Prologue01.nani"},
        {"checkin_nani", ".nani", 0, 1, "checkin.nani"},
        {"fighter_nact", ".nact", 0, 1, "hero_01.nact (end events)", 0, kEndEvents},
        {"fighter_nact", ".nact", 0, 1, "hero_01.nact (key events)", 0, kKeyEvents, "keyEvent. camera."},
        {"fighter_nact", ".nact", 0, 1, "hero_01.nact (more key events)", 0, kKeyEvents, "keyEvent."},
        {"nmap", ".nmap", 0, 1, nullptr, 0, kPictures},
        {"nani", ".nani", 0, 1, nullptr, 0, kFrameEvents},
        {"nscr", ".nscr"},
        {"battle_nscr", ".nscr"},
        {"nai", ".nai"}};
    formats.insert(formats.end(), std::begin(others), std::end(others));
    for (int part = 0; part < kZoneParts; ++part)
        formats.push_back({"nzone", ".nzone", part, kZoneParts, nullptr, kZoneFileGroups});
    return formats;
}

INSTANTIATE_TEST_SUITE_P(Formats, FileEdges, testing::ValuesIn(Formats()),
                         [](const testing::TestParamInfo<Format>& format) {
                             const Format& f = format.param;
                             if (f.family) {
                                 // The copy's own test is named after what the copy adds.
                                 const std::string_view only = f.only ? f.only : "";
                                 std::string what = only.ends_with(')') ? std::string(only.substr(only.find('(') + 1))
                                                                        : std::string(f.family);
                                 std::erase_if(what,
                                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                                 return fmt::format("{}_{}", f.row, what);
                             }
                             return f.parts == 1 ? std::string(f.row) : fmt::format("{}{}", f.row, f.part);
                         });

// ---- The screens of offers and rewards, at each shape of screen ----

struct Shape {
    const char* name;
    engine::Size size;
};

constexpr Shape kShapes[] = {{"phone", {1136, 640}}, {"tablet", {1024, 768}}, {"tall", {1560, 720}}};

// A chart's list of rows as the format allows it: none, or thousands more, copies of the first row under keys that
// count down from the largest that the key column holds.
constexpr int kManyRows = 3000;

fuzz::Bytes WithRows(const fuzz::Bytes& file, int added, bool emptied) {
    const std::vector<fuzz::FileField> fields = fuzz::NumberFields(".tbl", file);
    const auto count = std::ranges::find(fields, "chart.rowCount", &fuzz::FileField::name);
    std::vector<fuzz::FileField> keys;
    std::ranges::copy_if(fields, std::back_inserter(keys),
                         [](const fuzz::FileField& field) { return field.name == "cell.key"; });
    if (count == fields.end() || keys.empty()) return file;
    const fuzz::FileField& key = keys.front();
    const std::size_t rowEnd = keys.size() > 1 ? keys[1].offset : file.size();
    if (emptied) {
        fuzz::Bytes cut(file.begin(), file.begin() + key.offset);
        return fuzz::WithValue(cut, *count, 0);
    }
    std::uint32_t rows = 0;
    for (int byte = 0; byte < count->width; ++byte)
        rows |= static_cast<std::uint32_t>(file[count->offset + byte] ^ count->mask) << (8 * byte);
    fuzz::Bytes grown = fuzz::WithValue(file, *count, static_cast<double>(rows) + added);
    const fuzz::Bytes row(file.begin() + key.offset, file.begin() + static_cast<std::ptrdiff_t>(rowEnd));
    const double largest = std::ldexp(1.0, 8 * key.width - (key.width == 4 ? 1 : 0)) - 1;
    grown.reserve(grown.size() + row.size() * added);
    for (int copy = 0; copy < added; ++copy) {
        const std::size_t at = grown.size();
        grown.insert(grown.end(), row.begin(), row.end());
        auto bits = static_cast<std::uint32_t>(largest - copy);
        for (int byte = 0; byte < key.width; ++byte, bits >>= 8)
            grown[at + byte] = static_cast<std::uint8_t>(bits) ^ key.mask;
    }
    return grown;
}

// Whether the row reads a cell of the first row as the field takes it: a whole number or a float. A cell that lies
// in spare bytes, which the row keeps and nothing reads, is not tried. The head's fields and the key always are.
bool IsReadAs(const ChartTable& table, const fuzz::Bytes& file, const fuzz::FileField& field) {
    const std::string_view name = field.name;
    if (!name.starts_with("cell.") || name == "cell.key" || name == "cell.textLength") return true;
    const bool asFloat = name.ends_with(".float");
    const int column = std::stoi(std::string(name.substr(5)));
    constexpr int kWidths[] = {0, 1, 1, 2, 2, 4, 4, 4, 4, 8, 8, -1, 4, 1, 1, 2, 2, 4, 4, 4};
    int offset = 0, index = 0;
    for (const fuzz::FileField& type : fuzz::NumberFields(".tbl", file)) {
        if (type.name != "chart.columnType") continue;
        if (index++ == column) break;
        std::int32_t code = 0;
        for (int byte = 0; byte < 4; ++byte)
            code |= static_cast<std::int32_t>(file[type.offset + byte] ^ type.mask) << (8 * byte);
        offset += code >= 0 && code < std::ssize(kWidths) ? std::max(kWidths[code], 0) : 0;
    }
    const ChartLayout layout = table.Layout();
    const auto read = std::ranges::find(layout.Fields(), offset, &ChartLayout::Field::offset);
    if (read == layout.Fields().end() || read->name.empty()) return false;
    return (read->type == FieldType::Float) == asFloat;
}

struct OfferCase {
    Shape shape;
    int part;
    int parts;
};

const std::vector<ChartFile>& Charts() {
    static const std::vector<ChartFile> charts = AllCharts();
    return charts;
}

const ChartFile& ChartOf(const SampleFile& file) {
    return Charts()[file.prefix[0] % Charts().size()];
}

// Shows the screens that read the chart under it as the file holds it, and notes what any state of theirs showed
// amiss and whether the game's input came back.
void ShowOfferScreensUnder(const SampleFile& file, const fuzz::Bytes& bytes, const std::string& what) {
    g_Case = file.name + " " + what;
    g_Total = 0;
    const ChartFile& chart = ChartOf(file);
    chart.table->LoadTbl(fuzz::PutFile("fuzz.tbl", bytes));
    g_Largest = 0;
    g_Total = 0;
    fuzz::ShowOfferScreens(fuzz::OfferScreensOf(*chart.table), [&](const char* shown) {
        for (const std::string& fault : test::NumbersShownAmiss()) {
            // The string table's own text for an id that it lacks names the id, as it is meant to.
            if (fault.find(": StringTable Invalid Index : ") != std::string::npos) continue;
            ADD_FAILURE() << g_Case << ", " << shown << ": " << fault;
        }
        // The stamp holds the busy indicator from the calendar's start until it has played.
        if (std::string_view(shown) == fuzz::kStampedCalendar) {
            EXPECT_EQ(g_pNIndicator->GetCount(), 0) << "the calendar never stamped, under " << g_Case;
        }
    });
    EXPECT_LE(g_Largest.load(), kMostBytes) << "a huge block for " << g_Case;
    EXPECT_TRUE(g_pNStage->IsInputOpen()) << "the input gate is still shut after " << g_Case;
    EXPECT_TRUE(engine::Director::instance().getInput().isEnabled()) << "input is still off after " << g_Case;
    EXPECT_EQ(g_pNIndicator->GetCount(), 0) << "the busy indicator is still up after " << g_Case;
}

std::vector<SampleFile> OfferCharts() {
    std::vector<SampleFile> samples = Samples(".tbl");
    std::erase_if(samples, [](const SampleFile& file) { return fuzz::OfferScreensOf(*ChartOf(file).table) == 0; });
    return samples;
}

// Four screens in a dozen states ask for far more than one file's row: a case may ask for ten times what they
// ask for under the sample charts.
void MeasureTheOfferScreens(const SampleFile& file) {
    g_MostInAll = std::numeric_limits<std::size_t>::max();
    ShowOfferScreensUnder(file, file.bytes, "as it stands, to measure");
    g_MostInAll = 10 * g_Total.load();
}

class OfferScreens : public testing::TestWithParam<OfferCase> {
protected:
    void ShowUnder(const SampleFile& file, const fuzz::Bytes& bytes, const std::string& what) {
        ShowOfferScreensUnder(file, bytes, what);
        ++m_nCases;
    }

    int m_nCases = 0;
};

TEST_P(OfferScreens, ShowEachChartTheyReadAtItsEdgesAtOneShapeOrAnother) {
    const OfferCase& param = GetParam();
    SetUpShownGame(param.shape.size);
    const std::vector<SampleFile> samples = OfferCharts();
    ASSERT_FALSE(samples.empty());
    MeasureTheOfferScreens(samples.front());

    int dealt = 0;
    for (const SampleFile& file : samples) {
        const auto mine = [&] { return dealt++ % param.parts == param.part; };
        if (mine()) ShowUnder(file, file.bytes, "as it stands");
        if (mine()) ShowUnder(file, WithRows(file.bytes, 0, true), "with no rows");
        if (mine())
            ShowUnder(file, WithRows(file.bytes, kManyRows, false), fmt::format("with {} more rows", kManyRows));
        std::map<std::string, int> tried;
        const ChartTable& table = *ChartOf(file).table;
        for (const fuzz::FileField& field : fuzz::NumberFields(".tbl", file.bytes)) {
            if (tried[field.name]++ >= (field.name.starts_with("cell.") ? 1 : kPlacesEachName)) continue;
            if (!IsReadAs(table, file.bytes, field)) continue;
            for (const double value : fuzz::EdgeValues(field)) {
                if (!mine()) continue;
                ShowUnder(file, fuzz::WithValue(file.bytes, field, value),
                          fmt::format("{} at {} = {}", field.name, field.offset, value));
            }
        }
        // The next test finds the sample as it was.
        ChartOf(file).table->LoadTbl(fuzz::PutFile("fuzz.tbl", file.bytes));
    }
    EXPECT_GT(m_nCases, 0);
    RecordProperty("cases", m_nCases);
}

constexpr int kOfferPartsEachShape = 5;

// The cases are dealt over every shape's parts, so each case is shown at one of the shapes and each shape shows a
// third of them: what a chart's number does to these screens does not hang on the screen's size, and the layouts
// are held at each shape by their own cases.
std::vector<OfferCase> OfferCases() {
    constexpr int parts = static_cast<int>(std::size(kShapes)) * kOfferPartsEachShape;
    std::vector<OfferCase> cases;
    int part = 0;
    for (const Shape& shape : kShapes) {
        for (int i = 0; i < kOfferPartsEachShape; ++i) cases.push_back({shape, part++, parts});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, OfferScreens, testing::ValuesIn(OfferCases()),
                         [](const testing::TestParamInfo<OfferCase>& param) {
                             return fmt::format("{}{}", param.param.shape.name, param.param.part);
                         });

// The faults that the screens of offers showed, one row each, which fails without its mend.
struct OfferFault {
    const char* file;
    // A cell of the first row, as the walk names it.
    const char* field;
    double value;
};

void PrintTo(const OfferFault& fault, std::ostream* out) {
    *out << fault.file << " " << fault.field << " = " << fault.value;
}

class OfferFaults : public testing::TestWithParam<OfferFault> {};

TEST_P(OfferFaults, AreMended) {
    const OfferFault& fault = GetParam();
    SetUpShownGame(kShapes[0].size);
    const std::vector<SampleFile> samples = OfferCharts();
    const auto file = std::ranges::find(samples, fault.file, &SampleFile::name);
    ASSERT_NE(file, samples.end());
    const std::vector<fuzz::FileField> fields = fuzz::NumberFields(".tbl", file->bytes);
    const auto field = std::ranges::find(fields, fault.field, &fuzz::FileField::name);
    ASSERT_NE(field, fields.end());
    MeasureTheOfferScreens(*file);

    ShowOfferScreensUnder(*file, fuzz::WithValue(file->bytes, *field, fault.value),
                          fmt::format("{} = {}", fault.field, fault.value));
}

INSTANTIATE_TEST_SUITE_P(Rows, OfferFaults,
                         testing::Values(
                             // A bonus item's days, which the package's contents count.
                             OfferFault{"tb_Bonus.tbl", "cell.2", -1},
                             // A VIP level's experience to the next, shown as the goal and under the progress.
                             OfferFault{"tb_Vip.tbl", "cell.2", -2147483648.0}),
                         [](const testing::TestParamInfo<OfferFault>& fault) {
                             return fmt::format("r{}", fault.index);
                         });

// The faults that the sweep found, one row each, which fails without its mend.
constexpr int kEvery = -1;

struct Fault {
    const char* row;
    const char* file;
    const char* field;
    // Which of the file's fields of that name, from 0; `kEvery` for all of them at once.
    int place;
    double value;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.file << " " << fault.field << "#" << fault.place << " = " << fault.value;
}

class FoundFaults : public testing::TestWithParam<Fault> {};

TEST_P(FoundFaults, AreMended) {
    const Fault& fault = GetParam();
    const fuzz::Target* row = fuzz::FindTarget(fault.row);
    ASSERT_TRUE(row);
    // A copy of a sample is named after it, with what the copy adds behind.
    const std::string_view sample = fault.file;
    const std::string extension = fs::path(sample.substr(0, sample.find(" ("))).extension();
    const auto samples = Samples(extension);
    const auto file = std::ranges::find(samples, fault.file, &SampleFile::name);
    ASSERT_NE(file, samples.end());
    std::vector<fuzz::FileField> fields = fuzz::NumberFields(extension, file->bytes);
    std::erase_if(fields, [&](const fuzz::FileField& field) { return field.name != fault.field; });
    ASSERT_LT(fault.place, std::ssize(fields));
    fuzz::Bytes changed = file->bytes;
    for (int place = std::ssize(fields) - 1; place >= 0; --place) {
        if (place == fault.place || fault.place == kEvery)
            changed = fuzz::WithValue(changed, fields[place], fault.value);
    }
    SetUpShownGame();

    RunCase(*row, *file, changed, fmt::format("{}#{} = {}", fault.field, fault.place, fault.value));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Rows, FoundFaults,
    testing::Values(
        // A monster's depth is its y, a whole number: a wave's offset of NaN or 1e30 could not be turned into one.
        Fault{"nzone", "stage_01.nzone", "mob.offset", 1, kNaN},
        Fault{"nzone", "stage_01.nzone", "mob.offset", 1, 1e30},
        // Each monster of a wave is built while the battle loads: a bound on each count alone bounds nothing.
        Fault{"nzone", "stage_03.nzone", "mob.count", kEvery, 2147483647},
        // An effect's depth is its placer's less the key's depth offset: a sum past int, then a float past int.
        Fault{"fighter_nact", "hero_01.nact", "keyEvent.depth", kEvery, 2147483647},
        Fault{"fighter_nact", "hero_01.nact", "keyEvent.depth", kEvery, -2147483648.0},
        // A motion of more events than the file holds reads them as zeros: loops at frame 0, each of which the
        // battle's callback answers with a start that fires them all again.
        Fault{"fighter_nani", "ch_001.nani", "motion.eventCount", 0, 65535},
        // A talk's font size from the script, which the label holds as a float and gives back as an int.
        Fault{"nscr", "tutorial01.nscr (walk, font size, help picture)", "talk.FontSize", 0, 2147483647}),
    [](const testing::TestParamInfo<Fault>& fault) { return fmt::format("r{}", fault.index); });

// ---- Files cut short, and every number of a file at one edge at once ----

struct FileKind {
    const char* row;
    const char* extension;
};

void PrintTo(const FileKind& kind, std::ostream* out) {
    *out << kind.extension;
}

constexpr FileKind kFileKinds[] = {{"tbl", ".tbl"},     {"ngui", ".ngui"}, {"nspr", ".nspr"},   {"nani", ".nani"},
                                   {"nact", ".nact"},   {"spar", ".spar"}, {"sgpar", ".sgpar"}, {"nmap", ".nmap"},
                                   {"nzone", ".nzone"}, {"nai", ".nai"},   {"nscr", ".nscr"},   {"settings", ".cfg"}};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// A field that says how much follows or how large something is: what a reader sizes its work or memory by.
bool IsCountOrSize(const fuzz::FileField& field) {
    const std::string name = Lowered(field.name);
    if (field.countedAt >= 0) return false;
    for (const char* word : {"count", "total", "length", "size", "width", "height", "groups"}) {
        if (name.find(word) != std::string::npos) return true;
    }
    return false;
}

// A field that decides how the rest of its record is laid out, or which kind it is: set to anything else, the bytes
// after it would be read as other fields than those walked.
bool ChoosesTheLayout(const fuzz::FileField& field) {
    const std::string name = Lowered(field.name);
    for (const char* word : {"version", ".type", "kind", "mode", "positiontype", "columntype", "checkvalue"}) {
        if (name.find(word) != std::string::npos) return true;
    }
    return false;
}

// A length of a name or a text: the bytes that it counts are in the file, and another value would read the rest of
// the file as other fields.
bool IsTextLength(const fuzz::FileField& field) {
    const std::string name = Lowered(field.name);
    return name.ends_with("namelength") || name.ends_with("textlength");
}

class FilesCutShort : public testing::TestWithParam<FileKind> {};

// A reader reads zeros past the end of a file: a count or size that the file ends right after, at its edges or as
// it stands, must not make it read on for each of the records that the count names and the file does not hold.
// Each name is cut after once, in the first file that has it.
TEST_P(FilesCutShort, RightAfterACountOrSizeAtItsEdgesOrAsItStands) {
    const FileKind& kind = GetParam();
    const fuzz::Target* row = fuzz::FindTarget(kind.row);
    ASSERT_TRUE(row);
    SetUpShownGame();
    std::set<std::string> tried;
    int cases = 0;
    for (const SampleFile& file : Samples(kind.extension)) {
        for (const fuzz::FileField& field : fuzz::NumberFields(kind.extension, file.bytes)) {
            if (!IsCountOrSize(field) || !tried.insert(field.name).second) continue;
            const int end = field.offset + field.width;
            // Nothing for the value that the file holds, which is plausible by its making.
            std::vector<std::optional<double>> values(1);
            for (const double value : fuzz::EdgeValues(field)) values.emplace_back(value);
            for (const std::optional<double>& value : values) {
                fuzz::Bytes cut = value ? fuzz::WithValue(file.bytes, field, *value) : file.bytes;
                cut.resize(end);
                RunCase(*row, file, cut,
                        fmt::format("cut after {} at {} = {}", field.name, field.offset,
                                    value ? fmt::format("{}", *value) : "as it stands"));
                ++cases;
            }
        }
    }
    EXPECT_GT(cases, 0);
    RecordProperty("cases", cases);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FilesCutShort, testing::ValuesIn(kFileKinds),
                         [](const testing::TestParamInfo<FileKind>& kind) { return std::string(kind.param.row); });

class FileNumbersAtOnce : public testing::TestWithParam<FileKind> {};

// With one field at its edge at a time, two numbers that a reader multiplies, divides or adds never meet their edges
// together (an emitter's total over its particles' life). In the first file of each kind, and in the first copy of
// each kind of copy, every count and size and every float (the places, sizes, times and rates that counts are
// multiplied with) take the same edge at once: the counts the largest, the smallest or -1, with the floats at 2^31,
// ±1e30 or -1, or at the least above 0 that a divisor can be. Ids, frames and tags keep their values, and so do the
// fields that choose a record's layout and the lengths of texts, which would make the rest of the file other fields.
TEST_P(FileNumbersAtOnce, EveryNumberOfAFileAtTheSameEdge) {
    const FileKind& kind = GetParam();
    const fuzz::Target* row = fuzz::FindTarget(kind.row);
    ASSERT_TRUE(row);
    SetUpShownGame();
    // Each case: which of an integer field's edge values it takes, and the value of every float.
    constexpr std::pair<int, double> kEdges[] = {
        {0, 2147483648.0}, {0, 1e30}, {1, -1e30}, {2, -1}, {0, std::numeric_limits<float>::min()}};
    std::set<std::string> kinds;
    int cases = 0;
    for (const SampleFile& file : Samples(kind.extension)) {
        if (!kinds.insert(std::string(CopyKind(file))).second) continue;
        const std::vector<fuzz::FileField> fields = fuzz::NumberFields(kind.extension, file.bytes);
        for (const auto& [whole, fraction] : kEdges) {
            fuzz::Bytes changed = file.bytes;
            // From the last field back, as a number written as text moves those after it.
            for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
                if (ChoosesTheLayout(*field) || IsTextLength(*field)) continue;
                if (!field->isFloat && !IsCountOrSize(*field)) continue;
                changed = fuzz::WithValue(changed, *field, field->isFloat ? fraction : fuzz::EdgeValues(*field)[whole]);
            }
            RunCase(*row, file, changed, fmt::format("every count at edge {}, every float at {}", whole, fraction));
            ++cases;
        }
    }
    EXPECT_GT(cases, 0);
    RecordProperty("cases", cases);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileNumbersAtOnce, testing::ValuesIn(kFileKinds),
                         [](const testing::TestParamInfo<FileKind>& kind) { return std::string(kind.param.row); });

// A case asks for as much as the first of its process as after others: one that fills the monster pool with a
// kind that the sample file names, twice.
TEST(ZoneCases, AskForAsMuchFirstInTheProcessAsAfterOthers) {
#ifndef ARPG_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "only a build under the address checker counts what is asked for";
#endif
    const fuzz::Target* row = fuzz::FindTarget("nzone");
    ASSERT_TRUE(row);
    const auto samples = Samples(".nzone");
    const auto file = std::ranges::find(samples, "greenhollow.nzone", &SampleFile::name);
    ASSERT_NE(file, samples.end());
    const std::vector<fuzz::FileField> fields = fuzz::NumberFields(".nzone", file->bytes);
    const auto count = std::ranges::find(fields, "mob.count", &fuzz::FileField::name);
    ASSERT_NE(count, fields.end());
    const fuzz::Bytes changed = fuzz::WithValue(file->bytes, *count, 2147483647);
    SetUpShownGame();

    const auto first = static_cast<double>(RunCase(*row, *file, changed, "mob.count = 2147483647, first"));
    const auto again = static_cast<double>(RunCase(*row, *file, changed, "mob.count = 2147483647, again"));
    EXPECT_NEAR(first, again, again / 100);
}

// The animation with `loops` more events in each motion, each a loop at frame 0 (control, code 0): a valid file.
fuzz::Bytes WithLoopsAtTheFirstFrame(const fuzz::Bytes& file, int loops) {
    fuzz::Bytes out;
    std::size_t at = 0;
    const auto take = [&](std::size_t count) {
        out.insert(out.end(), file.begin() + at, file.begin() + at + count);
        at += count;
    };
    const auto u16 = [&] { return file[at] | file[at + 1] << 8; };
    take(4);
    const int sheets = u16();
    take(2);
    for (int sheet = 0; sheet < sheets; ++sheet) take(1 + file[at]);
    const int motions = u16();
    take(2);
    for (int motion = 0; motion < motions; ++motion) {
        take(1 + file[at] + 4);
        const int layers = u16();
        take(2);
        for (int layer = 0; layer < layers; ++layer) {
            take(1 + file[at]);
            const int keys = u16();
            take(2 + 56 * keys);
        }
        take(2 * layers);
        const int events = u16() + loops;
        at += 2;
        out.push_back(static_cast<std::uint8_t>(events));
        out.push_back(static_cast<std::uint8_t>(events >> 8));
        for (int event = 0; event < events - loops; ++event) take(16 + 1 + file[at + 16]);
        // Frame, type, code and argument 0, and no file name.
        out.insert(out.end(), 17 * std::size_t(loops), 0);
    }
    return out;
}

class LoopsAtTheFirstFrame : public testing::TestWithParam<int> {};

// Each start of a motion fires its first frame's loops, and a fighter answers a loop by now and then starting another
// round: the starts that one call sets off share a budget, so the battle plays on at its pace.
TEST_P(LoopsAtTheFirstFrame, OfEveryMotionLetAFighterPlayAtItsPace) {
    const fuzz::Target* row = fuzz::FindTarget("fighter_nani");
    ASSERT_TRUE(row);
    const auto samples = Samples(".nani");
    const auto file = std::ranges::find(samples, "ch_001.nani", &SampleFile::name);
    ASSERT_NE(file, samples.end());
    SetUpShownGame();

    RunCase(*row, *file, WithLoopsAtTheFirstFrame(file->bytes, GetParam()), fmt::format("{} loops", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Counts, LoopsAtTheFirstFrame, testing::Values(20, 1000));

// A script writes its numbers as text inside each entry's JSON: a number at its edge takes as many digits as it needs,
// and the entry's length follows, so the script still loads and the entry reads the value.
TEST(ScriptNumbers, TakeEachEdgeAndTheEntrysLengthFollows) {
    fuzz::SetUpGame();
    const auto samples = Samples(".nscr");
    const auto file = std::ranges::find(samples, "tutorial01.nscr", &SampleFile::name);
    ASSERT_NE(file, samples.end());
    const std::vector<fuzz::FileField> fields = fuzz::NumberFields(".nscr", file->bytes);
    const fuzz::FileField* message = FirstField(fields, "talk.MsgID");
    ASSERT_TRUE(message);
    for (const double value : fuzz::EdgeValues(*message)) {
        g_pNScript->Load(fuzz::PutFile("edges.nscr", fuzz::WithValue(file->bytes, *message, value)));
        ASSERT_GT(g_pNScript->GetScriptCount(), 0) << value;
        EXPECT_NE(g_pNScript->GetScript(0)->strText.find(fmt::format("\"MsgID\":\"{}\"", value)), std::string::npos)
            << g_pNScript->GetScript(0)->strText;
    }
    g_pNScript->Clear();
}

}  // namespace
