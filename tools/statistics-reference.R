# Writes tests/core/stichprobe/StatistikReferenz.h: seeded samples of fish and what R makes of them (mean,
# sd, quantile type 7, lm of log10 W on log10 L with confint and summary.lm's standard errors and
# degrees of freedom, a = 10^log10 a with its interval, Kn, K by 5-cm class), the reference
# the core's sample statistics are held to, as MPFR is for the cube. The table is checked in, so
# the tests under Wine and in WebAssembly have it too; the CTest test statistics_r_reference runs
# this script again where Rscript exists and fails when its output differs from the file.
# Usage: Rscript tools/statistics-reference.R > tests/core/stichprobe/StatistikReferenz.h

zahlen <- function(x) paste(sprintf("%.15g", x), collapse = ", ")

# name, seed, number of fish, the exponent b the weights grow with, the spread of log10 W, and
# whether the lengths are whole centimetres (ties for the quartiles and the classes).
proben <- list(
    list("drei", 1, 3, 3.0, 0.03, FALSE),
    list("vier", 2, 4, 3.2, 0.05, FALSE),
    list("fuenf_ganze", 3, 5, 2.9, 0.04, TRUE),
    list("zwoelf", 4, 12, 3.0, 0.04, FALSE),
    list("vierzig_ganze", 5, 40, 3.3, 0.06, TRUE),
    list("zweihundertfuenfzig", 6, 250, 2.8, 0.05, FALSE)
)

cat("// The sample statistics as R computes them, for the core's tests: seeded samples of fish with\n")
cat("// mean, sd, quantile (type 7), lm of log10 W on log10 L with confint, summary.lm's standard\n")
cat("// error of b and degrees of freedom, a = 10^log10 a with its interval, Kn and K by 5-cm class.\n")
cat("// Written by tools/statistics-reference.R; run it again rather than editing this file.\n")
cat("#pragma once\n\n#include <cstddef>\n#include <vector>\n\n")
cat("struct RKlasse {\n    double von;\n    std::size_t n;\n    double mittelK;\n};\n\n")
cat("struct RStichprobe {\n    const char* name;\n    std::vector<double> laengen, gewichte;\n")
cat("    double mittel, sd, minimum, q1, median, q3, maximum;\n")
cat("    double log10a, b, bUnten, bOben, rQuadrat, sigma;\n")
cat("    double a, aUnten, aOben, bStandardfehler;\n    std::size_t freiheitsgrade;\n")
cat("    std::vector<double> kn;\n    std::vector<RKlasse> klassen;\n};\n\n")
cat("// clang-format off\ninline const std::vector<RStichprobe> RStichproben = {\n")
for (p in proben) {
    set.seed(p[[2]])
    n <- p[[3]]
    l <- runif(n, 8, 70)
    l <- if (p[[6]]) round(l) else round(l, 1)
    w <- pmax(1, round(10^(-1.95 + p[[4]] * log10(l) + rnorm(n, 0, p[[5]]))))
    k <- 100 * w / l^3
    m <- lm(log10(w) ~ log10(l))
    s <- summary(m)
    ci <- confint(m, level = 0.95)[2, ]
    ci_a <- 10^confint(m, level = 0.95)[1, ]
    se_b <- coef(s)[2, "Std. Error"]
    q <- quantile(k, c(0.25, 0.5, 0.75), names = FALSE)
    kn <- w / (10^coef(m)[[1]] * l^coef(m)[[2]])
    von <- floor(l / 5) * 5
    klassen <- sort(unique(von))
    cat(sprintf("    {\"%s\",\n", p[[1]]))
    cat(sprintf("     {%s},\n", zahlen(l)))
    cat(sprintf("     {%s},\n", zahlen(w)))
    cat(sprintf("     %s,\n", zahlen(c(mean(k), sd(k), min(k), q, max(k)))))
    cat(sprintf("     %s,\n", zahlen(c(coef(m)[[1]], coef(m)[[2]], ci[[1]], ci[[2]],
                                     s$r.squared, s$sigma))))
    cat(sprintf("     %s, %d,\n", zahlen(c(10^coef(m)[[1]], ci_a[[1]], ci_a[[2]], se_b)),
                s$df[2]))
    cat(sprintf("     {%s},\n", zahlen(kn)))
    cat("     {")
    cat(paste(sprintf("{%s, %d, %s}", sprintf("%.15g", klassen),
                      sapply(klassen, function(v) sum(von == v)),
                      sprintf("%.15g", sapply(klassen, function(v) mean(k[von == v])))),
              collapse = ", "))
    cat("}},\n")
}
cat("};\n// clang-format on\n")
