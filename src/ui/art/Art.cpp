/*
 * Draws a named texture or a supplied picture, stretched, fitted, covering, cut into nine patches,
 * mirrored or with round corners. Setters and size changes only schedule an update;
 * updatePaintNode then builds the key, gets the shared texture through the cache, with decode to
 * produce its pixels, and lays out image nodes. Sources are measured in pixels of the whole
 * picture, targets in the item's own units. Whatever alters the decoded pixels has to show in
 * textureKey, or items would share the wrong texture.
 */
#include "ui/art/Art.h"

#include "ui/Root.h"
#include "ui/art/TextureCache.h"

#include <QPainter>
#include <QSGImageNode>
#include <QSGTransformNode>

namespace {

/// Keeps the texture alive for the patches beneath it.
struct ArtNode : QSGNode {
    std::shared_ptr<QSGTexture> texture;
};

/// A picture at least this share of the stage is decoded no larger than it is drawn: a background, say, made for a
/// taller stage. Smaller art keeps its pixels, since it may be drawn at sizes that change from frame to frame.
constexpr int LARGE_SHARE = 4;

// The offset is negative when size exceeds within: a width of 300 centred in 200 starts at -50.
QRectF centred(QSizeF size, QSizeF within) {
    return {QPointF(within.width() - size.width(), within.height() - size.height()) / 2, size};
}

// Cut here, not by a shader: the software renderer has none, and a clip would break the batch.
QImage roundedCover(const QImage& image, QSize pixels, double radius) {
    const QImage scaled = image.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage cut(pixels, QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaled);
    // A 200x100 image for a 100x100 result stays 200 wide after scaling, so the brush starts at x
    // = -50 and the middle of the image shows.
    painter.setBrushOrigin(centred(scaled.size(), pixels).topLeft().toPoint());
    painter.drawRoundedRect(cut.rect(), radius, radius);
    return cut;
}

} // namespace

Art::Art(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &Art::shapeChanged, this, &Art::reshape);
}

void Art::setName(const QString& name) {
    if (name == _name)
        return;
    _name = name;
    _texture = Root::assets().getTexture(name);
    // While QML is still setting properties, _optional may not have its final value, so the
    // warning waits for componentComplete.
    if (isComponentComplete())
        warnIfMissing();
    takeNaturalSize();
    reshape();
    emit nameChanged();
}

void Art::setSymmetric(bool symmetric) {
    if (symmetric == _symmetric)
        return;
    _symmetric = symmetric;
    takeNaturalSize();
    emit shapeChanged();
}

void Art::takeNaturalSize() {
    const QSizeF natural = naturalSize();
    // An invalid QSizeF is -1 by -1, which must not become an implicit size.
    setImplicitSize(std::max(0.0, natural.width()), std::max(0.0, natural.height()));
}

// The texture of a symmetric picture holds only its left half: 100x60 stands for 200x60.
QSizeF Art::naturalSize() const {
    return _symmetric ? QSizeF(2 * _texture.size.width(), _texture.size.height()) : _texture.size;
}

// The key is the picture's identity in the cache, so different pictures need different keys. An
// empty key drops the decoder and brings back the named texture.
void Art::setPicture(const QString& key, Decode decode) {
    _pictureKey = key;
    _decodePicture = key.isEmpty() ? nullptr : std::move(decode);
    _pictureIsSized = true;
    reshape();
}

void Art::setPicture(const QString& key, const QImage& picture) {
    setPicture(key, [picture](QSize) { return picture; });
    // Has to follow the call above, which sets it to true. This picture is the same at any size,
    // so its key leaves the size out and one texture serves all.
    _pictureIsSized = false;
}

void Art::reshape() {
    update();
}

void Art::warnIfMissing() const {
    if (_texture.isNull() && !_name.isEmpty() && !_optional)
        qWarning("Missing texture \"%s\"", qPrintable(_name));
}

void Art::componentComplete() {
    QQuickItem::componentComplete();
    warnIfMissing();
}

void Art::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A mere move needs no new nodes, since the targets are relative to the item.
    if (now.size() != before.size())
        reshape();
}

