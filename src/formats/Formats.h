#pragma once

#include "core/PictureKind.h"

namespace qw {

// Single-layer formats
ReadResult LoadMIC(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
ReadResult LoadPIC(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
ReadResult LoadGR9(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
ReadResult LoadG10(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
ReadResult LoadG11(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
FileImage SaveMIC(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);
FileImage SaveGR9(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);
FileImage SaveG10(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);
FileImage SaveG11(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);

// Interlaced formats with two-bit pixels
ReadResult LoadINP(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
ReadResult LoadQWF(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
ReadResult LoadRAW(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
ReadResult LoadMCP(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
FileImage SaveINP(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);
FileImage SaveQWF(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);
FileImage SaveRAW(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);
FileImage SaveMCP(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);

// Interlaced formats with GTIA pixels
ReadResult LoadCIN(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
ReadResult LoadHIP(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
ReadResult LoadPLM(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
ReadResult LoadPZM(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
FileImage SaveCIN(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);
FileImage SaveHIP(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);
FileImage SavePLM(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);
FileImage SavePZM(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);

// RIP
ReadResult LoadRIP(DocumentRecord& doc, ScreenMemory& screen, ByteSource* file);
FileImage SaveRIP(const PictureBitmap& bitmap, const DocumentRecord& doc, ScreenMemory& screen);

} // namespace qw
