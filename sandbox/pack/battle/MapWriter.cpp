/*
 * Turns each map recipe into one binary record: a version, the map's size and a counted tree of
 * objects, parents before children. MapBuilder writes everything in its constructor, after which
 * Data hands out the bytes. WriteObjects and WriteObject call each other to descend through
 * `children`. No field names are written, so the order of the write calls is the file format.
 */
#include "sandbox/pack/battle/MapWriter.h"

#include "battle/stage/MapRecord.h"
#include "core/ToInt.h"
#include "sandbox/pack/ByteWriter.h"

using engine::Vec2;

namespace pack {
namespace {

constexpr int kVersion = 1;

const Keys kObjectKeys = {"type",  "name",   "frame",  "file", "index", "at",     "size",   "ratio",   "scale",
                          "drift", "anchor", "rotate", "flip", "move",  "hidden", "repeat", "children"};

eMAP_OBJ_TYPE TypeOf(const Yaml& type) {
    using enum eMAP_OBJ_TYPE;
    return type ? type.OneOf<eMAP_OBJ_TYPE>({{"field", GameLayer}, {"tiled", Tiled}, {"endless", Scroll}}) : Plain;
}

class MapBuilder {
public:
    MapBuilder(const Settings& settings, const SheetCatalogue& sheets)
        : m_Settings(settings), m_Sheets(sheets), m_Variables(settings.With(sheets.Palette())) {
        m_Out.U16(kVersion);
        Write(m_Variables.Point(settings["size"]));
        WriteObjects(settings.MergedList("objects", "name"));
    }

    const Bytes& Data() const { return m_Out.Data(); }

private:
    Vec2 Point(const Yaml& value, Vec2 unset = {}) const { return value ? m_Variables.Point(value) : unset; }
    void Write(Vec2 point) { m_Out.Float(point.x).Float(point.y); }
    // The length in bytes goes first, so an empty text is just a zero.
    void Write(const std::string& text) { m_Out.I32(std::ssize(text)).Raw(text); }

    // The count stands before the objects, so the copies are added up in advance: one plain object
    // and one with `repeat: 3` give 4. Both loops must use the same default of 1, or the count
    // would not match what follows.
    void WriteObjects(const std::vector<Yaml>& objects) {
        int count = 0;
        for (const Yaml& object : objects) count += object["repeat"].Int(1);
        m_Out.I32(count);
        for (const Yaml& object : objects) {
            for (int copy = 0; copy < object["repeat"].Int(1); ++copy) {
                // With `at: [100, 0]` and `move: [50, 0]`, three copies stand at x = 100, 150 and
                // 200. Their children are written anew for each copy, with unchanged positions of
                // their own.
                WriteObject(object, Point(object["at"]) + Point(object["move"]) * static_cast<float>(copy));
            }
        }
    }

    void WriteObject(const Yaml& object, Vec2 position) {
        object.AllowOnly(kObjectKeys);
        m_Out.I32(ToInt(TypeOf(object["type"])));
        WritePicture(object);
        // The file stores whether the object is visible, the reverse of `hidden`.
        m_Out.U8(!object["hidden"].Bool(false)).U8(object["flip"].Bool(false));
        for (const Vec2 pair : {Point(object["size"]), position, Point(object["ratio"], {1, 1}),
                                Point(object["scale"], {1, 1}), Point(object["anchor"])}) {
            Write(pair);
        }
        m_Out.Float(object["rotate"].Float(0));
        Write(object["name"].Text(""));
        Write(Point(object["drift"]));
        WriteObjects(object["children"].Items());
    }

    void WritePicture(const Yaml& object) {
        const Yaml frame = object["frame"];
        // This flag says whether a name and an index follow. If an object has both `frame` and
        // `file`, `frame` wins.
        m_Out.U8(frame || object["file"]);
        if (frame) {
            const std::string sheet = m_Variables.Text(m_Settings["sheet"]);
            Write(sheet + ".nspr");
            m_Out.I32(m_Sheets.Get(sheet, frame.Where()).IndexOf(frame.Text(), frame.Where()));
        } else if (object["file"]) {
            Write(m_Variables.Text(object["file"]));
            m_Out.I32(object["index"].Int(0));
        }
    }

    const Settings& m_Settings;
    const SheetCatalogue& m_Sheets;
    const Variables m_Variables;
    ByteWriter m_Out;
};

}  // namespace

void WriteMaps(const Sources& sources, const SheetCatalogue& sheets, Output& output) {
    for (const Recipe& recipe : ReadRecipes(sources, {"size", "sheet", "objects"})) {
        // The builder is a temporary that lives until the end of this statement, which keeps the
        // bytes valid during the call.
        output.Write(recipe.name + ".nmap", MapBuilder(recipe.settings, sheets).Data(), recipe.Where());
    }
}

}  // namespace pack
