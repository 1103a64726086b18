/*
 * Keeps a register of pictures, layout files, sounds and fonts by name. The enqueue calls only
 * collect work; loadQueue registers what is on the device at once and lets downloads arrive later.
 * A picture is held as a path or as downloaded bytes, and readPng opens either, for the size in
 * getTexture and for the pixels in decode.
 */
#include "platform/AssetManager.h"

#include "platform/PictureReading.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFontDatabase>
#include <QImageReader>
#include <QPointer>

namespace {

/// Our art is PNG, read from its file or from what was downloaded.
template <class Read>
auto readPng(const QString& file, const QByteArray& downloaded, Read what) {
    // Declared before the reader, which keeps only a pointer to it and opens it itself.
    QBuffer buffer;
    buffer.setData(downloaded);
    QImageReader reader;
    if (file.isEmpty())
        reader.setDevice(&buffer);
    else
        reader.setFileName(file);
    readOnlyAs(reader, "png");
    return what(reader);
}

} // namespace

AssetManager::~AssetManager() {
    // Fonts are registered with the whole application and would otherwise outlive this object.
    for (const int font : std::as_const(_fonts))
        QFontDatabase::removeApplicationFont(font);
}

void AssetManager::enqueueFolder(const QString& folder) {
    _queue.folders << folder;
}

void AssetManager::enqueueFile(const QString& path) {
    _queue.files << path;
}

void AssetManager::enqueueDownload(const QString& name, Download download) {
    _queue.downloads.emplace_back(name, std::move(download));
}

void AssetManager::loadQueue(QObject* owner, const std::function<void(double)>& progress) {
    // Taken out first, so that whatever a progress callback enqueues waits for the next load.
    const Queue queue = std::exchange(_queue, {});
    for (const QString& folder : queue.folders) {
        for (QDirIterator files(_applicationDir + u'/' + folder, QDir::Files); files.hasNext();)
            add(files.next());
        _loadedFolders << folder;
    }
    for (const QString& file : queue.files)
        add(file);

    // Everything on the device counts as one step, each download as another.
    const auto steps = static_cast<double>(queue.downloads.size() + 1);
    // With three downloads there are four steps: 0.25 is reported before any download starts, then
    // 0.5, 0.75 and 1. The copies of this callback share one counter. Once the owner is gone
    // nothing is reported, but pictures are still stored, so the manager must outlive its
    // downloads.
    const auto stepDone = [owner = QPointer(owner), progress, steps, done = std::make_shared<int>()] {
        if (owner)
            progress(++*done / steps);
    };
    stepDone();
    for (const auto& [name, download] : queue.downloads) {
        download([this, name = name, stepDone](const QByteArray& picture) {
            // A failed download leaves the name unknown but still counts as a step, so that the
            // load can reach 1.
            if (!picture.isEmpty())
                _pictures.insert(name, {{}, picture});
            stepDone();
        });
    }
}

void AssetManager::add(const QString& file) {
    const QFileInfo info(file);
    const QString name = info.completeBaseName();
    const QString kind = info.suffix();
    // The same file again keeps its entry and the size already read; another file of that name
    // replaces it. For fonts the first file stays.
    if (kind == "png" && _pictures.value(name).file != file)
        _pictures.insert(name, {file, {}});
    else if (kind == "xml")
        _xml.insert(name, file);
    else if (kind == "wav")
        _sounds.insert(name, file);
    else if ((kind == "ttf" || kind == "otf") && !_fonts.contains(name))
        _fonts.insert(name, QFontDatabase::addApplicationFont(file));
}

// The fonts stay: texts that are still on the stage are drawn with them.
void AssetManager::purge() {
    // With the folders forgotten, isLoaded answers false and they can be loaded again.
    _loadedFolders.clear();
    _pictures.clear();
    _xml.clear();
    _sounds.clear();
}

Texture AssetManager::getTexture(const QString& name) {
    const auto picture = _pictures.find(name);
    if (picture == _pictures.end())
        return {};
    // Asking for the size does not decode the pixels. It is kept in the entry, but an unreadable
    // picture gives an invalid size and is tried again at the next call.
    if (!picture->pixels.isValid())
        picture->pixels =
            readPng(picture->file, picture->downloaded, [](const QImageReader& reader) { return reader.size(); });
    if (picture->pixels.isEmpty())
        return {};
    return {name, QSizeF(picture->pixels) / _scale};
}

QImage AssetManager::decode(const QString& name, QSize pixels) const {
    const auto picture = _pictures.find(name);
    if (picture == _pictures.end())
        return {};
    QImage image = readPng(picture->file, picture->downloaded, [](QImageReader& reader) { return reader.read(); });
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Scaled after decoding: the reader's own scaling of a PNG takes twice as long.
    if (pixels.isValid() && pixels != image.size())
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QStringList AssetManager::getTextureAtlas(const QString& name) const {
    // Index 3 of "walk" gives "walk_03". The list ends at the first gap, so frames 00, 01 and 03
    // yield two names.
    const auto frame = [&](qsizetype index) { return QString("%1_%2").arg(name).arg(index, 2, 10, QChar(u'0')); };
    QStringList frames;
    while (hasTexture(frame(frames.size())))
        frames << frame(frames.size());
    return frames;
}

QByteArray AssetManager::getXml(const QString& name) const {
    QFile file(_xml.value(name));
    return _xml.contains(name) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
