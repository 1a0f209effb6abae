#include "tests/fuzz/FileFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string_view>

#include "data/chart/ChartFormat.h"

namespace fuzz {
namespace {

// A record's kind as the names of its fields carry it, so that each kind is tried in places of its own: the kinds
// that the format gives by name, and "other" for every value that it does not give.
std::string KindName(std::int64_t kind, std::initializer_list<const char*> names) {
    return kind >= 0 && kind < std::ssize(names) ? names.begin()[kind] : "other";
}

// Follows a file field by field and notes where each number lies. Past the end every read gives 0, so a walk
// always ends.
class Walk {
public:
    explicit Walk(Input file) : m_File(file) {}

    std::int64_t Int(const char* name, int width, bool isSigned = true) {
        if (name) m_Fields.push_back({name, m_nOffset, width});
        return Take(width, isSigned);
    }
    std::int64_t I32(const char* name) { return Int(name, 4); }
    std::int64_t I16(const char* name) { return Int(name, 2); }
    std::int64_t U16(const char* name) { return Int(name, 2, false); }
    std::int64_t U8(const char* name) { return Int(name, 1, false); }
    // A flag or a colour byte, which is no field of ours.
    std::int64_t Byte() { return Int(nullptr, 1, false); }
    float F32(const char* name) {
        if (name) m_Fields.push_back({name, m_nOffset, 4, true});
        return std::bit_cast<float>(static_cast<std::uint32_t>(Take(4, false)));
    }
    void Floats(const char* name, int count) {
        for (int i = 0; i < count; ++i) F32(name);
    }
    void Skip(std::int64_t count) {
        m_nOffset += static_cast<int>(std::clamp<std::int64_t>(count, 0, std::max<std::int64_t>(Left(), 0)));
    }
    // Reads the bytes just read once more, as another kind of field.
    void Back(int count) { m_nOffset -= count; }
    // That many bytes as text; fewer at the end.
    std::string Text(std::int64_t count) {
        const auto start = static_cast<std::size_t>(std::min<std::int64_t>(m_nOffset, std::ssize(m_File)));
        Skip(count);
        return {m_File.begin() + start, m_File.begin() + std::max<std::size_t>(start, m_nOffset)};
    }
    // A length of `width` bytes and the bytes it counts.
    void Name(const char* name, int width, bool isSigned = true) { Skip(Int(name, width, isSigned)); }

    // The byte that lies this far ahead, or 0.
    int Peek(int ahead) const {
        const std::int64_t at = m_nOffset + ahead;
        return at < std::ssize(m_File) ? m_File[at] : 0;
    }
    // The number of `width` bytes that lies this far ahead, as a signed value: the kind of a record that its fields
    // are named by, where the kind comes later than some of them.
    std::int64_t PeekInt(std::int64_t ahead, int width) const { return Read(m_nOffset + ahead, width, true); }

    // A whole number written as text at that place, inside a text whose 4-byte length lies at `countedAt`.
    void Digits(std::string name, int offset, int width, int countedAt) {
        m_Fields.push_back({std::move(name), offset, width, false, 0, countedAt});
    }

    int Offset() const { return m_nOffset; }
    std::int64_t Left() const { return static_cast<std::int64_t>(m_File.size()) - m_nOffset; }
    bool Done() const { return Left() <= 0; }
    // A count of records, each at least `recordSize` bytes, as far as the file can hold them.
    std::int64_t Records(std::int64_t count, int recordSize = 1) const {
        return std::clamp<std::int64_t>(count, 0, Left() / recordSize);
    }

    std::vector<FileField> Fields() && { return std::move(m_Fields); }

private:
    std::int64_t Take(int width, bool isSigned) {
        const std::int64_t value = Read(m_nOffset, width, isSigned);
        m_nOffset += width;
        return value;
    }
    std::int64_t Read(std::int64_t at, int width, bool isSigned) const {
        std::uint32_t bits = 0;
        for (int byte = 0; byte < width && at + byte < std::ssize(m_File); ++byte) {
            bits |= static_cast<std::uint32_t>(m_File[at + byte]) << (8 * byte);
        }
        const int shift = 32 - 8 * width;
        if (!isSigned) return bits;
        return static_cast<std::int32_t>(bits << shift) >> shift;
    }

