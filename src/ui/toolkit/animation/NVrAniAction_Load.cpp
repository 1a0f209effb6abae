/*
 * Builds a player's motions, sheets and sprites from an animation file or from another player's
 * parse, and takes them down again. Init picks the way: it copies the stage's parse if there is
 * one, in a battle parses the file, leaves the parse with the stage and copies it, and otherwise
 * loads directly. Load and Copy both clear the old content, fill the motions and sheets, and
 * create the sprites last, from the finished motions. While reading, each sheet that a key asks
 * for is registered with the player, so the keys carry the player's sheet indices.
 */
#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "ui/toolkit/ResourceName.h"
#include "ui/toolkit/animation/NVrAniAction.h"
#include "ui/toolkit/animation/ReadRecords.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::Retained;

namespace {

constexpr int kVersionWithEventFiles = 2;
constexpr int kNoParent = -1;
// Far beyond any skeleton, and far below what the stack can take.
constexpr int kMaxLayerDepth = 100;

// Moves every layer under its parent and returns the top-level ones. A layer that would be its own ancestor, or lie
// too deep, stays at the top.
std::vector<NAniLayer> BuildTrees(std::vector<NAniLayer> layers, const std::vector<int>& parents) {
    std::vector<std::vector<int>> children(layers.size());
    std::vector<int> roots;
    for (int index = 0; index < SizeOf(layers); ++index) {
        int ancestor = index;
        // Climbs at most 101 steps. With parents {-1, 0, 1}, layer 2 goes through 1 and 0 to -1
        // and so is a child. With {1, 0} the climb never leaves the two layers, so both become
        // roots, as does any layer that hangs below such a loop. The parents are used as indices
        // unchecked, so they must name a layer or be kNoParent.
        for (int depth = 0; depth <= kMaxLayerDepth && ancestor != kNoParent; ++depth) ancestor = parents[ancestor];
        const bool isChild = parents[index] != kNoParent && ancestor == kNoParent;
        (isChild ? children[parents[index]] : roots).push_back(index);
    }

    // Takes itself as an argument, since a lambda cannot call itself by name. The children are
    // moved in before the layer itself is moved out. Each index stands in just one list, so no
    // layer is taken twice, and the depth limit above bounds the recursion.
    const auto takeTree = [&](int index, const auto& takeSubtree) -> NAniLayer {
        for (const int child : children[index]) layers[index].AddChildLayer(takeSubtree(child, takeSubtree));
        return std::move(layers[index]);
    };
    std::vector<NAniLayer> trees;
    for (const int root : roots) trees.push_back(takeTree(root, takeTree));
    return trees;
}

// Reads the file strictly in sequence, so the order of the calls is the file's format. It keeps
// references to the file and the player, which must outlive it.
class AnimationReader {
public:
    AnimationReader(FileMem& file, NVrAniAction& player, bool preloadOnly)
        : m_File(file), m_Player(player), m_bPreloadOnly(preloadOnly) {}

    std::vector<NAniMotion> ReadMotions() {
        // Read first, because ReadEvent depends on it.
        m_nVersion = Int();
        // Only the names are taken here. A sheet that no key uses is never loaded.
        ReadRecords<std::int16_t>(m_File, [this] { m_Sheets.push_back({Name(), {}}); });
        std::vector<NAniMotion> motions;
        for (int left = m_File.Get<std::uint16_t>(); left > 0; --left) motions.push_back(ReadMotion());
        return motions;
    }

private:
    struct stSheetEntry {
        std::string name;
        // Set when the first key asks for the sheet.
        std::optional<int> registeredIndex;
    };

    int Int() { return m_File.Get<std::int32_t>(); }
    std::string Name() { return ReadResourceName<std::uint8_t>(m_File); }

    NAniMotion ReadMotion() {
        // Read in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated, and the number could otherwise be read before the name.
        std::string name = Name();
        NAniMotion motion(std::move(name), Int());

        std::vector<NAniLayer> layers;
        ReadRecords<std::uint16_t>(m_File, [&] {
            // The size is taken before the layer is added, so the first layer gets index 0. The
            // reference holds through the inner loop, which adds keys but no layers.
            NAniLayer& layer = layers.emplace_back(SizeOf(layers), Name());
            ReadRecords<std::uint16_t>(m_File, [&] { layer.AddKey(ReadKey()); });
        });
        // The parents follow after all the layers, so a layer may name a parent that comes later
        // in the file. An index that names no layer, such as 7 among three layers, makes the layer
        // a root.
        std::vector<int> parents(layers.size());
        for (int& parent : parents) {
            parent = m_File.Get<std::int16_t>();
            if (!AtOrNull(layers, parent)) parent = kNoParent;
        }
        for (NAniLayer& tree : BuildTrees(std::move(layers), parents)) motion.AddLayer(std::move(tree));

        ReadRecords<std::uint16_t>(m_File, [&] { motion.AddEvent(ReadEvent()); });
        return motion;
    }

    NAniKeyData ReadKey() {
        NAniKeyData key;
        key.sheetIndex = ObtainSheet(m_File.Get<std::int16_t>());
        key.spriteFrame = Int();
        key.startFrame = Int();
        // These four bytes and the four after the length are unused but must be skipped, or every
        // later field would be read from the wrong place.
        m_File.Skip(sizeof(std::int32_t));
        key.length = Int();
        m_File.Skip(sizeof(std::int32_t));
        key.position = ReadPoint(m_File);
        key.scale = ReadPoint(m_File);
        key.rotation = m_File.Get<float>();
        key.anchor = ReadPoint(m_File);
        key.color = m_File.Get<engine::Color4>();
        key.blend = m_File.Get<eANI_BLEND>();
        return key;
    }

