// Included before every file of the WebAssembly build. Emscripten 3.1.6's libc++ lacks
// std::bit_cast, which the core and its tests use; clang's builtin does the same thing.
#pragma once

#include <bit>
#include <version>

#ifndef __cpp_lib_bit_cast
namespace std {
template <class Nach, class Von>
requires(sizeof(Nach) == sizeof(Von)) constexpr Nach bit_cast(const Von& von) noexcept {
    return __builtin_bit_cast(Nach, von);
}
} // namespace std
#endif