void Art::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Also when an item above it is hidden or shown.
    if (change == ItemVisibleHasChanged)
        update();
}

// A picture decoded to order carries the requested size, and named art carries one only when it is
// reduced, as in "art x at 960x540". Rounded corners add the size and radius, because they are cut
// into the pixels.
QString Art::textureKey(QSize pixels) const {
    QString key = _pictureKey.isEmpty() ? "art " + _texture.name : "picture " + _pictureKey;
    if (!_pictureKey.isEmpty() && _pictureIsSized)
        key += QString::asprintf(" at %dx%d", pixels.width(), pixels.height());
    else if (const QSize reduced = reducedSize(pixels); reduced.isValid())
        key += QString::asprintf(" at %dx%d", reduced.width(), reduced.height());
    if (rounds(pixels))
        key += QString::asprintf(" rounded %dx%d %g", pixels.width(), pixels.height(), _radius);
    return key;
}

// An invalid result means that no reduction applies. Insets rule it out because skinPatches
// measures them in pixels of the unreduced texture, and rounding because roundedCover scales by
// itself.
QSize Art::reducedSize(QSize pixels) const {
    const QSize natural = (naturalSize() * Root::scaleFactor()).toSize();
    const QSize stage = (Root::Instance().size() * Root::scaleFactor()).toSize();
    // With a stage of 1000x800 pixels, a picture counts as large from 200,000 pixels on, such as
    // 500x400.
    const bool large = natural.width() * natural.height() * LARGE_SHARE >= stage.width() * stage.height();
    if (!_pictureKey.isEmpty() || !large || _insetX > 0 || _insetY > 0 || rounds(pixels) || pixels.isEmpty())
        return {};
    const Qt::AspectRatioMode aspect = _fill == Cover ? Qt::KeepAspectRatioByExpanding
                                       : _fill == Fit ? Qt::KeepAspectRatio
                                                      : Qt::IgnoreAspectRatio;
    // For a 2000x1000 picture in a box of 1000x1000, Fit gives 1000x500. Cover gives 2000x1000,
    // which saves nothing, so the next test turns it down.
    const QSize reduced = natural.scaled(pixels, aspect);
    if (reduced.width() >= natural.width() || reduced.height() >= natural.height())
        return {};
    // Only the left half is decoded. Rounding up turns an odd width of 501 into 251.
    return _symmetric ? QSize((reduced.width() + 1) / 2, reduced.height()) : reduced;
}

QImage Art::decode(QSize pixels) const {
    const QImage image =
        _decodePicture ? _decodePicture(pixels) : Root::assets().decode(_texture.name, reducedSize(pixels));
    if (!rounds(pixels) || image.isNull())
        return image;
    return roundedCover(image, pixels, _radius * Root::scaleFactor());
}

// Pairs each source area with its target; insets take precedence over the fill mode. For a 200x100
// picture in a 100x100 item, Fit shows all of it in a 100x50 strip at y = 25, while Cover takes
// the 100x100 source that starts at x = 50.
QList<Art::Patch> Art::patches(QSizeF pixels) const {
    const QRectF whole({}, pixels);
    if (_insetX > 0 || _insetY > 0)
        return skinPatches(pixels);
    if (_fill == Fit)
        return {{whole, centred(pixels.scaled(size(), Qt::KeepAspectRatio), size())}};
    if (_fill == Cover)
        return {{centred(size().scaled(pixels, Qt::KeepAspectRatio), pixels), boundingRect()}};
    return {{whole, boundingRect()}};
}