    int ObtainSheet(int index) {
        stSheetEntry* entry = AtOrNull(m_Sheets, index);
        if (!entry) return NAniKeyData::kNoSheet;
        // The result is stored even if it is kNoSheet, so a sheet that came back null is not
        // requested again for each key. The registered index can differ from the file's if the
        // player already holds that sheet.
        if (!entry->registeredIndex) {
            const auto sheet = NSpriteTexture::createWithTefoFile(entry->name, g_pNStage->GetNeedBackLoad());
            entry->registeredIndex = m_Player.AddSprTex(sheet, index);
        }
        return *entry->registeredIndex;
    }

    stEventKey ReadEvent() {
        stEventKey event;
        event.frame = Int();
        // Only the low byte counts: 259 is read as type 3.
        event.type = static_cast<eANI_EVENT_TYPE>(static_cast<std::uint8_t>(Int()));
        event.code = Int();
        event.argument = Int();
        // Older files have no name here, and trying to read one would shift everything that
        // follows.
        if (m_nVersion >= kVersionWithEventFiles) event.fileName = Name();
        if (m_bPreloadOnly && event.type == eANI_EVENT_TYPE::Sound) g_pNStage->AddPreLoadFile(event.fileName);
        return event;
    }

    FileMem& m_File;
    NVrAniAction& m_Player;
    bool m_bPreloadOnly;
    int m_nVersion = 0;
    std::vector<stSheetEntry> m_Sheets;
};

}  // namespace

Retained<NVrAniAction> NVrAniAction::create(const std::string& path, engine::Node* node) {
    const auto player = engine::Make<NVrAniAction>();
    return player->Init(path, node) ? player : nullptr;
}

Retained<NVrAniAction> NVrAniAction::preLoadVrANi(const std::string& path) {
    auto parse = engine::Make<NVrAniAction>();
    parse->Load(path, nullptr, true);
    return parse;
}

NVrAniAction::~NVrAniAction() {
    // Not Clear, which would hand this half-destroyed player to its node.
    ClearAnimation();
}

NVrAniAction* NVrAniAction::FindPreloaded(const std::string& path) {
    const eSCENE_TYPE scene = g_pNStage->GetSceneType();
    return scene == eSCENE_TYPE::Loading || scene == eSCENE_TYPE::Battle ? g_pNStage->GetPreLoadNaniInfo(path)
                                                                         : nullptr;
}

bool NVrAniAction::Init(const std::string& path, engine::Node* node) {
    if (const NVrAniAction* preloaded = FindPreloaded(path)) return Copy(preloaded, node);
    // Outside a battle nothing is stored with the stage, so each player parses the file for
    // itself.
    if (g_pNStage->GetSceneType() != eSCENE_TYPE::Battle) return Load(path, node, false);

    const Retained<NVrAniAction> parse = preLoadVrANi(path);
    g_pNStage->AddPreLoadNani(path, parse);
    return Copy(parse, node);
}

bool NVrAniAction::Load(const std::string& path, engine::Node* node, bool preloadOnly) {
    if (path.empty() || (!node && !preloadOnly)) return false;
    std::optional<FileMem> file = FileMem::Open(path);
    if (!file) return false;

    // Comes after the checks, so a file that cannot be opened leaves the old animation in place,
    // and before the reading, which already adds sheets to the player.
    ClearAnimation();
    m_strFileName = path;
    m_Motions = AnimationReader(*file, *this, preloadOnly).ReadMotions();
    if (!preloadOnly) CreateSprites(*node);
    return true;
}

// The sheets are shared with the source and the motions are cloned; callbacks are not taken over.
// The source must be another player, since this one is cleared before the source is read.
bool NVrAniAction::Copy(const NVrAniAction* source, engine::Node* node) {
    if (!source || !node) return false;
    ClearAnimation();
    m_strFileName = source->m_strFileName;
    m_Sheets = source->m_Sheets;
    for (const NAniMotion& motion : source->m_Motions) m_Motions.push_back(motion.Clone());
    CreateSprites(*node);
    return true;
}

void NVrAniAction::Clear() {
    ClearAnimation();
    // Last, since the node may be the player's only holder.
    if (engine::Node* node = getTarget()) node->stopAction(this);
}

void NVrAniAction::ClearAnimation() {
    // Must come first: the sprites are reached through the motions, which are dropped below.
    RemoveSprites();
    m_Callbacks.clear();
    m_Motions.clear();
    m_Sheets.clear();
    m_nCurMotion = kNoMotion;
    SetOwner(nullptr);
}

void NVrAniAction::CreateSprites(engine::Node& node) {
    SetOwner(&node);
    for (NAniMotion& motion : m_Motions) motion.CreateSprites(*this, node);
}

void NVrAniAction::RemoveSprites() {
    ForEachLayerOfAllMotions([](NAniLayer& layer) { layer.RemoveSprite(); });
}

// A sheet that is already held keeps its index, and the wanted one is ignored: held at 0 and
// offered at 4, it gives 0. Callers have to use the returned index.
int NVrAniAction::AddSprTex(NSpriteTexture* sheet, int index) {
    if (!sheet) return NAniKeyData::kNoSheet;
    for (const auto& [knownIndex, known] : m_Sheets) {
        if (known.get() == sheet) return knownIndex;
    }
    // Sheets that no key uses leave gaps, so an index made from the number of sheets may be taken.
    while (!m_Sheets.emplace(index, sheet).second) ++index;
    return index;
}

NSpriteTexture* NVrAniAction::GetSprTex(int index) const {
    const auto found = m_Sheets.find(index);
    return found != m_Sheets.end() ? found->second.get() : nullptr;
}
