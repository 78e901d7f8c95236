// The decimal separators every locale-dependent test runs with: ',' and '.', and the two-byte
// U+066B, so that no separator's length is taken for granted. The order is part of the seeded
// runs that draw from it (taxelwert_gleichlauf's digest, the fuzz corpus).
#pragma once

#include <array>
#include <string>

inline const std::array<std::string, 3> Dezimaltrenner = {",", ".", "\xD9\xAB"};
inline const std::string& Arabisch = Dezimaltrenner[2]; // U+066B ARABIC DECIMAL SEPARATOR
