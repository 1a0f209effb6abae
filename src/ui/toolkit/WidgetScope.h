// Finds widgets by their layout tags and binds handlers to them, on behalf of one owner.
//
// A screen is the scope of its own layout. A copied row, or a group of widgets that a layout repeats at a distance of
// tags, has a scope of its own, in which the tags of the first one are used:
//
//     m_UiTextTitle = FindText(kTitle);
//     BindTap(kBackButton, &NUiGameMail::OnBackBtn);
//     const WidgetScope slot = Shifted(i * kSlotTagStep);
//     slot.BindTap(kSlotButton, &NUiGameShop::OnSlotUp, i);
//
// A tag that the layout lacks, or that belongs to another class of widget, gives null and is reported on the
// diagnostic channel. The setters of WidgetSetters.h accept that null.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <type_traits>

#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiText.h"

class WidgetScope {
public:
    struct stCaption {
        int tag;
        int stringId;
    };

    // A scope in which nothing is found, silently: that of a row whose template is missing.
    WidgetScope() = default;
    // Holds neither. The handlers bound here are members of `owner`, and end with it.
    WidgetScope(engine::Ref* owner, engine::Node* root, int tagOffset = 0)
        : m_pScopeOwner(owner), m_pScopeRoot(root), m_nTagOffset(tagOffset) {}

    // The same widgets, with `tagOffset` added to every tag asked for.
    WidgetScope Shifted(int tagOffset) const { return {m_pScopeOwner, m_pScopeRoot, m_nTagOffset + tagOffset}; }
    // Only `root` and what lies below it.
    WidgetScope Within(NUiPane* root) const { return {m_pScopeOwner, root, m_nTagOffset}; }
    // The same widgets, for the handlers of another object.
    WidgetScope For(engine::Ref* owner) const { return {owner, m_pScopeRoot, m_nTagOffset}; }
    // Row `index` of a repeated group. Row 0 is the template itself. Any other is a new copy beside it, in the same
    // place, whose tags are `index` x `tagStep` higher.
    WidgetScope AddRow(NUiPane* rowTemplate, int index, int tagStep = kRowTagStep) const;
    // The widget that the scope starts from; null in the scope of a whole screen.
    NUiPane* GetRootPane() const;

    template <std::derived_from<NUiPane> Widget = NUiPane>
    Widget* Find(int tag) const {
        auto* widget = FindIfPresent<Widget>(tag);
        if (!widget) ReportMissing(tag);
        return widget;
    }
    NUiText* FindText(int tag) const { return Find<NUiText>(tag); }
    NUiButton* FindButton(int tag) const { return Find<NUiButton>(tag); }
    // For a widget that a layout may rightly lack.
    template <std::derived_from<NUiPane> Widget = NUiPane>
    Widget* FindIfPresent(int tag) const {
        return dynamic_cast<Widget*>(Search(m_pScopeRoot, tag + m_nTagOffset));
    }

    // Fixed texts from the string table: SetCaptions({{kTitle, kMailbox}, {kOkCaption, kConfirm}}).
    void SetCaptions(std::initializer_list<stCaption> captions) const;

    // A handler is a member function of the owner or any callable. It gets `values` when there are any; otherwise it
    // may take nothing, (NUiPane* sender), or (NUiPane* sender, eCONTROL_EVENT, engine::Vec2 worldPosition).
    // It replaces what the owner had bound to those events of the widget, so binding again is harmless.
    template <class Handler, class... Values>
    void Bind(NUiPane* widget, eCONTROL_EVENT events, Handler handler, Values... values) const {
        if (widget) Attach(*widget, events, Adapt(std::move(handler), std::move(values)...));
    }
    template <class Handler, class... Values>
    NUiPane* Bind(int tag, eCONTROL_EVENT events, Handler handler, Values... values) const {
        NUiPane* widget = Find(tag);
        Bind(widget, events, std::move(handler), std::move(values)...);
        return widget;
    }
    template <class Handler, class... Values>
    void BindTap(NUiPane* widget, Handler handler, Values... values) const {
        Bind(widget, eCONTROL_EVENT::UpInside, std::move(handler), std::move(values)...);
    }
    template <class Handler, class... Values>
    NUiButton* BindTap(int tag, Handler handler, Values... values) const {
        NUiButton* button = FindButton(tag);
        BindTap(button, std::move(handler), std::move(values)...);
        return button;
    }
    void Unbind(NUiPane* widget, eCONTROL_EVENT events) const;

    static constexpr int kRowTagStep = 1000;
    // The most copies of one template that a screen makes. A longer list is one for the recycling list engine, and a
    // count that comes from a server can be anything.
    static constexpr int kMaxRows = 1000;

protected:
    // Depth first; `root` itself counts when it is a widget. Nothing below a negative tag is searched.
    static NUiPane* Search(engine::Node* root, int tag);

private:
    using UiHandler = std::function<void(NUiPane* sender, eCONTROL_EVENT event, engine::Vec2 worldPosition)>;

    // The owner must be an `Owner`; binding a member of another class throws std::bad_cast there and then.
    template <class Function, class Owner, class... Values>
    UiHandler Adapt(Function Owner::*method, Values... values) const {
        return AdaptCallable(std::bind_front(method, &dynamic_cast<Owner&>(*m_pScopeOwner), std::move(values)...));
    }
    template <class Callable, class... Values>
    UiHandler Adapt(Callable callable, Values... values) const {
        return AdaptCallable(std::bind_front(std::move(callable), std::move(values)...));
    }
    template <class Callable>
    static UiHandler AdaptCallable(Callable callable) {
        if constexpr (std::invocable<Callable&>) {
            return [callable](NUiPane*, eCONTROL_EVENT, engine::Vec2) mutable { callable(); };
        } else if constexpr (std::invocable<Callable&, NUiPane*>) {
            // A pointer would pass for a bool, and a forgotten value would always be true.
            static_assert(!std::invocable<Callable&, bool>, "the handler needs a value");
            return [callable](NUiPane* sender, eCONTROL_EVENT, engine::Vec2) mutable { callable(sender); };
        } else {
            return callable;
        }
    }

    void Attach(NUiPane& widget, eCONTROL_EVENT events, UiHandler handler) const;
    void ReportMissing(int tag) const;

    engine::Ref* m_pScopeOwner = nullptr;
    engine::Node* m_pScopeRoot = nullptr;
    int m_nTagOffset = 0;
};
