// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Kalkulon developers
// Bilddatei: the program's pictures (the sketches and the icon) as stored in
// its resources: a 16-byte header, then the pixel rows as they lie in memory.
//
// They are rendered from their SVG drawings when the program is built
// (tools/svg_zu_bild.cpp). Stored this way, a picture is ready in the time it
// takes to copy it: no image decoder and no search through Qt's image format
// plugins, which cost more than a tenth of the window's first frame. The
// resource compiler compresses them with zlib, whose decoder the program has
// in memory anyway.
//
// Header, four little-endian 32-bit words: "KBLD", width, height, and the
// QImage::Format of the rows (4 bytes per pixel, no padding).
#pragma once

#include <QFile>
#include <QImage>
#include <QResource>
#include <QString>

#include <cstdint>
#include <cstring>
#include <memory>

namespace Bilddatei {

inline constexpr char Kennung[4] = {'K', 'B', 'L', 'D'};
inline constexpr qsizetype KopfLaenge = 16;

// The picture in the resource `name`; a null image if it is missing or not
// one of ours. The image keeps the decompressed data itself: nothing is
// copied once more.
inline QImage Lies(const QString& name)
{
    auto daten = std::make_unique<QByteArray>(QResource(name).uncompressedData());
    if (daten->size() < KopfLaenge || std::memcmp(daten->constData(), Kennung, 4) != 0) return {};
    std::uint32_t kopf[4];
    std::memcpy(kopf, daten->constData(), sizeof kopf);
    const auto format = static_cast<QImage::Format>(kopf[3]);
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return {};
    // In 64 bits: in the browser qsizetype has 32, and a damaged header
    // must not wrap round to a size that matches.
    const std::int64_t zeile = std::int64_t(kopf[1]) * 4;
    if (kopf[1] == 0 || kopf[2] == 0 || std::int64_t(daten->size()) != KopfLaenge + zeile * kopf[2]) return {};
    uchar* pixel = reinterpret_cast<uchar*>(daten->data()) + KopfLaenge;
    return QImage(pixel, static_cast<int>(kopf[1]), static_cast<int>(kopf[2]), static_cast<qsizetype>(zeile), format,
                  [](void* d) { delete static_cast<QByteArray*>(d); }, daten.release());
}

// Writes `bild` (RGB32 or ARGB32_Premultiplied) to `datei`.
inline bool Schreibe(const QImage& bild, const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const std::uint32_t kopf[4] = {0, std::uint32_t(bild.width()), std::uint32_t(bild.height()),
                                   std::uint32_t(bild.format())};
    QByteArray inhalt(reinterpret_cast<const char*>(kopf), sizeof kopf);
    std::memcpy(inhalt.data(), Kennung, 4);
    for (int y = 0; y < bild.height(); ++y)
        inhalt.append(reinterpret_cast<const char*>(bild.constScanLine(y)), qsizetype(bild.width()) * 4);
    return f.write(inhalt) == inhalt.size();
}

} // namespace Bilddatei
