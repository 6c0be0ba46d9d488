#pragma once

#include "formats/FormatTable.h"

namespace qw {

// Single-layer formats
ReadResult LoadMIC(AppState& state, int index, ByteSource* file);
ReadResult LoadPIC(AppState& state, int index, ByteSource* file);
ReadResult LoadGR9(AppState& state, int index, ByteSource* file);
ReadResult LoadG10(AppState& state, int index, ByteSource* file);
ReadResult LoadG11(AppState& state, int index, ByteSource* file);
FileImage SaveMIC(AppState& state);
FileImage SaveGR9(AppState& state);
FileImage SaveG10(AppState& state);
FileImage SaveG11(AppState& state);

// Interlaced formats with two-bit pixels
ReadResult LoadINP(AppState& state, int index, ByteSource* file);
ReadResult LoadQWF(AppState& state, int index, ByteSource* file);
ReadResult LoadRAW(AppState& state, int index, ByteSource* file);
ReadResult LoadMCP(AppState& state, int index, ByteSource* file);
FileImage SaveINP(AppState& state);
FileImage SaveQWF(AppState& state);
FileImage SaveRAW(AppState& state);
FileImage SaveMCP(AppState& state);

// Interlaced formats with GTIA pixels
ReadResult LoadCIN(AppState& state, int index, ByteSource* file);
ReadResult LoadHIP(AppState& state, int index, ByteSource* file);
ReadResult LoadPLM(AppState& state, int index, ByteSource* file);
ReadResult LoadPZM(AppState& state, int index, ByteSource* file);
FileImage SaveCIN(AppState& state);
FileImage SaveHIP(AppState& state);
FileImage SavePLM(AppState& state);
FileImage SavePZM(AppState& state);

// RIP
ReadResult LoadRIP(AppState& state, int index, ByteSource* file);
FileImage SaveRIP(AppState& state);

} // namespace qw
