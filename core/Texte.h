// Every German text of the program in one place, as constants a host compiler, the desktop
// windows and the browser page can all read without linking anything: captions, what a screen
// reader says, the paragraphs of the text windows, the messages and the pieces of the sentence
// that says where row 1's K lies on the band. A text that names the band's width is put together
// at compile time from BandProzent, so the window, the sentence and the Info text cannot part.
#pragma once

#include "fisch/Konditionsfaktor.h"
#include "fisch/LageImBand.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace taxelwert::texte {
namespace baustein {

// A piece of a composed text: a string literal, or the band's width as digits.
template <std::size_t N> struct Stueck {
    char zeichen[N]{}; // with the closing NUL of a literal
    constexpr Stueck() = default;
    constexpr Stueck(const char (&text)[N]) { std::copy_n(text, N, zeichen); }
    constexpr std::size_t Laenge() const { return N - 1; }
};

template <Stueck... Teile>
inline constexpr auto Zeichen = [] {
    std::array<char, (Teile.Laenge() + ...)> zeichen{};
    auto ziel = zeichen.begin();
    ((ziel = std::copy_n(Teile.zeichen, Teile.Laenge(), ziel)), ...);
    return zeichen;
}();

template <Stueck... Teile>
inline constexpr std::string_view Text{Zeichen<Teile...>.data(), Zeichen<Teile...>.size()};

// Every text speaks of the band as a whole number of percent.
inline constexpr int BandGanz = static_cast<int>(BandProzent);
static_assert(BandGanz == BandProzent && BandGanz > 0);

constexpr std::size_t Stellen(int zahl) {
    std::size_t stellen = 1;
    for (; zahl >= 10; zahl /= 10) {
        ++stellen;
    }
    return stellen;
}

// A positive whole number as its digits.
template <int Zahl>
inline constexpr auto Ziffern = [] {
    static_assert(Zahl > 0);
    Stueck<Stellen(Zahl) + 1> ziffern;
    int zahl = Zahl;
    for (std::size_t i = ziffern.Laenge(); i-- > 0; zahl /= 10) {
        ziffern.zeichen[i] = static_cast<char>('0' + zahl % 10);
    }
    return ziffern;
}();

inline constexpr auto Band = Ziffern<BandGanz>;

inline constexpr Stueck Webadresse = "www.taxelwert.example";
inline constexpr Stueck Anbieter = "Max Mustermann, Musterstraße 1, 12345 Musterstadt";

} // namespace baustein

// The window titles; the message box carries the application title.
inline constexpr std::string_view TitelHauptForm = "Taxelwert - Kalkulator";
inline constexpr std::string_view TitelInfo = "Info";
inline constexpr std::string_view TitelBedingungen = "Nutzungsbedingungen, Haftung";
inline constexpr std::string_view TitelStichprobe = "Taxelwert – Stichprobe";
inline constexpr std::string_view Meldungstitel = "Taxelwert";

// The messages of the rows.
inline constexpr std::string_view MeldungLaenge = "Bitte erst Länge eingeben.";
inline constexpr std::string_view MeldungGewicht = "Bitte erst Gewicht eingeben.";
inline constexpr std::string_view MeldungFischart = "Bitte erst eine Fischart auswählen.";
// The misspelling is the program's own text, shown only by row 2's K test.
inline constexpr std::string_view MeldungFischartZeile2 = "Bitte erst eien Fischart auswählen.";
inline constexpr std::string_view MeldungKeineBerechnung =
    "Mit diesen Werten ist keine Berechnung möglich.";
inline constexpr std::array<std::string_view, 5> AlleMeldungen = {
    MeldungLaenge, MeldungGewicht, MeldungFischart, MeldungFischartZeile2, MeldungKeineBerechnung};

// The one-line notice of every window.
inline constexpr std::string_view Versionshinweis = "Taxelwert-Kalkulator, Version 1.00";
inline constexpr std::string_view VersionshinweisBeschreibung = "Versionshinweis";
inline constexpr std::string_view UeberschriftBeschreibung = "Überschrift";

