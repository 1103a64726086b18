#pragma once

#include <QPointer>
#include <QQuickItem>

/// The place in a look for a child view that its C++ owner built. The view gets the slot's size,
/// and a slot without a size gets the view's.
class Slot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)

public:
    [[nodiscard]] QQuickItem* view() const { return _view; }
    void setView(QQuickItem* view);

signals:
    void viewChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void followView();

    QPointer<QQuickItem> _view;
};
