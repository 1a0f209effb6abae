/*
 * Reads the battle map from a binary file into a tree of parallax nodes, then moves it against the
 * camera. Load clears the old map and walks the records depth first, while AddMapObj attaches each
 * object to its parent and adds it to m_vecMapObj. Update shifts the root when the view has
 * changed and steps the listed objects. The game layer hangs inside this tree, and its tags are
 * counted here.
 */
#include "battle/stage/NMapMgr.h"

#include <limits>

#include "battle/objects/NObject.h"
#include "battle/stage/FileFields.h"
#include "battle/stage/NObject_Map_Scroll.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"

using engine::Retained;
using engine::Size;
using engine::Vec2;

NMapMgr* const g_pNMapMgr = NMapMgr::GetInstance();

namespace {

constexpr int kLastTag = std::numeric_limits<int>::max() - 1;
// Loading recurses once for each level.
constexpr int kMaxDepth = 64;

}  // namespace

// Scale and position are reset so that the next map does not start with the last view. The objects
// are cleared while the list still refers to them, before the tree lets go of them.
void NMapMgr::Clear() {
    m_bMovedRight = false;
    m_nLastTag = 0;
    setScale(1);
    setPosition({});
    m_GameLayer.reset();
    for (NObject_Map* object : m_vecMapObj) object->Clear();
    m_vecMapObj.clear();
    removeAllChildren();
}

void NMapMgr::Load(const std::string& fileName) {
    Clear();
    std::optional<FileMem> file = FileMem::Open(fileName);
    // The old map is already gone by now, so a file that cannot be opened leaves an empty one.
    if (!file) return;
    file->Skip(sizeof(std::int16_t));  // the version
    setContentSize(file->Get<Size>());
    Load(nullptr, *file, ReadCount(*file, stMapRecord::kMinFileSize), 0);

    float zonesWidth = 0;
    for (const stZoneData& zone : g_pNZoneMgr->GetZones()) zonesWidth += zone.Area.size.width;
    // Zones 800 and 1200 wide make a map 2000 wide. The height stays as the file gives it, and so
    // does the width when there are no zones.
    if (zonesWidth > 0) setContentSize({zonesWidth, getContentSize().height});
}

void NMapMgr::Load(NObject_Map* parent, FileMem& file, int count, int depth) {
    // Skipping to the end of the file also stops the loops of all the levels above, since each of
    // them checks what remains.
    if (depth > kMaxDepth) file.Skip(file.Remaining());
    for (; count > 0 && file.Remaining() > 0; --count) {
        stMapRecord record;
        record.Read(file);
        // A parent's record comes directly before those of its children, so the object must exist
        // before the recursion reads on.
        Load(AddMapObj(parent, record), file, record.nChildCount, depth + 1);
    }
}

NObject_Map* NMapMgr::AddMapObj(NObject_Map* parent, const stMapRecord& record) {
    Retained<NObject_Map> object = NObject_Map::create();
    if (record.eType == eMAP_OBJ_TYPE::Scroll) object = engine::Make<NObject_Map_Scroll>();
    object->Init(record.eType);
    object->setContentSize(record.Size);
    object->setScaleXY(record.Scale.x, record.Scale.y);
    object->setAnchorPoint(record.Anchor);
    object->setRotation(record.fRotation);
    object->SetScrollSpeed(record.ScrollSpeed);
    object->setName(record.strName);
    object->setVisible(record.bVisible);

    ParallaxNode* host = this;
    if (parent) host = parent;
    // The order is counted before the object joins, so a host with two children gives the third
    // order 3, in front of them.
    host->addParallaxChild(object, GetNextZOrder(host), record.Ratio, record.Position);
    object->LoadFile(record.strFile, record.nIndex, record.Anchor);
    object->SetFlipX(record.bFlipX);
    return m_vecMapObj.emplace_back(object);
}

void NMapMgr::Update(float dt) {
    NCamera& camera = g_pNStage->GetCamera();
    if (camera.IsViewChanged()) {
        const Vec2 position = -camera.GetViewRect().origin;
        // Compared before the move. When the view goes from x 300 to 320, the map goes from -300
        // to -320 and this is false; a purely vertical move makes it true.
        m_bMovedRight = position.x >= getPositionX();
        setPosition(position);
        camera.ClearViewChanged();
    }
    for (NObject_Map* object : m_vecMapObj) object->Update(dt);
}

// The first host wins until Clear. Order 0 puts the layer behind the objects loaded under the same
// host, whose orders start at 1.
void NMapMgr::AddGameNode(NObject_Map* host) {
    if (m_GameLayer || !host) return;
    m_GameLayer = engine::Make<Node>();
    host->addParallaxChild(m_GameLayer, 0, {1, 1}, {});
}

void NMapMgr::AddGameObject(NObject* object) {
    if (m_GameLayer) m_GameLayer->addChild(object);
}

// Starts again from 0 after kLastTag instead of overflowing. The first tag after a Clear is 1.
int NMapMgr::GetGameLayerNewTag() {
    m_nLastTag = m_nLastTag < kLastTag ? m_nLastTag + 1 : 0;
    return m_nLastTag;
}

void NMapMgr::OnScalUseEnd(Node* map) {
    g_pNStage->GetCamera().OnScalUseEnd(map);
}
