#pragma once

#include <QImageReader>

/// The format that a picture file's first bytes name, of those we show: "png", "jpeg" or "gif"; empty for anything
/// else.
[[nodiscard]] QByteArray pictureFormat(const QByteArray& file);

/// Has the reader read the format with Qt's reader for it alone. Left to itself, Qt first asks every image plugin
/// whether it would read the format instead, and loads each plugin's library to ask.
void readOnlyAs(QImageReader& reader, const QByteArray& format);