    Input m_File;
    int m_nOffset = 0;
    std::vector<FileField> m_Fields;
};

// ---- ".ngui" ----

// `owner` names the widget whose children the list holds: what a count does depends on whose children they are.
void LayoutList(Walk& w, int version, int depth, const std::string& owner);

void LayoutElement(Walk& w, int type, int version, int depth) {
    // The common record of each widget type goes its own ways: a clip pane's place becomes a scissor box.
    static constexpr const char* kTypes[] = {"pane", "button", "progress", "number",
                                             "text", "scroll", "resize",   "clip"};
    const bool clips = version > 5 && w.Peek(version > 3 ? 7 : 6) != 0;
    const std::string context = std::string(kTypes[type]) + (clips ? "+clip" : "");
    const auto name = [&](std::string_view field) { return context + ".element." + std::string(field); };
    const auto floats = [&](std::string_view field, int count) { w.Floats(name(field).c_str(), count); };
    w.I32(name("tag").c_str());
    w.Byte(), w.Byte();
    if (version > 3) w.Byte();
    if (version > 5) w.Byte();
    floats("position", 2);
    floats("anchor", 2);
    floats("scale", version < 7 ? 1 : 2);
    if (w.Byte()) {
        w.Name(name("sheetNameLength").c_str(), 2);
        w.I16(name("frame").c_str());
        w.I16(name("disabledFrame").c_str());
    } else {
        floats("size", 2);
    }
    if (w.Byte()) {
        floats("fillRect", 4);
        floats("fillColour", 4);
    }
    if (version > 7) floats("skew", 2);
    if (version > 8) {
        w.I32(name("align").c_str());
        w.I32(name("resize").c_str());
        if (version != 9) w.U8(name("opacity").c_str());
    }
    if (version > 12) w.Byte();

    switch (type) {
        case 1:
            w.I32("button.labelFrame");
            if (w.I32("button.frontFrame") > 0) w.Floats("button.frontPosition", 2);
            break;
        case 2: {
            // The four cropping directions and the radial timer draw the rate each their own way.
            const std::string kind =
                "progress." + KindName(w.PeekInt(0, 4), {"fromLeft", "fromRight", "fromBottom", "fromTop", "cooldown"});
            w.I32((kind + ".type").c_str());
            w.F32((kind + ".rate").c_str());
            break;
        }
        case 3:
            if (version > 2) w.Byte();
            w.I32("number.align");
            if (version > 4) w.F32("number.spacing");
            if (w.Byte()) w.Name("number.sheetNameLength", 2);
            break;
        case 4:
            w.U8("text.fontSize");
            w.I32("text.align");
            w.Byte(), w.Byte(), w.Byte();
            if (w.Byte()) {
                w.Floats("text.shadowOffset", 2);
                w.F32("text.shadowOpacity");
                w.F32("text.shadowBlur");
            }
            if (version > 1 && w.Byte()) {
                w.Byte(), w.Byte(), w.Byte();
                w.F32("text.outlineWidth");
            }
            if (version > 10) w.Byte(), w.Byte();
            if (version > 11) w.Skip(std::max<std::int64_t>(w.I32("text.fontNameLength"), 0));
            break;
        case 5: w.I32("scroll.direction"); break;
        case 6:
            if (w.Byte()) {
                // The slicing kind follows the sheet's name, and decides which of the nine slices are laid out.
                const std::int64_t nameLength = std::max<std::int64_t>(w.PeekInt(0, 2), 0);
                const std::int64_t slicing = w.PeekInt(2 + nameLength, 4);
                const std::string kind = "resize." + (slicing == 0   ? "horizontal"
                                                      : slicing == 1 ? "vertical"
                                                                     : std::string("nineSlice"));
                w.Name((kind + ".sheetNameLength").c_str(), 2);
                w.I32((kind + ".kind").c_str());
                for (int slice = 0; slice < 9; ++slice) w.I32(fmt::format("{}.frame{}", kind, slice).c_str());
            }
            break;
        case 7: w.F32("clip.alphaThreshold"); break;
        default: break;
    }
    LayoutList(w, version, depth + 1, context);
}

void LayoutList(Walk& w, int version, int depth, const std::string& owner) {
    const std::int64_t count = w.U16((owner + ".list.count").c_str());
    for (std::int64_t i = 0; i < count && !w.Done(); ++i) {
        // A code that names no widget type is skipped with its record by the loader.
        const int type = static_cast<int>(w.U8("element.type"));
        if (type > 7 || (type == 7 && depth == 0)) continue;
        LayoutElement(w, type, version, depth);
    }
}

void WalkLayout(Walk& w) {
    const int version = static_cast<int>(w.U16("layout.version"));
    LayoutList(w, static_cast<std::int16_t>(version), 0, "layout");
}

// ---- ".nspr" ----

void SheetGrid(Walk& w, const char* size, int width, int height) {
    if (!w.Byte()) return;
    const int cell = static_cast<int>(w.Int(size, 1));
    if (cell < 1 || cell > width || cell > height) return;
    w.Skip(static_cast<std::int64_t>((width + cell - 1) / cell) * ((height + cell - 1) / cell));
}

void WalkSheet(Walk& w) {
    w.Name("sheet.imageNameLength", 2, false);
    const std::int64_t frames = w.Records(w.U16("sheet.frameCount"), 13);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        w.U16("frame.x"), w.U16("frame.y");
        const int width = static_cast<int>(w.U16("frame.width"));
        const int height = static_cast<int>(w.U16("frame.height"));
        w.I16("frame.centreX"), w.I16("frame.centreY");
        SheetGrid(w, "frame.damageCellSize", width, height);
        SheetGrid(w, "frame.attackCellSize", width, height);
    }
    if (w.Done()) return;
    if (w.I32("sheet.effectPoints") > 0) {
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            if (!w.Byte()) continue;
            const std::int64_t points = w.Records(w.I32("frame.effectPointCount"), 8);
            for (std::int64_t point = 0; point < points; ++point)
                w.I32("frame.effectPoint"), w.I32("frame.effectPoint");
        }
    }
    w.I32("sheet.imageByteCount");
}

