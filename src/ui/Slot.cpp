/*
 * Hosts one child view and passes sizes both ways: the view's implicit size becomes the slot's,
 * and the slot's actual size is set on the view.
 */
#include "ui/Slot.h"

void Slot::setView(QQuickItem* view) {
    if (view == _view)
        return;
    // Otherwise a replaced view that lives on would still trigger followView.
    if (_view)
        _view->disconnect(this);
    _view = view;
    if (view) {
        view->setParentItem(this);
        connect(view, &QQuickItem::implicitWidthChanged, this, &Slot::followView);
        connect(view, &QQuickItem::implicitHeightChanged, this, &Slot::followView);
        followView();
    }
    emit viewChanged();
}

void Slot::followView() {
    setImplicitSize(_view->implicitWidth(), _view->implicitHeight());
    _view->setSize(size());
}

void Slot::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (_view)
        _view->setSize(now.size());
}
