#pragma once

#include "platform/AssetManager.h"

#include <QQuickItem>

class QSGTexture;

/// Shows a texture of the asset manager, at its natural size unless it is given another.
class Art : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(Fill fill MEMBER _fill NOTIFY shapeChanged)
    /// Makes it a scale-9 skin: this many points at the sides, and at the top and bottom, keep their size.
    /// With `insetX` alone it is a scale-3 skin, whose caps scale with its height.
    Q_PROPERTY(double insetX MEMBER _insetX NOTIFY shapeChanged)
    Q_PROPERTY(double insetY MEMBER _insetY NOTIFY shapeChanged)
    /// Rounds the corners of a picture that covers its box; half the width makes it a disc.
    Q_PROPERTY(double radius MEMBER _radius NOTIFY shapeChanged)
    /// For names that come from outside, such as a gift's: a missing texture is then no mistake of ours.
    Q_PROPERTY(bool optional MEMBER _optional NOTIFY shapeChanged)
    /// The texture is the left half of a picture that is the same mirrored left to right, and the right half is drawn
    /// as its mirror image: a large background then holds half its pixels.
    Q_PROPERTY(bool symmetric READ symmetric WRITE setSymmetric NOTIFY shapeChanged)

public:
    enum Fill { Stretch, Fit, Cover };
    Q_ENUM(Fill)

    explicit Art(QQuickItem* parent = nullptr);

    [[nodiscard]] QString name() const { return _name; }
    void setName(const QString& name);
    [[nodiscard]] bool symmetric() const { return _symmetric; }
    void setSymmetric(bool symmetric);

signals:
    void nameChanged();
    void shapeChanged();

protected:
    /// Gives the pixels of a picture for a box of this many pixels; the picture may be larger.
    using Decode = std::function<QImage(QSize pixels)>;

    /// Shows this picture in place of the named texture, decoded for the size it is drawn at. `key` names the picture
    /// for as long as `decode` gives the same; an empty key brings the named texture back.
    void setPicture(const QString& key, Decode decode);
    /// The same for a picture whose pixels are at hand, drawn at whatever size.
    void setPicture(const QString& key, const QImage& picture);
    void setFill(Fill fill) { _fill = fill; }
    void setInsets(double inset) { _insetX = _insetY = inset; }

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    struct Patch {
        QRectF source; ///< in pixels
        QRectF target;
    };

    void reshape();
    void warnIfMissing() const;
    /// The whole picture's size in points, of which a symmetric texture is the left half.
    [[nodiscard]] QSizeF naturalSize() const;
    /// Makes the whole picture's size the item's own, where it is given none.
    void takeNaturalSize();
    [[nodiscard]] bool rounds(QSize pixels) const { return _radius > 0 && !pixels.isEmpty(); }
    /// Names what the texture is made of, so that items showing the same share it.
    [[nodiscard]] QString textureKey(QSize pixels) const;
    /// Smaller than the named texture's pixels when it is large and drawn smaller; else invalid.
    [[nodiscard]] QSize reducedSize(QSize pixels) const;
    [[nodiscard]] QImage decode(QSize pixels) const;
    [[nodiscard]] QList<Patch> patches(QSizeF pixels) const;
    [[nodiscard]] QList<Patch> skinPatches(QSizeF pixels) const;
    /// Adds the patch's pieces to `node`; `pixels` is the whole picture's size in the texture's pixels, and the right
    /// half of a symmetric one comes from the texture mirrored.
    void addPieces(QSGNode& node, QSGTexture& texture, const Patch& patch, QSizeF pixels) const;

    QString _name;
    Texture _texture;
    QString _pictureKey;
    Decode _decodePicture;
    bool _pictureIsSized = false;
    Fill _fill = Stretch;
    double _insetX = 0;
    double _insetY = 0;
    double _radius = 0;
    bool _optional = false;
    bool _symmetric = false;
};
