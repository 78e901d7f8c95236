// Shared helpers of the fuzz targets: report a broken property with the texts and numbers
// involved, then abort so libFuzzer keeps the input; split an input into a separator and a text.
// The decimal separators the targets switch between are the tests' own (Dezimaltrenner.h).
#pragma once

#include "Dezimaltrenner.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace taxelwert::fuzz {

// Bytes outside printable ASCII as \xNN, so a report shows exactly what was read.
inline std::string Sichtbar(std::string_view text) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string aus = "'";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '\'') {
            aus += static_cast<char>(c);
        } else {
            aus += "\\x";
            aus += hex[c >> 4];
            aus += hex[c & 0xf];
        }
    }
    return aus + "'";
}

// Shortest text that reads back as exactly this double.
inline std::string Genau(double zahl) {
    char puffer[32];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, zahl);
    return fehler == std::errc{} ? std::string(puffer, ende) : std::string("?");
}

// An input of the targets that read a text: the first byte picks the decimal separator, the rest
// is the text. Nothing for an empty input.
struct TrennerUndText {
    std::string_view trenner, text;
};

inline std::optional<TrennerUndText> Teile(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) {
        return std::nullopt;
    }
    return TrennerUndText{Dezimaltrenner[daten[0] % Dezimaltrenner.size()],
                          std::string_view(reinterpret_cast<const char*>(daten + 1), groesse - 1)};
}

[[noreturn]] inline void Verletzt(const std::string& was) {
    std::fputs("\n*** broken property: ", stderr);
    std::fputs(was.c_str(), stderr);
    std::fputs("\n", stderr);
    std::abort();
}

} // namespace taxelwert::fuzz
