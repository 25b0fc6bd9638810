#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <optional>

namespace kirun::hashing {

template<typename T> size_t one(const T& value, size_t seed) noexcept
{
    using ::qHash;
    return qHash(value, seed);
}

// An absent optional hashes apart from every present value.
template<typename T> size_t one(const std::optional<T>& value, size_t seed) noexcept
{
    return value ? one(*value, seed ^ 0x5bd1e995u) : seed;
}

} // namespace kirun::hashing

namespace kirun {

// Hash over record fields in order, consistent with field-by-field equality.
template<typename... Fields> size_t hashFields(size_t seed, const Fields&... fields) noexcept
{
    ((seed ^= hashing::one(fields, 0) + 0x9e3779b9u + (seed << 6) + (seed >> 2)), ...);
    return seed;
}

} // namespace kirun
