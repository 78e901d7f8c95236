// Prints the copy-out of a fixed sheet of carp as the sample sheet's "Alles kopieren" gives it,
// with the decimal separator given as the one argument: what check_calc_import.py has a
// spreadsheet read back. The sheet holds what a copy-out has to carry through: decimals such as
// 45,5 and 0,5, weights of 1000 g and more, a fish far above the band and fish below it, fish left
// out with their reason and their unread texts, a guessed reading with its note, the summary and
// its sentences.
#include "stichprobe/Stichprobe.h"
#include "stichprobe/Stichprobenkopie.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    using namespace taxelwert;
    if (argc != 2 || std::string(argv[1]).empty()) {
        std::fputs("usage: taxelwert_tabellenkopie DECIMAL_SEPARATOR\n", stderr);
        return 2;
    }
    Stichprobe stichprobe(argv[1]);
    stichprobe.WaehleFischart("Karpfen");
    // As a German sheet gives it: the decimal comma decides the block, whatever the locale.
    stichprobe.FuegeEin(0, Messgroesse::Laenge,
                        "Länge\tGewicht\n"
                        "45,5\t1.980\n"
                        "52\t3.250\n"
                        "38,5\t1.250\n"
                        "61\t4.400\n"
                        "3,5\t0,5\n"
                        "29\t560\n"
                        "47\tk. A.\n"
                        "0\t900\n"
                        "33\t640\n"
                        "40\t25.000\n"
                        "55,5\t3.820\n"
                        "42\t1.520,5\n"
                        "36\t1.100\n"
                        "49,5\t2.730\n");
    // A block that shows no decimal mark of its own: the locale's guess, with its note.
    stichprobe.FuegeEin(14, Messgroesse::Laenge, "57\t1.250\n");
    // A typed cell the sheet's mark does not read, which a spreadsheet would take for a date
    // were it not marked as text.
    stichprobe.SetzeZelle(15, Messgroesse::Laenge, "12.5");
    stichprobe.SetzeZelle(15, Messgroesse::Gewicht, "1.5.");
    std::fputs(KopiereAlles(stichprobe).c_str(), stdout);
    return 0;
}