// ---- ".nani" ----

void WalkAnimation(Walk& w) {
    const std::int64_t version = w.I32("animation.version");
    for (std::int64_t sheet = w.Records(w.I16("animation.sheetCount")); sheet > 0; --sheet) {
        w.Name("animation.sheetNameLength", 1, false);
    }
    for (std::int64_t motion = w.Records(w.U16("animation.motionCount"), 7); motion > 0; --motion) {
        w.Name("motion.nameLength", 1, false);
        w.I32("motion.frameCount");
        const std::int64_t layers = w.Records(w.U16("motion.layerCount"), 3);
        for (std::int64_t layer = 0; layer < layers; ++layer) {
            w.Name("layer.nameLength", 1, false);
            for (std::int64_t key = w.Records(w.U16("layer.keyCount"), 56); key > 0; --key) {
                w.I16("key.sheet");
                w.I32("key.frame");
                w.I32("key.start");
                w.I32(nullptr);
                w.I32("key.length");
                w.I32(nullptr);
                w.Floats("key.position", 2);
                w.Floats("key.scale", 2);
                w.F32("key.rotation");
                w.Floats("key.anchor", 2);
                w.Byte(), w.Byte(), w.Byte(), w.Byte();
                w.I16("key.blend");
            }
        }
        for (std::int64_t layer = 0; layer < layers; ++layer) w.I16("layer.parent");
        for (std::int64_t event = w.Records(w.U16("motion.eventCount"), 16); event > 0; --event) {
            // Only the low byte of the type counts; a control event's code says what its argument is.
            const std::int64_t type = w.PeekInt(4, 1) & 0xff;
            const std::string kind =
                "event." + (type == 0 ? KindName(w.PeekInt(8, 4), {"loop", "jump", "switch", "hold", "end"})
                                      : KindName(type, {"control", "sound", "collision", "effect", "trigger"}));
            const auto name = [&](const char* field) { return kind + "." + field; };
            w.I32(name("frame").c_str());
            w.I32(name("type").c_str());
            w.I32(name("code").c_str());
            w.I32(name("argument").c_str());
            if (version >= 2) w.Name(name("fileNameLength").c_str(), 1, false);
        }
    }
}

