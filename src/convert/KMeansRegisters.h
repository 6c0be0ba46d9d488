#pragma once

#include "convert/ConversionSample.h"

namespace qw {

// The plain way to choose a type's registers, the starting point of the
// automatic choice and the yardstick it is measured against: the source's
// colours clustered in CIELAB (k-means) into as many groups as the type has
// choosable registers, each group's centre then taken as the nearest Atari
// colour a register may hold and the editor keeps (KeptRegisterValues). The
// centres go to the registers darkest first; the cells the type keeps black
// stay 0. The clustering starts from the quantiles of lightness, so the same
// source always gives the same registers.
RegisterValues KMeansRegisters(RemapTarget type, const ConversionSample& sample, const AtariColors& palette);

} // namespace qw