QList<Art::Patch> Art::skinPatches(QSizeF pixels) const {
    const auto cuts = [](double length, double inset) {
        // Capped at half, so that the cuts never cross: a length of 30 with an inset of 20 gives
        // 0, 15, 15, 30.
        inset = std::min(inset, length / 2);
        return std::array{0.0, inset, length - inset, length};
    };
    const double scale = Root::scaleFactor();
    // Without a vertical inset the full height is stretched, and the end caps must scale with it
    // to keep their shape. At height 50, scale 2 and 200 texture pixels the factor is 0.5, so an
    // inset of 20 is drawn 10 wide.
    const double capScale = _insetY > 0 ? 1 : height() * scale / pixels.height();
    const auto sourceX = cuts(pixels.width(), _insetX * scale);
    const auto sourceY = cuts(pixels.height(), _insetY * scale);
    const auto targetX = cuts(width(), _insetX * capScale);
    const auto targetY = cuts(height(), _insetY);

    QList<Patch> patches;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& x, const auto& y) {
                return QRectF(QPointF(x[column], y[row]), QPointF(x[column + 1], y[row + 1]));
            };
            // Zero insets and capped cuts leave cells without area, which need no node.
            if (const Patch patch{cell(sourceX, sourceY), cell(targetX, targetY)}; !patch.target.isEmpty())
                patches << patch;
        }
    }
    return patches;
}

// Builds a fresh tree each time instead of editing the old one. Returning null leaves the item
// with nothing drawn.
QSGNode* Art::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Freed at the end, so that a texture it holds is still there to be found.
    const std::unique_ptr<QSGNode> former(old);
    // A hidden picture holds no texture: a menu or panel kept for later costs no memory meanwhile.
    if ((!_decodePicture && _texture.isNull()) || size().isEmpty() || !isVisible())
        return nullptr;

    const QSize pixels = (size() * Root::scaleFactor()).toSize();
    auto texture = Root::Instance().textures().get(textureKey(pixels), [&] { return decode(pixels); });
    if (!texture)
        return nullptr;
    auto* node = new ArtNode;
    node->texture = std::move(texture);
    // Taken from the texture itself, which may have been reduced, so that the patches match the
    // pixels really there.
    QSizeF whole = node->texture->textureSize();
    if (_symmetric)
        whole.rwidth() *= 2;
    for (const Patch& patch : patches(whole))
        addPieces(*node, *node->texture, patch, whole);
    return node;
}

void Art::addPieces(QSGNode& node, QSGTexture& texture, const Patch& patch, QSizeF pixels) const {
    const auto add = [&](QSGNode& parent, const QRectF& source, const QRectF& target) {
        QSGImageNode* piece = window()->createImageNode();
        // An image node does not own its texture by default; the shared pointer in ArtNode keeps
        // it alive.
        piece->setTexture(&texture);
        piece->setFiltering(QSGTexture::Linear);
        piece->setSourceRect(source);
        piece->setRect(target);
        parent.appendChildNode(piece);
    };
    const double middle = pixels.width() / 2;
    if (!_symmetric || patch.source.right() <= middle) {
        add(node, patch.source, patch.target);
        return;
    }
    // Where a column of the whole picture lands in the target.
    const auto targetX = [&](double x) {
        return patch.target.left() + (x - patch.source.left()) * patch.target.width() / patch.source.width();
    };
    // Take a texture 100 wide, so a middle of 100, and a patch with source 60 to 200 and target 0
    // to 140. The left piece maps 60 to 100 onto 0 to 40, and the mirrored one draws texture
    // columns 0 to 100 onto 40 to 140. A patch wholly right of the middle gets only the mirrored
    // piece.
    const double split = std::max(middle, patch.source.left());
    if (patch.source.left() < middle)
        add(node, patch.source.adjusted(0, 0, middle - patch.source.right(), 0),
            patch.target.adjusted(0, 0, targetX(middle) - patch.target.right(), 0));

    // Right of the middle, the picture's column x is the texture's column 2 * middle - x. A transform turns the piece
    // round: an image node's own mirroring would have the software renderer keep a mirrored copy of the texture.
    const QRectF source(2 * middle - patch.source.right(), patch.source.top(), patch.source.right() - split,
                        patch.source.height());
    const QRectF target(QPointF(targetX(split), patch.target.top()), patch.target.bottomRight());
    QMatrix4x4 mirror;
    // Maps x to left + right - x, which flips the piece within its own target: for 40 to 140, x =
    // 40 lands on 140.
    mirror.translate(float(target.left() + target.right()), 0);
    mirror.scale(-1, 1);
    auto* turned = new QSGTransformNode;
    turned->setMatrix(mirror);
    add(*turned, source, target);
    node.appendChildNode(turned);
}