// The main window. A label needs no name of its own (a screen reader reads its text) but a
// description of the role it plays; the other controls need a name.
inline constexpr std::string_view Rechnertitel = "Taxelwert - Kalkulator V1.1";
inline constexpr std::string_view RechnertitelBeschreibung = "Titel";
inline constexpr std::string_view EmblemName = "Emblem: Fisch im Kreis";
inline constexpr std::string_view Fischartauswahl = "Bitte Fischart auswählen:";
inline constexpr std::string_view FischartauswahlBeschreibung = "Beschriftung der Fischartenliste";
inline constexpr std::string_view FischartenlisteName = "Fischart";
inline constexpr std::string_view PlusBandName =
    baustein::Text<"K-Faktor plus ", baustein::Band, " Prozent">;
inline constexpr std::string_view NormalWertName = "K-Faktor der Fischart";
inline constexpr std::string_view MinusBandName =
    baustein::Text<"K-Faktor minus ", baustein::Band, " Prozent">;
inline constexpr std::string_view Webadresse = baustein::Text<baustein::Webadresse>;
inline constexpr std::string_view Internet =
    baustein::Text<"Im Internet zu finden unter ", baustein::Webadresse>;
inline constexpr std::string_view InternetBeschreibung = "Webadresse";
inline constexpr std::string_view FarbskalaName =
    baustein::Text<"Farbskala: gelb bei plus ", baustein::Band,
                   " Prozent, grün beim Mittelwert, rot bei minus ", baustein::Band, " Prozent">;
inline constexpr std::string_view LageName = "Lage des K-Faktors der Zeile 1 auf der Farbskala";
inline constexpr std::string_view SpalteLaenge = "Länge in cm:";
inline constexpr std::string_view SpalteGewicht = "Gewicht in g:";
inline constexpr std::string_view SpalteKfaktor = "K-Faktor:";
inline constexpr std::string_view SpalteBeschreibung = "Spaltenüberschrift";
inline constexpr std::string_view Fragezeichen = "?";
inline constexpr std::string_view GoKnopf = "Go";
inline constexpr std::string_view ResetKnopf = "Reset";
inline constexpr std::string_view InfoKnopf = "Info";
inline constexpr std::string_view BedingungenKnopf = "Nutzungsbedingungen, Haftung";
inline constexpr std::string_view BeendenKnopf = "Beenden";
inline constexpr std::string_view StichprobeKnopf = "Stichprobe …";
inline constexpr std::string_view StichprobeName = "Stichprobe";

// The names of the three rows' controls, row 1 first.
inline constexpr std::array<std::string_view, 3> LaengeName = {
    "Länge in cm, Zeile 1", "Länge in cm, Zeile 2", "Länge in cm, Ergebnis der Zeile 3"};
inline constexpr std::array<std::string_view, 3> GewichtName = {
    "Gewicht in g, Zeile 1", "Gewicht in g, Ergebnis der Zeile 2", "Gewicht in g, Zeile 3"};
inline constexpr std::array<std::string_view, 3> KfaktorName = {"K-Faktor, Ergebnis der Zeile 1",
                                                                "K-Faktor der Fischart, Zeile 2",
                                                                "K-Faktor der Fischart, Zeile 3"};
inline constexpr std::array<std::string_view, 3> FragezeichenName = {
    "Gesucht: K-Faktor, Zeile 1", "Gesucht: Gewicht, Zeile 2", "Gesucht: Länge, Zeile 3"};
inline constexpr std::array<std::string_view, 3> GoName = {
    "Go, Zeile 1 berechnen", "Go, Zeile 2 berechnen", "Go, Zeile 3 berechnen"};
inline constexpr std::array<std::string_view, 3> ResetName = {
    "Reset, Zeile 1 leeren", "Reset, Zeile 2 leeren", "Reset, Zeile 3 leeren"};

// The browser page around the windows: what a search engine shows of it, what it says without
// its script, while its calculator loads, when that fails and when a new version has arrived.
inline constexpr std::string_view Seitenbeschreibung =
    "Taxelwert-Kalkulator: den Konditionsfaktor (K-Faktor) eines Fisches aus Länge und Gewicht "
    "berechnen, oder das Gewicht aus der Länge und die Länge aus dem Gewicht, für 27 Fischarten. "
    "Läuft im Browser, auch ohne Netz.";
inline constexpr std::string_view OhneSkript =
    "Der Rechner braucht JavaScript. Bitte JavaScript einschalten und die Seite neu laden.";
inline constexpr std::string_view RechnerLaedt =
    "Der Rechner wird noch geladen. Ihre Eingabe wird gleich berechnet.";
