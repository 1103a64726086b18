#pragma once

#include "ui/popups/Popup.h"

/// The popup layer: dims what lies beneath, slides popups in and out, and stacks them in the order they were opened.
class PopupManager : public QQuickItem {
public:
    [[nodiscard]] static PopupManager& getInstance();

    /// Builds a popup and adds it: `PopupManager::open<State_Help>()`.
    template <class Type, class... Args>
    static Type* open(Args&&... args) {
        auto* popup = new Type(std::forward<Args>(args)...);
        getInstance().add(popup);
        return popup;
    }

    /// Takes over the popup. With `killPrev` every open popup goes first.
    void add(Popup* popup, bool killPrev = false, bool animate = true);
    /// Harmless for a popup that is closing, gone, or was never added.
    void close(Popup* popup, bool animate = true);
    /// Removes every popup at once. A hidden state stays hidden until the next close or state switch.
    void clearAll();

    /// Closes the topmost popup if it is of that class.
    template <class Type>
    void closeType(bool animate = false) {
        if (Type* popup = getPopupIfVisible<Type>())
            close(popup, animate);
    }
    /// The topmost popup if it is of that class.
    template <class Type>
    [[nodiscard]] Type* getPopupIfVisible() const {
        return dynamic_cast<Type*>(topmost());
    }
    /// The newest popup of that class, wherever it is in the stack.
    template <class Type>
    [[nodiscard]] Type* find() const {
        for (auto holder = _holders.rbegin(); holder != _holders.rend(); ++holder) {
            if (auto* popup = dynamic_cast<Type*>(holder->popup))
                return popup;
        }
        return nullptr;
    }
    template <class Type>
    [[nodiscard]] bool getIfPopupExists() const {
        return find<Type>() != nullptr;
    }

    [[nodiscard]] Popup* topmost() const { return _holders.empty() ? nullptr : _holders.back().popup; }
    [[nodiscard]] bool isClosing(const Popup* popup) const;
    /// The stage takes no touches while any popup slides.
    [[nodiscard]] bool isSliding() const;
    [[nodiscard]] static bool isFullScreenPopup(const Popup* popup);

private:
    struct Holder {
        Popup* popup;
        QQuickItem* dimmer;
        bool closing = false;
        Tween slide{};
    };

    [[nodiscard]] Holder* holderOf(const Popup* popup);
    void slide(Holder& holder, double y, Ease ease, double dimming, Callback done);
    void remove(Popup* popup);

    std::vector<Holder> _holders;
};
