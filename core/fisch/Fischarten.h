// The fixed table of fish species with their reference condition factor K.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace taxelwert {

struct Fischart {
    std::string_view name; // UTF-8, exactly as the list shows it
    double referenzK;
};

// In list order: German alphabetical, with "Äsche" filed under A.
extern const std::array<Fischart, 27> Fischarten;

// Exact, case-sensitive lookup by name; the first equal row decides.
std::optional<double> ReferenzK(std::string_view name);

} // namespace taxelwert