inline constexpr std::string_view RechnerFehlt =
    "Der Rechner konnte nicht geladen werden. Bitte die Seite neu laden, sobald wieder Netz da "
    "ist. Ihre Eingaben bleiben bis dahin stehen.";
inline constexpr std::string_view NeueVersion = "Eine neue Version des Rechners ist geladen.";
inline constexpr std::string_view NeuLadenKnopf = "Neu laden";
inline constexpr std::string_view OkKnopf = "OK";

// Both text windows.
inline constexpr std::string_view FensterSchliessen = "Fenster schließen";

// The sample sheet on the browser page (its way in, title, buttons and question are the
// desktop's): its own controls, what it says without its script, and its notices on copying out and
// on keeping the sheet on the device.
inline constexpr std::string_view StichprobeOhneSkript =
    "Die Stichprobe braucht ebenfalls JavaScript.";
inline constexpr std::string_view StichprobeLaedt = "Die Stichprobe wird geladen …";
inline constexpr std::string_view StichprobeFehlt =
    "Die Stichprobe konnte nicht geladen werden. Bitte die Seite neu laden, sobald wieder Netz "
    "da ist.";
inline constexpr std::string_view StichprobeNummer = "Nr.";
inline constexpr std::string_view StichprobeAlleSpalten = "Alle Spalten";
inline constexpr std::string_view StichprobeDiagramm = "Diagramm";
inline constexpr std::string_view Rueckgaengig = "Rückgängig";
inline constexpr std::string_view Wiederholen = "Wiederholen";
inline constexpr std::string_view Kopiert =
    "Die Stichprobe ist in der Zwischenablage und kann in eine Tabelle eingefügt werden.";
inline constexpr std::string_view VonHandKopieren =
    "Der Browser lässt nicht in die Zwischenablage schreiben. Der Text darüber ist markiert: Bitte "
    "selbst kopieren (Strg+C oder lange tippen, dann „Kopieren“).";
inline constexpr std::string_view LeerenJa = "Löschen";
inline constexpr std::string_view StichprobeBeiseite =
    "Die auf diesem Gerät gespeicherte Stichprobe ließ sich nicht lesen, vielleicht weil sie von "
    "einer anderen Version stammt. Sie bleibt unverändert aufbewahrt und wird nicht überschrieben.";
inline constexpr std::string_view BeiseiteZeigenKnopf = "Gespeicherten Text zeigen";
inline constexpr std::string_view StichprobeAnderswo =
    "Die Stichprobe wurde in einem anderen Fenster geändert. Hier steht jetzt ihr neuer Stand.";
inline constexpr std::string_view SpeicherFehlt =
    "Die Stichprobe kann auf diesem Gerät nicht gespeichert werden (Speicher voll oder nicht "
    "erlaubt). Sie geht beim Schließen der Seite verloren: Bitte mit „Alles kopieren“ sichern.";

// The Info window.
inline constexpr std::string_view InfoUeberschrift = "Info:";
inline constexpr std::string_view InfoWasErRechnet =
    "Der Taxelwert-Kalkulator kann aus der Länge eines Fisches sein Gewicht oder aus seinem "
    "Gewicht seine Länge berechnen. Dafür stützt er sich auf die bekannten "
    "Konditionsfaktoren der einzelnen Fischarten und geht deshalb stets davon aus, dass der "
    "betreffende Fisch normal gewachsen ist.";
inline constexpr std::string_view InfoWasErRechnetBeschreibung = "Was der Kalkulator berechnet";
inline constexpr std::string_view InfoWasErAussagt =
    "Sind Länge und Gewicht eines Fisches bekannt, lässt sich sein Konditionsfaktor "
    "bestimmen, der einen Hinweis auf seine Vitalität, also auf seinen Ernährungs- und "
    "Gesundheitszustand, gibt. Bestimmt wird er vor allem von zwei Faktoren: dem "
    "Nahrungsangebot und der Konkurrenz. Niedrige Werte deuten im Allgemeinen auf "
    "schlechtere Lebensbedingungen hin, verursacht zum Beispiel durch ungünstige "
    "Wassertemperaturen, durch chronischen Sauerstoffmangel oder durch Vergiftungen des "
    "Gewässers. Der Taxelwert errechnet sich aus: K-Faktor = 100 x Gewicht in g : "
    "(Länge in cm)³";
