#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace qw {

// One parameter of an effect as its dialog shows it: the group's caption and
// its slider's range, tick spacing and starting value. Each is one named
// object beside the routine that uses it, and the routine reads its value by
// that object (params[TwistRange]), so two parameters with the same caption
// and range remain two.
struct EffectParameter {
    const char* Caption;
    int Minimum;
    int Maximum;
    int TickFrequency;
    int Default;
};

// An effect's parameters in the order of its dialog's groups, which is also
// the order the command line takes their values in. It refers to parameters
// that live as long as the program.
class EffectParameterList {
public:
    static constexpr std::size_t Capacity = 4; // the dialog's groups

    // Walks the parameters themselves, not the pointers to them.
    class Iterator {
    public:
        using value_type = EffectParameter;
        using difference_type = std::ptrdiff_t;

        constexpr Iterator() = default;
        constexpr explicit Iterator(const EffectParameter* const* at) : at_(at) {}

        constexpr const EffectParameter& operator*() const { return **at_; }
        constexpr Iterator& operator++()
        {
            ++at_;
            return *this;
        }
        constexpr Iterator operator++(int)
        {
            const Iterator before = *this;
            ++at_;
            return before;
        }
        constexpr bool operator==(const Iterator&) const = default;

    private:
        const EffectParameter* const* at_ = nullptr;
    };

    constexpr EffectParameterList() = default;
    template <class... Parameter>
    constexpr EffectParameterList(const Parameter&... parameters)
        : parameters_{&parameters...}, size_(sizeof...(Parameter))
    {
        static_assert(sizeof...(Parameter) <= Capacity, "the dialog has no more groups");
    }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const EffectParameter& operator[](std::size_t group) const { return *parameters_[group]; }
    constexpr Iterator begin() const { return Iterator(parameters_.data()); }
    constexpr Iterator end() const { return Iterator(parameters_.data() + size_); }

    // The group of one of the parameters, or nothing for a parameter of another effect.
    constexpr std::optional<std::size_t> groupOf(const EffectParameter& parameter) const
    {
        for (std::size_t group = 0; group < size_; ++group)
            if (parameters_[group] == &parameter)
                return group;
        return std::nullopt;
    }

private:
    std::array<const EffectParameter*, Capacity> parameters_{};
    std::size_t size_ = 0;
};

} // namespace qw
