/*
 * Picks a picture's format from the first bytes of its content, not from any file name, and ties a
 * QImageReader to a single format.
 */
#include "platform/PictureReading.h"

QByteArray pictureFormat(const QByteArray& file) {
    // As the readers themselves recognise them.
    if (file.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (file.startsWith("\xff\xd8"))
        return "jpeg";
    if (file.startsWith("GIF87a") || file.startsWith("GIF89a"))
        return "gif";
    return {};
}

void readOnlyAs(QImageReader& reader, const QByteArray& format) {
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}