inline constexpr std::string_view InfoWasErAussagtBeschreibung = "Was der Konditionsfaktor aussagt";
inline constexpr std::string_view InfoHerkunft =
    baustein::Text<"Der Konditionsfaktor ist von Fischart zu Fischart verschieden. Die Werte, mit "
                   "denen das Programm rechnet, sind Mittelwerte für durchschnittlich ernährte "
                   "Fische; Abweichungen von etwa ",
                   baustein::Band,
                   " % nach oben oder nach unten sind durchaus möglich. Die Mittelwerte wurden "
                   "einschlägigen Veröffentlichungen entnommen.">;
inline constexpr std::string_view InfoHerkunftBeschreibung = "Woher die Werte stammen";

// The terms window.
inline constexpr std::string_view BedingungenUeberschrift = "Nutzungsbedingungen, Haftung:";
inline constexpr std::string_view Einverstaendnis =
    "Wenn Sie mit diesen Bedingungen nicht einverstanden sind, dann dürfen Sie die "
    "Anwendung/das Programm Taxelwert-Kalkulator nicht benutzen.";
inline constexpr std::string_view EinverstaendnisBeschreibung = "Einverständnis";
inline constexpr std::string_view FreieNutzung =
    "Das Programm ist kostenlos. Es darf frei benutzt, kopiert und weitergegeben werden, "
    "solange es vollständig unverändert bleibt und stets kostenlos weitergegeben wird.";
inline constexpr std::string_view FreieNutzungBeschreibung = "Freie Nutzung";
inline constexpr std::string_view AndereNutzung =
    baustein::Text<"Jede andere Nutzung oder Verwertung über die engen gesetzlichen Grenzen, "
                   "besonders die des Urheberrechts, hinaus bedarf der schriftlichen Zustimmung "
                   "des Autors (",
                   baustein::Anbieter, "); sonst ist sie unzulässig und unter Umständen strafbar.">;
inline constexpr std::string_view AndereNutzungBeschreibung = "Andere Nutzung";
inline constexpr std::string_view Haftung =
    "Für Schäden, die aus der Nutzung des Programms oder seiner Dateien entstehen "
    "(Datenverlust und Ähnliches), wird keine Haftung übernommen, insbesondere nicht für "
    "Folgeschäden an Hard- und Software. Ebenso wird keine Gewähr dafür übernommen, dass "
    "sich das Programm auf jedem Rechner fehlerfrei installieren lässt oder mit anderen "
    "Programmen und Dateien, die auf dem Rechner vorhanden sind, störungsfrei "
    "zusammenarbeitet.";
inline constexpr std::string_view HaftungBeschreibung = "Haftung";
inline constexpr std::string_view Empfehlung =
    "Der Taxelwert-Kalkulator wird Ihnen zur Verfügung gestellt mit freundlicher Empfehlung von:";
inline constexpr std::string_view EmpfehlungBeschreibung = "Empfehlung";
inline constexpr std::string_view Anbieter = baustein::Text<baustein::Anbieter>;
inline constexpr std::string_view AnbieterBeschreibung = "Anbieter";

// The sentence that says where row 1's K lies on the band, in pieces around its numbers and
// the species: "2,27 liegt 3 % über dem Mittelwert für Karpfen (2,2), innerhalb von ±15 %."
// A no-break space joins each number to its '%', so that a narrow screen never wraps between them.
inline constexpr std::string_view LageLiegt = " liegt ";
inline constexpr std::string_view LageGenau = "genau auf dem Mittelwert";
inline constexpr std::string_view LageWenigerAlsEins = "weniger als 1\u00A0%";
inline constexpr std::string_view LageMehrAlsBand =
    baustein::Text<"mehr als ", baustein::Band, "\u00A0%">;
// Beyond LageGrenzeProzent the sentence names the limit instead of the figure.
inline constexpr std::string_view LageMehrAlsGrenze =
    baustein::Text<"mehr als ", baustein::Ziffern<LageGrenzeProzent>, "\u00A0%">;
inline constexpr std::string_view LageProzent = "\u00A0%";
inline constexpr std::string_view LageUeber = " über";
inline constexpr std::string_view LageUnter = " unter";
inline constexpr std::string_view LageMittelwert = " dem Mittelwert";
inline constexpr std::string_view LageFuer = " für ";
inline constexpr std::string_view LageInnerhalb = "innerhalb";
inline constexpr std::string_view LageAusserhalb = "außerhalb";
inline constexpr std::string_view LageVonBand =
    baustein::Text<" von ±", baustein::Band, "\u00A0%.">;

