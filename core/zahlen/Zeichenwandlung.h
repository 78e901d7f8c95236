// Reading and writing doubles as characters, with std::from_chars / std::to_chars semantics.
// Where the standard library has the floating-point overloads (__cpp_lib_to_chars), these are
// they. Emscripten's libc++ has none, and there fast_float reads decimals, fmt writes them and
// strtod reads the hexadecimal whole numbers; both are correctly rounded, so every text and
// number comes out as with the standard library. TAXELWERT_NUMBER_FALLBACK forces the stand-in
// on any compiler, so the native test suite checks it against the standard library.
#pragma once

#include <charconv>
#include <version>

#if defined(__cpp_lib_to_chars) && !defined(TAXELWERT_NUMBER_FALLBACK)

namespace taxelwert::zeichen {

inline constexpr bool Ersatz = false;

inline std::from_chars_result from_chars(const char* anfang, const char* ende, double& wert,
                                         std::chars_format format = std::chars_format::general) {
    return std::from_chars(anfang, ende, wert, format);
}

inline std::to_chars_result to_chars(char* anfang, char* ende, double wert,
                                     std::chars_format format, int stellen) {
    return std::to_chars(anfang, ende, wert, format, stellen);
}

} // namespace taxelwert::zeichen

#else

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

namespace taxelwert::zeichen {

inline constexpr bool Ersatz = true;

// As the standard library: an out-of-range result (overflow, or a non-zero text that rounds to
// zero) is reported and leaves wert unchanged. fast_float itself hands back ±inf or 0 for them.
inline std::from_chars_result from_chars(const char* anfang, const char* ende, double& wert,
                                         std::chars_format format = std::chars_format::general) {
    if (format == std::chars_format::hex) {
        // Hexadecimal digits without prefix or point, as the caller passes them; strtod wants
        // the "0x" and a terminated string.
        const char* p = anfang;
        while (p != ende &&
               ((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'f') || (*p >= 'A' && *p <= 'F'))) {
            ++p;
        }
        if (p == anfang) {
            return {anfang, std::errc::invalid_argument};
        }
        const std::string text = "0x" + std::string(anfang, p);
        errno = 0;
        const double gelesen = std::strtod(text.c_str(), nullptr);
        if (errno == ERANGE || std::isinf(gelesen)) {
            return {p, std::errc::result_out_of_range};
        }
        wert = gelesen;
        return {p, std::errc{}};
    }
    double gelesen = 0;
    // Every decimal text of the core is in the general form.
    const fast_float::from_chars_result ergebnis = fast_float::from_chars(anfang, ende, gelesen);
    if (ergebnis.ec != std::errc{}) {
        return {ergebnis.ptr, ergebnis.ec};
    }
    bool ziffernUngleichNull = false;
    for (const char* p = anfang; p != ergebnis.ptr && *p != 'e' && *p != 'E'; ++p) {
        ziffernUngleichNull = ziffernUngleichNull || (*p >= '1' && *p <= '9');
    }
    if (std::isinf(gelesen) || (gelesen == 0 && ziffernUngleichNull)) {
        return {ergebnis.ptr, std::errc::result_out_of_range};
    }
    wert = gelesen;
    return {ergebnis.ptr, std::errc{}};
}

// The three formats the core writes; fmt's "g", "e" and "f" with a precision are printf's, as
// std::to_chars with a precision is.
inline std::to_chars_result to_chars(char* anfang, char* ende, double wert,
                                     std::chars_format format, int stellen) {
    const auto platz = static_cast<std::size_t>(ende - anfang);
    fmt::format_to_n_result<char*> ergebnis{};
    switch (format) {
    case std::chars_format::scientific:
        ergebnis = fmt::format_to_n(anfang, platz, FMT_COMPILE("{:.{}e}"), wert, stellen);
        break;
    case std::chars_format::fixed:
        ergebnis = fmt::format_to_n(anfang, platz, FMT_COMPILE("{:.{}f}"), wert, stellen);
        break;
    default:
        ergebnis = fmt::format_to_n(anfang, platz, FMT_COMPILE("{:.{}g}"), wert, stellen);
        break;
    }
    if (ergebnis.size > platz) {
        return {ende, std::errc::value_too_large};
    }
    return {ergebnis.out, std::errc{}};
}

} // namespace taxelwert::zeichen

#endif
