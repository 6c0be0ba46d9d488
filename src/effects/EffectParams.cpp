#include "effects/EffectParams.h"

#include <stdexcept>
#include <string>

namespace qw {

EffectParams::EffectParams(const EffectParameterList& parameters) : parameters_(parameters)
{
    for (std::size_t group = 0; group < parameters.size(); ++group)
        values_[group] = parameters[group].Default;
}

int EffectParams::operator[](const EffectParameter& parameter) const
{
    const std::optional<std::size_t> group = parameters_.groupOf(parameter);
    return group ? values_[*group] : parameter.Default;
}

void EffectParams::set(const EffectParameter& parameter, int value)
{
    const std::optional<std::size_t> group = parameters_.groupOf(parameter);
    if (!group)
        throw std::out_of_range(std::string(parameter.Caption) + " is no parameter of this effect");
    values_[*group] = value;
}

} // namespace qw