// The terms window's labels in reading order, without the button and the version notice: what
// the setup shows as the licence to agree to.
inline constexpr std::array<std::string_view, 7> Bedingungen = {BedingungenUeberschrift,
                                                                Einverstaendnis,
                                                                FreieNutzung,
                                                                AndereNutzung,
                                                                Haftung,
                                                                Empfehlung,
                                                                Anbieter};

// The sample sheet ("Stichprobe"). The header words of a pasted block, German and English, in
// lower case: each names the length or the weight column, or a column to pass over. A header cell
// is one of them, alone or followed by a unit ("Länge (mm)", "Gewicht [kg]", "length cm").
enum class Kopfbedeutung { Laenge, Gewicht, Uebergehen };
struct Kopfwort {
    std::string_view wort;
    Kopfbedeutung bedeutung;
};
inline constexpr std::array<Kopfwort, 22> Kopfwoerter = {{
    {"länge", Kopfbedeutung::Laenge},       {"laenge", Kopfbedeutung::Laenge},
    {"totallänge", Kopfbedeutung::Laenge},  {"totallaenge", Kopfbedeutung::Laenge},
    {"gesamtlänge", Kopfbedeutung::Laenge}, {"gesamtlaenge", Kopfbedeutung::Laenge},
    {"tl", Kopfbedeutung::Laenge},          {"fl", Kopfbedeutung::Laenge},
    {"sl", Kopfbedeutung::Laenge},          {"l", Kopfbedeutung::Laenge},
    {"length", Kopfbedeutung::Laenge},      {"gewicht", Kopfbedeutung::Gewicht},
    {"masse", Kopfbedeutung::Gewicht},      {"w", Kopfbedeutung::Gewicht},
    {"wt", Kopfbedeutung::Gewicht},         {"weight", Kopfbedeutung::Gewicht},
    {"nr", Kopfbedeutung::Uebergehen},      {"nummer", Kopfbedeutung::Uebergehen},
    {"datum", Kopfbedeutung::Uebergehen},   {"date", Kopfbedeutung::Uebergehen},
    {"id", Kopfbedeutung::Uebergehen},      {"no", Kopfbedeutung::Uebergehen},
}};
// The units a cell or a header may name, by Einheit (none first), in lower case as they are
// matched and as the line on the reading writes them.
inline constexpr std::array<std::string_view, 6> Einheiten = {"", "mm", "cm", "mg", "g", "kg"};
// What a marked cell's note says, by column: the quantity, and its unit in "gelesen als …".
inline constexpr std::array<std::string_view, 2> ZelleGroesse = {"Länge", "Gewicht"};
inline constexpr std::array<std::string_view, 2> ZelleEinheit = {"cm", "g"};
inline constexpr std::string_view ZelleFehlt = " fehlt";
inline constexpr std::string_view ZelleKeineZahl = " ist keine Zahl";
inline constexpr std::string_view ZelleNichtPositiv = " ist nicht größer als 0";
// A cell that reads only with the decimal mark the block does not have: "Gewicht nur mit
// Dezimalpunkt lesbar".
inline constexpr std::string_view ZelleNurMitKomma = " nur mit Dezimalkomma lesbar";
inline constexpr std::string_view ZelleNurMitPunkt = " nur mit Dezimalpunkt lesbar";
// "gelesen als 1250 g – oder 1,25?"
inline constexpr std::string_view ZelleGelesenAls = "gelesen als ";
inline constexpr std::string_view ZelleOder = " – oder ";
inline constexpr std::string_view ZelleFrage = "?";
// A number with a unit of the other measure: "Länge mit der Einheit „g“".
inline constexpr std::string_view ZelleFalscheEinheit = " mit der Einheit „";
inline constexpr std::string_view ZelleFalscheEinheitEnde = "“";

