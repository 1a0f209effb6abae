#include "sandbox/pack/ScriptWriter.h"

#include <json/json.h>

#include "sandbox/pack/ByteWriter.h"
#include "sandbox/pack/Yaml.h"

namespace pack {
namespace {

// The entry types of the game's script player.
enum EntryType { kTalk = 0, kCamera = 1, kNextFile = 2, kWait = 3, kCharacter = 4 };

// The game reads every value as decimal text, except these two of a character action.
bool IsJsonInteger(const std::string& key) {
    return key == "eActType" || key == "eNextType";
}

Json::Value Scalar(const std::string& key, const Yaml& value) {
    return IsJsonInteger(key) ? Json::Value(value.Int()) : Json::Value(value.Text());
}

// A map of keys as the game spells them; "BTNS" is a list of such maps.
Json::Value Object(const Yaml& map) {
    Json::Value object(Json::objectValue);
    for (const auto& [keyNode, value] : map.Entries()) {
        const std::string key = keyNode.Text();
        if (value.IsList()) {
            Json::Value list(Json::arrayValue);
            for (const Yaml& item : value.Items()) list.append(Object(item));
            object[key] = list;
        } else if (value.IsMap()) {
            object[key] = Object(value);
        } else {
            object[key] = Scalar(key, value);
        }
    }
    return object;
}

std::string Text(const Json::Value& object) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, object);
}

// `{talk: {...}}`, `{walk: {...}}`, `{camera: {}}`, `{wait: 2}` or `{next: name.nscr}`, each perhaps with an `id`.
std::pair<int, std::string> Entry(const Yaml& entry) {
    entry.AllowOnly({"id", "talk", "camera", "next", "wait", "walk"});
    if (const Yaml talk = entry["talk"]) return {kTalk, Text(Object(talk))};
    if (const Yaml walk = entry["walk"]) return {kCharacter, Text(Object(walk))};
    if (entry["camera"]) return {kCamera, "{}"};
    if (const Yaml next = entry["next"]) {
        Json::Value object(Json::objectValue);
        object["FileName"] = next.Text();
        return {kNextFile, Text(object)};
    }
    if (const Yaml wait = entry["wait"]) {
        Json::Value object(Json::objectValue);
        object["WaitSec"] = std::to_string(wait.Int());
        return {kWait, Text(object)};
    }
    entry.Fail("an entry is one of talk, walk, camera, next or wait");
}

Bytes BuildScript(const Yaml& script) {
    script.AllowOnly({"entries"});
    const std::vector<Yaml> entries = script["entries"].Items();
    ByteWriter out;
    out.I32(0).I32(std::ssize(entries));
    // Ids count on from the one before unless an entry names its own, so that jumps can refer to it.
    int id = 0;
    for (const Yaml& entry : entries) {
        id = entry["id"] ? entry["id"].Int() : id + 1;
        const auto [type, text] = Entry(entry);
        out.I32(id).I32(type).I32(std::ssize(text)).Raw(text);
    }
    return out.Data();
}

}  // namespace

void WriteScripts(const Sources& sources, Output& output) {
    for (const auto& file : sources) {
        const std::string name = file.filename().string();
        const Yaml script = Yaml::Load(file);
        output.Write(name.substr(0, name.find('.')) + ".nscr", BuildScript(script), {file});
    }
}

}  // namespace pack
