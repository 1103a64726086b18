#pragma once

#include "ui/View.h"

/// A line of text that drops in from the top edge for a few seconds. Banners wait their turn in `Root::barQueue`.
/// Its owner adds it as a child; it finds the stage's corner by itself, and closes when it is taken off the stage.
class Banner : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text MEMBER _text CONSTANT)
    Q_PROPERTY(QString fontName MEMBER _fontName CONSTANT)
    /// How far it has come down: 0 is just out of sight, 1 fully shown.
    Q_PROPERTY(double drop MEMBER _drop NOTIFY dropChanged)

public:
    explicit Banner(QString text, QString fontName = "Gotham")
        : _text(std::move(text)), _fontName(std::move(fontName)) {}

    void startAnimating();
    /// Slides up, then closes.
    void onTimerComplete();

public slots:
    virtual void onCross() = 0;

signals:
    void dropChanged();

protected:
    void start() override;
    void release() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QString _text;
    QString _fontName;
    double _drop = 0;
    bool _leaving = false;
    Tween _slide;
};

/// The plain banner: its cross closes it at once.
class NotificationBar : public Banner {
public:
    using Banner::Banner;
    void onCross() override { dispose(); }
};