// ---- ".nact" ----

void ActionKeyEvent(Walk& w, int version) {
    w.I32("keyEvent.frame");
    const std::int64_t kind = w.I32("keyEvent.kind");
    w.I32("keyEvent.positionKind");
    w.I32("keyEvent.moveKind");
    w.Floats("keyEvent.position", 2);
    w.Floats("keyEvent.anchor", 2);
    w.I32("keyEvent.layer");
    w.I32("keyEvent.motion");
    w.I16("keyEvent.loopLimit");
    w.I32("keyEvent.skill");
    w.Name("keyEvent.fileNameLength", 2);
    w.Name("keyEvent.secondFileNameLength", 2);
    if (version >= 5) w.I32("keyEvent.depth");
    if (version >= 10) w.Byte();
    if (version >= 11) w.Byte();
    if (version == 2) {
        w.Name("endEvent.nameLength", 2);
        w.I32("endEvent.motion");
    } else if (version >= 3) {
        for (std::int64_t end = w.Records(w.I32("keyEvent.endEventCount"), 14); end > 0; --end) {
            w.Name("endEvent.nameLength", 2);
            w.I32("endEvent.motion");
            w.I32("endEvent.type");
            w.Floats("endEvent.offset", 2);
            if (version >= 4) w.Byte();
        }
    }
    if (version >= 6 && kind == 5) {
        w.I32("move.type");
        w.I32("move.duration");
        w.F32("move.ease");
        w.Floats("move.points", 6);
    }
    if (version >= 9 && kind >= 6 && kind <= 8) {
        w.F32("camera.value");
        w.I32("camera.firstDuration");
        w.I32("camera.secondDuration");
    }
}

void WalkActions(Walk& w) {
    const int version = static_cast<int>(w.I16("actions.version"));
    w.Name("actions.animationNameLength", 2);
    const std::int64_t actions = w.U16("actions.count");
    w.Floats(nullptr, 2);
    for (std::int64_t action = w.Records(actions, 20); action > 0; --action) {
        w.I32("action.id");
        w.I32(nullptr);
        if (version >= 7) w.Name("action.nameLength", 2);
        for (std::int64_t span = w.Records(w.I32("action.spanCount"), 16); span > 0; --span) {
            w.I32("span.start"), w.I32("span.motion"), w.I32("span.firstFrame"), w.I32("span.lastFrame");
        }
        for (std::int64_t group = w.Records(w.I32("action.frameEventGroups"), 4); group > 0; --group) {
            for (std::int64_t event = w.Records(w.I32("frameEvents.count"), 20); event > 0; --event) {
                w.I32("frameEvent.frame");
                w.I32("frameEvent.repeatLimit");
                w.I32("frameEvent.target");
                w.I32("frameEvent.code");
                w.I32("frameEvent.class");
                if (version >= 8) {
                    const std::int64_t length = w.I32("frameEvent.fileNameLength");
                    if (length > 0) w.Skip(length);
                }
            }
        }
        for (std::int64_t group = w.Records(w.I32("action.keyEventGroups"), 8); group > 0; --group) {
            w.I32(nullptr);
            for (std::int64_t event = w.Records(w.I32("keyEvents.count"), 50); event > 0; --event) {
                ActionKeyEvent(w, version);
            }
        }
    }
}

