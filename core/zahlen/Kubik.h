// The cube and the cube root of a double, each the double nearest to the exact value (ties to
// even). The maths libraries of glibc, musl and MinGW-w64 differ in the last bit of pow and cbrt,
// and glibc even between CPUs with and without FMA; these give the same bits everywhere.
#pragma once

namespace taxelwert {

// l³ for every double: signs and zeros kept, subnormals in and out, ±inf beyond the range and
// ±0 below it. Infinities stay, a NaN comes back quiet.
double Kubik(double l) noexcept;

// ∛x for every double: negative radicands give negative roots, ±0 and ±inf stay, a NaN comes
// back quiet. The root of a finite double is always a normal double.
double Kubikwurzel(double x) noexcept;

} // namespace taxelwert
