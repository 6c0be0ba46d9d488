#pragma once

#include <cstdint>

namespace qw {

// The column decoders of the picture kinds (see ColumnDecoder): each turns
// one line of the two layers of screen memory into the pixel values of its
// picture columns, four per byte.

void DecodeTwoBitColumns(const std::uint8_t* first, const std::uint8_t* second, int bytes, std::uint8_t* values);    // MIC
void DecodeTwoBitPairColumns(const std::uint8_t* first, const std::uint8_t* second, int bytes, std::uint8_t* values); // INP, QWF, RAW, MCP
void DecodeMixedColumns(const std::uint8_t* first, const std::uint8_t* second, int bytes, std::uint8_t* values);      // CIN
void DecodeShiftedColumns(const std::uint8_t* first, const std::uint8_t* second, int bytes, std::uint8_t* values);    // HIP, RIP
void DecodeLowNibbleColumns(const std::uint8_t* first, const std::uint8_t* second, int bytes, std::uint8_t* values);  // GR9, G11
void DecodeHighNibbleColumns(const std::uint8_t* first, const std::uint8_t* second, int bytes, std::uint8_t* values); // G10
void DecodeNibblePairColumns(const std::uint8_t* first, const std::uint8_t* second, int bytes, std::uint8_t* values); // PLM, PZM

} // namespace qw