// ---- ".spar" and ".sgpar" ----

void WalkParticle(Walk& w) {
    const std::int64_t version = w.U16("particle.version");
    w.Name("particle.sheetNameLength", 2, false);
    w.I32("particle.frame");
    w.I32("particle.total");
    w.F32("particle.life");
    w.F32("particle.lifeVariance");
    for (int size = 0; size < 8; ++size) w.I16("particle.size");
    w.I16("particle.angle"), w.I16("particle.angleVariance");
    for (int spin = 0; spin < 4; ++spin) w.I32("particle.spin");
    const std::int64_t mode = w.U8("particle.mode");
    w.F32("particle.duration");
    if (version >= 3) w.U8("particle.positionType");
    if (mode == 0) {
        for (int value = 0; value < 8; ++value) w.I32("gravity.value");
        if (version >= 5) w.Byte(), w.Byte();
    } else {
        for (int value = 0; value < 6; ++value) w.I32("radius.value");
        if (version >= 5) w.I32(nullptr);
    }
    w.Floats("particle.source", 2);
    w.Floats("particle.positionVariance", 2);
    w.Skip(16);
    w.I32("particle.blendSource"), w.I32("particle.blendDestination");
    if (version >= 4) w.I32("particle.offset"), w.I32("particle.offset");
}

void WalkParticleGroup(Walk& w) {
    w.U16("group.version");
    for (std::int64_t emitter = w.U8("group.count"); emitter > 0 && !w.Done(); --emitter) {
        w.Floats("group.position", 2);
        w.Name("group.fileNameLength", 2, false);
    }
}

// The smallest map record: no file and an empty name.
constexpr int kLeastMapRecord = 67;

// ---- ".nmap" ----

void MapRecord(Walk& w) {
    // An object's numbers go where its type and its picture send them: a sprite, tiles, an animation or particles.
    // Its lengths and its count of children are named by its type: a tiled picture and a wrapping layer use them
    // otherwise than a plain object does.
    const std::string kind = "type" + std::to_string(std::clamp<std::int64_t>(w.PeekInt(0, 4), -1, 8)) + ".record";
    w.I32((kind + ".type").c_str());
    std::string context = kind;
    if (w.Byte()) {
        const std::string file = w.Text(w.I32((kind + ".fileNameLength").c_str()));
        context = file.substr(std::min(file.rfind('.'), file.size())) + "." + context;
        w.I32((context + ".index").c_str());
    }
    const auto floats = [&](const char* field, int count) { w.Floats((context + field).c_str(), count); };
    w.Byte(), w.Byte();
    floats(".size", 2);
    floats(".position", 2);
    floats(".ratio", 2);
    floats(".scale", 2);
    floats(".anchor", 2);
    floats(".rotation", 1);
    w.Name((kind + ".nameLength").c_str(), 4);
    floats(".scrollSpeed", 2);
    for (std::int64_t child = w.Records(w.I32((kind + ".childCount").c_str()), kLeastMapRecord); child > 0; --child)
        MapRecord(w);
}

void WalkMap(Walk& w) {
    w.I16("map.version");
    // Apart, so that each has places of its own: a tiled picture covers the map's height as well as its width.
    w.F32("map.width");
    w.F32("map.height");
    for (std::int64_t record = w.Records(w.I32("map.recordCount"), kLeastMapRecord); record > 0; --record) MapRecord(w);
}

// ---- ".nzone" ----

