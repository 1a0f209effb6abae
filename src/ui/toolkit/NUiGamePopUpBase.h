// The base of every dialog. The manager creates it, and its row in the table of popup types (PopUpTraits.h) gives it
// its layout, its open animation and its answer to the back key, so a subclass starts at `CustomizeByType`.
//
// A subclass that serves one type names it, for `NUiGamePopUpMgr::AddPopUp<T>` and `GetPopUp<T>`:
//
//     static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::Ready;
#pragma once

#include <optional>
#include <string>

#include "core/enums/ePOPUP_TYPE.h"
#include "ui/toolkit/NUiGame.h"

class NUiGamePopUpBase : public NUiGame {
public:
    NUiGamePopUpBase();
    ~NUiGamePopUpBase() override;

    // Loads the layout, customises it and starts to open. False when the layout cannot be read.
    virtual bool Init(ePOPUP_TYPE type, engine::Node* parent);
    ePOPUP_TYPE GetPopUpType() const { return m_ePopUpType; }
    // From `Init` until the close animation has ended.
    bool IsOpen() const { return m_bOpen; }
    void MarkClosed() { m_bOpen = false; }

    void SetUiVisible(bool show, engine::Node* parent = nullptr) override;
    // The manager removes the popup once it has closed.
    void Close() { SetUiVisible(false); }
    void Clear() override;
    // Does what the back key means to this popup. True when it is then to be closed. By default the row's rule decides;
    // a popup whose back key does more, or waits for something, answers it itself.
    virtual bool IsBackKeyClose();

    // Called by the manager: the texts whenever the popup is asked for, then, for a new one, the refresh.
    virtual void SetTitleText(const std::optional<std::string>& title) {}
    virtual void SetContentsText(const std::string& contents) {}
    virtual void UpdateCustomizeByType() {}
    // Twice a frame, so it must not measure time.
    virtual void Update(float dt) {}

    // Two texts that the opener attaches for the popup's confirm action.
    void SetCustomData(std::string data) { m_strCustomData = std::move(data); }
    void SetCustomData2(std::string data) { m_strCustomData2 = std::move(data); }
    void SetCustomData(std::int64_t number) { SetCustomData(std::to_string(number)); }
    void SetCustomData2(std::int64_t number) { SetCustomData2(std::to_string(number)); }
    const std::string& GetCustomData() const { return m_strCustomData; }
    const std::string& GetCustomData2() const { return m_strCustomData2; }

protected:
    // Finds the widgets, arranges them for the type and binds the handlers.
    virtual void CustomizeByType() {}

    // Overrides call the base, which moves the tutorials on.
    void OnCompleteOpen() override;
    void OnCompleteClose() override;

private:
    using NUiGame::Init;

    ePOPUP_TYPE m_ePopUpType = ePOPUP_TYPE::None;
    bool m_bOpen = false;
    std::string m_strCustomData;
    std::string m_strCustomData2;
};
