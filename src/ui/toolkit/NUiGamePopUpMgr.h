// Opens every dialog by its type, stacks the open ones as its children, and removes each once it has closed.
// The most common dialogs have shorter forms in CommonPopUps.h.
#pragma once

#include <optional>
#include <string>

#include "core/NSingleton.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/NUiGamePopUpBase.h"

// The title or the contents of a popup: a text, an id of the string table, or `nullptr` for none.
class PopUpText {
public:
    PopUpText(std::nullptr_t = nullptr) {}
    PopUpText(std::string text) : m_Text(std::move(text)) {}
    PopUpText(const char* text);
    PopUpText(int stringId);

    const std::optional<std::string>& Get() const { return m_Text; }

private:
    std::optional<std::string> m_Text;
};

class NUiGamePopUpMgr : public engine::Node, public NSingleton<NUiGamePopUpMgr> {
public:
    NUiGamePopUpMgr();
    ~NUiGamePopUpMgr() override;

    // A scene adds the manager as its child and calls this when it enters.
    bool Init();
    // Removes every popup at once.
    void Clear();
    void Update(float dt);

    // Never null, though a popup whose layout is missing is gone by the next frame. When one of the type is open
    // already, it only gets the new texts.
    NUiGamePopUpBase* AddPopUp(ePOPUP_TYPE type, const PopUpText& title, const PopUpText& contents);
    NUiGamePopUpBase* AddPopUp(ePOPUP_TYPE type, const PopUpText& contents = nullptr);
    // Null when none is open. A popup counts as open while it closes, unless another has taken its place.
    NUiGamePopUpBase* GetPopUp(ePOPUP_TYPE type) const;
    // Open and not closing.
    bool IsShowPopUp(ePOPUP_TYPE type) const;
    void ClosePopUp(ePOPUP_TYPE type);
    // The back key. True when a popup took it, whether it closed, refused to, or was closing already.
    bool CloseFrontPopUp();

    // The same by class. Both give null when the type's row in PopUpTraits.cpp does not create that class.
    template <std::derived_from<NUiGamePopUpBase> PopUp>
    PopUp* AddPopUp(const PopUpText& title = nullptr, const PopUpText& contents = nullptr) {
        return dynamic_cast<PopUp*>(AddPopUp(PopUp::kType, title, contents));
    }
    template <std::derived_from<NUiGamePopUpBase> PopUp>
    PopUp* GetPopUp() const {
        return dynamic_cast<PopUp*>(GetPopUp(PopUp::kType));
    }

private:
    void update(float dt) override { Update(dt); }
    NUiGamePopUpBase* CreatePopUp(ePOPUP_TYPE type);
    // Bottom first.
    std::vector<engine::Retained<NUiGamePopUpBase>> ListPopUps() const;
};

extern NUiGamePopUpMgr* const g_pNPopUpMgr;