void WalkZones(Walk& w) {
    const std::int64_t version = w.I16("zones.version");
    for (std::int64_t zone = w.Records(w.I32("zones.count"), 24); zone > 0; --zone) {
        w.I32("zone.id");
        w.Floats("zone.rect", 4);
        for (std::int64_t event = w.Records(w.I32("zone.eventCount"), 20); event > 0; --event) {
            if (w.I32("event.type") != 0) {
                w.Floats("event.rect", 4);
                continue;
            }
            w.Floats("event.rect", 4);
            for (std::int64_t group = w.Records(w.I32("event.groupCount"), 12); group > 0; --group) {
                w.I32("group.reserved");
                w.F32("group.delay");
                for (std::int64_t mob = w.Records(w.I32("group.mobCount"), 16); mob > 0; --mob) {
                    w.I32("mob.hero");
                    w.I32("mob.count");
                    w.Floats("mob.offset", 2);
                    if (version > 2) w.I32("mob.level");
                }
                if (version > 1) w.I32("group.result");
            }
        }
    }
}

// ---- ".nai" ----

void WalkAi(Walk& w) {
    const std::int64_t version = w.I16("ai.version");
    // The smallest flow of each layout: no conditions and no actions in the new one.
    const int leastFlow = version > 1 ? 17 : 25;
    for (std::int64_t phase = w.Records(w.I32("ai.phaseCount"), 8); phase > 0; --phase) {
        w.I32("phase.key");
        for (std::int64_t flow = w.Records(w.I32("phase.flowCount"), leastFlow); flow > 0; --flow) {
            w.I32("flow.type");
            if (version <= 1) {
                w.I32("condition.type"), w.I32("condition.value");
                w.I32("action.type"), w.I32("action.value");
                w.F32("flow.delay");
                w.Byte();
                continue;
            }
            w.F32("flow.delay");
            w.Byte();
            for (std::int64_t condition = w.Records(w.I32("flow.conditionCount"), 8); condition > 0; --condition)
                w.I32("condition.type"), w.I32("condition.value");
            for (std::int64_t action = w.Records(w.I32("flow.actionCount"), 12); action > 0; --action)
                w.I32("action.type"), w.I32("action.value"), w.I32("action.rate");
        }
    }
}

// ---- ".nscr" ----

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the text is a whole number as a script writes one: digits, with a minus sign in front or not.
bool IsWholeNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, IsDigit);
}

// The numbers of an entry's JSON text, which lies at `start`: each value of a key that is a whole number, or a text of
// one, as the entries write most of theirs. Its name is the entry's kind and the key, wherever the key is nested.
void ScriptNumbers(Walk& w, const std::string& kind, std::string_view text, int start, int countedAt) {
    std::string key;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '"') {
            std::size_t end = at + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            if (end >= text.size()) return;
            const std::string_view token = text.substr(at + 1, end - at - 1);
            const std::size_t next = text.find_first_not_of(" \t\r\n", end + 1);
            if (next != std::string_view::npos && text[next] == ':') {
                key = token;
                at = next + 1;
                continue;
            }
            if (!key.empty() && IsWholeNumber(token))
                w.Digits(kind + "." + key, start + static_cast<int>(at) + 1, static_cast<int>(token.size()), countedAt);
            key.clear();
            at = end + 1;
        } else if (text[at] == '-' || IsDigit(text[at])) {
            std::size_t end = at + 1;
            while (end < text.size() && IsDigit(text[end])) ++end;
            if (!key.empty() && IsWholeNumber(text.substr(at, end - at)))
                w.Digits(kind + "." + key, start + static_cast<int>(at), static_cast<int>(end - at), countedAt);
            key.clear();
            at = end;
        } else {
            ++at;
        }
    }
}

void WalkScript(Walk& w) {
    static constexpr const char* kKinds[] = {"talk", "camera", "nextFile", "wait", "char"};
    // The header is written as 0 and read by no one.
    w.Skip(4);
    for (std::int64_t entry = w.Records(w.I32("script.entryCount"), 12); entry > 0; --entry) {
        w.I32("entry.id");
        const std::int64_t type = w.I32("entry.type");
        const int countedAt = w.Offset();
        const std::int64_t length = w.I32("entry.textLength");
        const int start = w.Offset();
        const std::string text = w.Text(length);
        const bool known = type >= 0 && type < std::ssize(kKinds);
        ScriptNumbers(w, known ? kKinds[type] : "entry", text, start, countedAt);
    }
}