// The line that says how a pasted block was read, in pieces: "Gelesen: 50 Fische, Spalte 2 als
// Länge in cm, Spalte 3 als Gewicht in g, Spalte 1 übergangen (laufende Nummer), Kopfzeile
// übersprungen, Spalten durch Komma getrennt, Dezimalkomma wie in „45,5“".
inline constexpr std::string_view LeseGelesen = "Gelesen: ";
inline constexpr std::string_view LeseFisch = " Fisch";
inline constexpr std::string_view LeseFische = " Fische";
inline constexpr std::string_view LeseWert = " Wert";
inline constexpr std::string_view LeseWerte = " Werte";
inline constexpr std::string_view LeseAusgelassen = " ausgelassen";
inline constexpr std::string_view LeseTeil = ", ";
inline constexpr std::string_view LeseSpalte = "Spalte ";
inline constexpr std::string_view LeseAls = " als ";
inline constexpr std::string_view LeseIn = " in ";
inline constexpr std::string_view LeseUmgerechnet = ", umgerechnet in ";
inline constexpr std::string_view LeseUebergangen = " übergangen";
// Why a column was passed over, by Spaltenrolle from LaufendeNummer on.
inline constexpr std::array<std::string_view, 4> LeseRolle = {" (laufende Nummer)", " (Datum)",
                                                              " (laut Kopfzeile)", ""};
inline constexpr std::string_view LeseKopfzeile = "Kopfzeile übersprungen";
inline constexpr std::string_view LeseGetrennt = "Spalten durch ";
// By Spaltentrenner.
inline constexpr std::array<std::string_view, 4> LeseTrenner = {
    "Tabulator getrennt", "Semikolon getrennt", "Komma getrennt", "Leerzeichen getrennt"};
// By Dezimalzeichen.
inline constexpr std::array<std::string_view, 2> LeseDezimal = {"Dezimalkomma", "Dezimalpunkt"};
inline constexpr std::string_view LeseWieIn = " wie in „";
inline constexpr std::string_view LeseWieInEnde = "“";
inline constexpr std::string_view LeseGeraten = " nach der Spracheinstellung geraten";
inline constexpr std::string_view LeseGewaehlt = " wie gewählt";
// The mark a typed cell is read with, shown beside the line: "Getippte Zahlen: Dezimalkomma".
inline constexpr std::string_view LeseGetippt = "Getippte Zahlen: ";

// The units note: lengths in mm or weights in kg make every K about 1000 times too small, weights
// in mg 1000 times too large, and swapped columns a K of no fish.
inline constexpr std::string_view EinheitMillimeter =
    "Die K-Faktoren sind etwa 1000-mal zu klein: Die Längen sind wohl in mm gemessen.";
inline constexpr std::string_view EinheitKilogramm =
    "Die K-Faktoren sind etwa 1000-mal zu klein: Die Gewichte sind wohl in kg gemessen.";
inline constexpr std::string_view EinheitBeide =
    "Die K-Faktoren sind etwa eine Million Mal zu klein: Die Längen sind wohl in mm und die "
    "Gewichte in kg gemessen.";
inline constexpr std::string_view EinheitMilligramm =
    "Die K-Faktoren sind etwa 1000-mal zu groß: Die Gewichte sind wohl in mg gemessen.";
inline constexpr std::string_view EinheitVertauscht =
    "Kein Fisch hat solche K-Faktoren: Länge und Gewicht stehen wohl in vertauschten Spalten.";
inline constexpr std::string_view UmrechnenMillimeter = "Längen von mm in cm umrechnen";
inline constexpr std::string_view UmrechnenKilogramm = "Gewichte von kg in g umrechnen";
inline constexpr std::string_view UmrechnenMilligramm = "Gewichte von mg in g umrechnen";
inline constexpr std::string_view UmrechnenTauschen = "Länge und Gewicht tauschen";

// The summary: a figure that does not exist, and the sentence on the length–weight line, in
// pieces around its figures: "b = 3,215 (95 %: 3,104 bis 3,326) liegt über 3: …".
inline constexpr std::string_view KeinWert = "–";
inline constexpr std::string_view LinieB = "b = ";
inline constexpr std::string_view LinieIntervall = " (95\u00A0%: ";
inline constexpr std::string_view LinieBis = " bis ";
inline constexpr std::string_view LinieNahe =
    ") ist von 3 nicht zu unterscheiden: Die K-Faktoren lassen sich über alle Längen vergleichen.";
inline constexpr std::string_view LinieUeber =
    ") liegt über 3: Lange Fische haben bei gleicher Kondition einen höheren K-Faktor. Nur Fische "
    "ähnlicher Länge vergleichen.";
inline constexpr std::string_view LinieUnter =
    ") liegt unter 3: Lange Fische haben bei gleicher Kondition einen niedrigeren K-Faktor. Nur "
    "Fische ähnlicher Länge vergleichen.";
inline constexpr std::string_view LinieFehlt =
    "Für die Längen-Gewichts-Linie braucht es mindestens drei Fische verschiedener Länge.";