// ---- "GameConfig.cfg", the settings: each format version reads the fields that it had ----

void WalkSettings(Walk& w) {
    const std::int64_t version = w.I16("settings.version");
    // The account id and the password, texts of 64 bytes each; three switches.
    w.Skip(2 * 64);
    w.Byte(), w.Byte(), w.Byte();
    w.I32("settings.resourceVersion");
    w.Byte();
    if (version > 1) w.I32("settings.lastBattleCity");
    if (version > 2) {
        w.Byte();
        for (int slot = 0; slot < 4; ++slot) w.I32("settings.worldParty");
    }
    if (version > 3) w.I32("settings.language");
    if (version > 4) {
        for (std::int64_t party = w.Records(w.I32("settings.caveCount"), 20); party > 0; --party) {
            w.I32("cave.id");
            for (int slot = 0; slot < 4; ++slot) w.I32("cave.hero");
        }
    }
    w.I32("settings.region");
    w.Byte(), w.Byte();
    if (version > 5) {
        w.I32("settings.autoPotionHp");
        w.I32("settings.autoPotionSp");
    }
}

// ---- ".tbl", plain: the head, and the cells of the first two rows ----

constexpr int kColumnWidths[] = {0, 1, 1, 2, 2, 4, 4, 4, 4, 8, 8, -1, 4, 1, 1, 2, 2, 4, 4, 4};
constexpr bool IsTextColumn(std::int64_t code) {
    return code == 7 || code == 12;
}

void WalkChart(Walk& w) {
    w.Skip(32);
    const std::int64_t columns = w.Records(w.I32("chart.columnCount"), 4);
    std::vector<std::int64_t> codes;
    for (std::int64_t column = 0; column < columns; ++column) codes.push_back(w.I32("chart.columnType"));
    const std::int64_t rows = w.I32("chart.rowCount");
    for (std::int64_t column = 0; column < columns; ++column) w.Name("chart.columnNameLength", 2, false);
    // Each column of the first row, and the key of the second.
    static const std::vector<std::string> kCellNames = [] {
        std::vector<std::string> names;
        for (int column = 0; column < 256; ++column) names.push_back("cell." + std::to_string(column));
        return names;
    }();
    for (std::int64_t row = 0; row < std::min<std::int64_t>(rows, 2) && !w.Done(); ++row) {
        for (std::size_t column = 0; column < codes.size(); ++column) {
            const std::int64_t code = codes[column];
            if (IsTextColumn(code)) {
                w.Name(row == 0 ? "cell.textLength" : nullptr, 2, false);
                continue;
            }
            const int width = code >= 0 && code < std::ssize(kColumnWidths) ? kColumnWidths[code] : -1;
            if (width < 0) return;
            const char* name = column == 0                              ? "cell.key"
                               : row == 0 && column < kCellNames.size() ? kCellNames[column].c_str()
                                                                        : nullptr;
            if (width == 4 && name && column > 0) {
                // The loader gives a raw cell no meaning, and a row reads a 4-byte one as a whole number or a float.
                w.Int(name, width);
                w.Back(width);
                w.F32((std::string(name) + ".float").c_str());
            } else if (width == 1 || width == 2 || width == 4) {
                w.Int(name, width);
            } else {
                w.Skip(width);
            }
        }
    }
}

// A protected chart: a marker block, a check value, and then a plain chart with every byte masked.
constexpr int kMarkerBlock = 32;
constexpr int kProtectedBody = kMarkerBlock + 4;

bool IsProtectedChart(Input file) {
    if (std::ssize(file) < kProtectedBody) return false;
    std::string marker;
    for (int at = 0; at < kMarkerBlock && file[at] != 0; ++at) {
        marker.push_back(static_cast<char>(file[at] ^ chart::kDescrambleByte));
    }
    std::ranges::reverse(marker);
    return marker == chart::kProtectedMarker;
}

// The body is walked as it reads once unmasked, and its fields are written back masked.
std::vector<FileField> ProtectedChartFields(Input file) {
    Bytes plain(file.begin(), file.end());
    for (std::size_t at = kProtectedBody; at < plain.size(); ++at) plain[at] ^= chart::kBodyByte;
    Walk w(plain);
    w.Skip(kMarkerBlock);
    w.Int("chart.checkValue", 4, false);
    WalkChart(w);
    std::vector<FileField> fields = std::move(w).Fields();
    for (FileField& field : fields) {
        if (field.offset >= kProtectedBody) field.mask = chart::kBodyByte;
    }
    return fields;
}

const std::map<std::string_view, std::function<void(Walk&)>>& Walks() {
    static const std::map<std::string_view, std::function<void(Walk&)>> walks = {
        {".ngui", WalkLayout},   {".nspr", WalkSheet},          {".nani", WalkAnimation}, {".nact", WalkActions},
        {".spar", WalkParticle}, {".sgpar", WalkParticleGroup}, {".nmap", WalkMap},       {".nzone", WalkZones},
        {".nai", WalkAi},        {".nscr", WalkScript},         {".tbl", WalkChart},      {".cfg", WalkSettings},
    };
    return walks;
}

}  // namespace

std::vector<FileField> NumberFields(std::string_view extension, Input file) {
    const auto walk = Walks().find(extension);
    if (walk == Walks().end()) return {};
    std::vector<FileField> fields;
    if (extension == ".tbl" && IsProtectedChart(file)) {
        fields = ProtectedChartFields(file);
    } else {
        Walk w(file);
        walk->second(w);
        fields = std::move(w).Fields();
    }
    std::erase_if(fields, [&](const FileField& field) { return field.offset + field.width > std::ssize(file); });
    return fields;
}

std::vector<double> EdgeValues(const FileField& field) {
    if (field.countedAt >= 0) return {2147483647.0, -2147483648.0, -1, 0};
    if (field.isFloat) {
        return {2147483648.0,
                1e30,
                -1e30,
                std::numeric_limits<double>::quiet_NaN(),
                std::numeric_limits<double>::infinity(),
                -1,
                0};
    }
    const double largest = std::ldexp(1.0, 8 * field.width - 1) - 1;
    return {largest, -largest - 1, -1, 0};
}

Bytes WithValue(Input file, const FileField& field, double value) {
    if (field.countedAt >= 0) {
        // The digits give way to the value's, and the text's length grows or shrinks with them.
        const std::string digits = std::to_string(static_cast<std::int64_t>(value));
        Bytes changed(file.begin(), file.begin() + field.offset);
        changed.insert(changed.end(), digits.begin(), digits.end());
        changed.insert(changed.end(), file.begin() + field.offset + field.width, file.end());
        std::int32_t length = 0;
        std::memcpy(&length, &changed[field.countedAt], sizeof length);
        length += static_cast<std::int32_t>(std::ssize(digits)) - field.width;
        std::memcpy(&changed[field.countedAt], &length, sizeof length);
        return changed;
    }
    Bytes changed(file.begin(), file.end());
    std::uint32_t bits = field.isFloat ? std::bit_cast<std::uint32_t>(static_cast<float>(value))
                                       : static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
    for (int byte = 0; byte < field.width; ++byte, bits >>= 8) {
        changed[field.offset + byte] = static_cast<std::uint8_t>(bits) ^ field.mask;
    }
    return changed;
}

std::vector<Bytes> EdgeVariants(std::string_view extension, const std::vector<Bytes>& files, int perName) {
    std::vector<Bytes> variants;
    std::map<std::string, int> seen;
    for (const Bytes& file : files) {
        for (const FileField& field : NumberFields(extension, file)) {
            if (seen[field.name]++ >= perName) continue;
            for (const double value : EdgeValues(field)) variants.push_back(WithValue(file, field, value));
        }
    }
    return variants;
}

}  // namespace fuzz