// Where the sample cannot carry a verdict on b: "b = 1,524 (95 %: −9,937 bis 12,986) lässt sich
// nicht beurteilen: Die Längen reichen nur von 40 bis 40,5 cm; …", each reason a sentence. The
// ratio of the lengths is the one of LaengenVerhaeltnisMindestens (Stichprobentext.h).
inline constexpr std::string_view LinieNichtBeurteilbar = ") lässt sich nicht beurteilen:";
inline constexpr std::string_view LinieGrundLaengen = " Die Längen reichen nur von ";
inline constexpr std::string_view LinieGrundLaengenEnde =
    " cm; für ein b muss der längste Fisch mindestens anderthalbmal so lang sein wie der kürzeste.";
inline constexpr std::string_view LinieGrundIntervall =
    " Das 95-%-Intervall ist breiter als der ganze Bereich von ";
inline constexpr std::string_view LinieGrundIntervallEnde =
    ", in dem b fast aller Fischarten liegt: Es braucht mehr Fische.";
// A b outside the range of nearly all species, with a narrow interval: "b = 3,912 (95 %: 3,801
// bis 4,023) liegt außerhalb von 2,5 bis 3,5, …".
inline constexpr std::string_view LinieAusserhalb = ") liegt außerhalb von ";
inline constexpr std::string_view LinieAusserhalbEnde =
    ", wo b fast aller Fischarten liegt: Bitte die Daten prüfen (Tippfehler, Einheiten, wie die "
    "Länge gemessen wurde).";

// The sample sheet's columns, as its table and its copy-out head them.
inline constexpr std::string_view SpalteStichprobeLaenge = "Länge";
inline constexpr std::string_view SpalteStichprobeGewicht = "Gewicht";
inline constexpr std::string_view SpalteStichprobeK = "K";
inline constexpr std::string_view SpalteStichprobeAbweichung = "Abweichung";
inline constexpr std::string_view SpalteStichprobeLage = "Lage";
inline constexpr std::string_view SpalteStichprobeKn = "Kn";
inline constexpr std::string_view SpalteStichprobeHinweis = "Hinweis";
// A fish's place on the band in its column, below, inside and above.
inline constexpr std::array<std::string_view, 3> StichprobeLage = {"unterhalb", "innerhalb",
                                                                   "oberhalb"};
inline constexpr std::string_view StichprobeProzent = "\u00A0%";
// Why a fish is left out, by Auslassung; the cells' own notes say more.
inline constexpr std::array<std::string_view, 5> StichprobeAusgelassen = {
    "Länge oder Gewicht fehlt", "keine Zahl", "Zahl mit dem anderen Dezimalzeichen",
    "nicht größer als 0", "keine Berechnung möglich"};
// A fish whose weight is less than half or more than twice what the sample's line gives its length.
inline constexpr std::string_view StichprobeFernVonLinie =
    "weit neben der Längen-Gewichts-Linie – Tippfehler?";
inline constexpr std::string_view StichprobeHinweisTrenner = "; ";

// A cell the copy-out gives as the text it is, for it was not read: „12.5“.
inline constexpr std::string_view KopieUngelesen = "„";
inline constexpr std::string_view KopieUngelesenEnde = "“";

// The units after a column's head where its figures stand alone, in the copy-out.
inline constexpr std::string_view EinheitZentimeter = " in cm";
inline constexpr std::string_view EinheitGramm = " in g";
inline constexpr std::string_view EinheitProzent = " in %";

// The plot's axes.
inline constexpr std::string_view DiagrammAchseLaenge = "Länge in cm";
inline constexpr std::string_view DiagrammAchseK = "K-Faktor";

// The sample sheet's window: its buttons, what a screen reader calls its other controls, and
// what it asks before fish are lost. The program writes no files, so the question says how to
// keep them.
inline constexpr std::string_view AllesKopierenKnopf = "Alles kopieren";
inline constexpr std::string_view DiagrammKopierenKnopf = "Diagramm kopieren";
inline constexpr std::string_view LeerenKnopf = "Leeren";
inline constexpr std::string_view AndersHerumKnopf = "Dezimalzeichen andersherum lesen";
inline constexpr std::string_view StichprobeFischart = "Fischart:";
inline constexpr std::string_view StichprobeTabelleName = "Fische der Stichprobe";
inline constexpr std::string_view DiagrammName = "Diagramm: K-Faktor über der Länge";
inline constexpr std::string_view FrageSchliessen =
    "Die Fische der Stichprobe werden nirgends gespeichert und gehen beim Schließen verloren. Mit "
    "„Alles kopieren“ lassen sie sich vorher in eine Tabelle übernehmen.";
inline constexpr std::string_view FrageBeenden =
    "Die Fische der Stichprobe werden nirgends gespeichert und gehen beim Beenden verloren. Mit "
    "„Alles kopieren“ lassen sie sich vorher in eine Tabelle übernehmen.";
inline constexpr std::string_view FrageLeeren = "Alle Fische der Stichprobe löschen?";
inline constexpr std::string_view BehaltenKnopf = "Behalten";
inline constexpr std::string_view VerwerfenKnopf = "Verwerfen";

// What a screen reader calls the summary.
inline constexpr std::string_view ZusammenfassungName = "Zusammenfassung";
// What a screen reader calls the summary's table of labels and figures.
inline constexpr std::string_view SummeTabelleName = "Kennzahlen der Stichprobe";
// The summary, line by line: a label, then its figures.
inline constexpr std::string_view SummeFischart = "Fischart";
inline constexpr std::string_view SummeKeineFischart = "keine gewählt";
inline constexpr std::string_view SummeFische = "Fische";
inline constexpr std::string_view SummeAusgelassen = "Ausgelassen: ";
inline constexpr std::string_view SummeMittel = "Mittelwert K";
inline constexpr std::string_view SummeStandardabweichung = "Standardabweichung K";
inline constexpr std::string_view SummeMinimum = "Minimum K";
inline constexpr std::string_view SummeUnteresQuartil = "Unteres Quartil K";
inline constexpr std::string_view SummeMedian = "Median K";
inline constexpr std::string_view SummeOberesQuartil = "Oberes Quartil K";
inline constexpr std::string_view SummeMaximum = "Maximum K";
// Below, inside and above the band: the number of fish, and their share in percent.
inline constexpr std::array<std::string_view, 3> SummeLage = {
    baustein::Text<"Unterhalb von −", baustein::Band, "\u00A0%">,
    baustein::Text<"Innerhalb von ±", baustein::Band, "\u00A0%">,
    baustein::Text<"Oberhalb von +", baustein::Band, "\u00A0%">};
inline constexpr std::string_view SummeAnteil = "Anteil in %";
// The number of cells read on a guess of the decimal mark: "Mit geratenem Dezimalzeichen
// gelesen: 4".
inline constexpr std::string_view SummeGeraten = "Mit geratenem Dezimalzeichen gelesen";
// The length–weight line, as a report gives it: a head with its formula, then a and b each with
// the ends of its 95 % interval, b's standard error, the degrees of freedom, the lengths it spans
// and R², one figure a line, so that the summary stays narrow on a phone.
inline constexpr std::string_view SummeLinie = "Längen-Gewichts-Linie";
inline constexpr std::string_view SummeLinieFormel = "W = a · L^b";
inline constexpr std::string_view SummeA = "a";
inline constexpr std::string_view SummeAUnten = "a, untere Grenze (95\u00A0%)";
inline constexpr std::string_view SummeAOben = "a, obere Grenze (95\u00A0%)";
inline constexpr std::string_view SummeB = "b";
inline constexpr std::string_view SummeBUnten = "b, untere Grenze (95\u00A0%)";
inline constexpr std::string_view SummeBOben = "b, obere Grenze (95\u00A0%)";
inline constexpr std::string_view SummeBStandardfehler = "Standardfehler von b";
inline constexpr std::string_view SummeFreiheitsgrade = "Freiheitsgrade";
inline constexpr std::string_view SummeKuerzeste = "Kürzester Fisch in cm";
inline constexpr std::string_view SummeLaengste = "Längster Fisch in cm";
inline constexpr std::string_view SummeRQuadrat = "R²";
inline constexpr std::string_view SummeReststreuung = "Reststandardfehler (log10)";
// K by 5-cm class: "40 bis unter 45 cm", with its number of fish and mean K.
inline constexpr std::string_view SummeKlasse = "Längenklasse";
inline constexpr std::string_view SummeKlasseBis = " bis unter ";
inline constexpr std::string_view SummeKlasseCm = " cm";
inline constexpr std::string_view SummeTrenner = ": ";

} // namespace taxelwert::texte
