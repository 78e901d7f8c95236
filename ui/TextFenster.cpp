#include "TextFenster.h"

#include "Steuerelemente.h"

#include <QCloseEvent>
#include <QPushButton>

#include <array>
#include <span>

namespace {

using namespace taxelwert::ui;

constexpr Farbe W = Beschriftungstextfarbe;
constexpr Farbe D = Desktopfarbe;
constexpr auto Std = Schrift::Standard;
constexpr auto Bs = Art::Beschriftung;

// clang-format off
constexpr std::array<Steuerelement, 6> Info = {{
    {"Label4", Bs, "Info:", 360, 360, 495, 255, Std, D, W, Umbruch, "", "Überschrift"},
    {"Label1", Bs,
     "Der Taxelwert-Kalkulator kann aus der Länge eines Fisches sein Gewicht oder aus seinem "
     "Gewicht seine Länge berechnen. Dafür stützt er sich auf die bekannten "
     "Konditionsfaktoren der einzelnen Fischarten und geht deshalb stets davon aus, dass der "
     "betreffende Fisch normal gewachsen ist.",
     360, 840, 6255, 855, Std, D, W, Umbruch, "", "Was der Kalkulator berechnet"},
    {"Label2", Bs,
     "Sind Länge und Gewicht eines Fisches bekannt, lässt sich sein Konditionsfaktor "
     "bestimmen, der einen Hinweis auf seine Vitalität, also auf seinen Ernährungs- und "
     "Gesundheitszustand, gibt. Bestimmt wird er vor allem von zwei Faktoren: dem "
     "Nahrungsangebot und der Konkurrenz. Niedrige Werte deuten im Allgemeinen auf "
     "schlechtere Lebensbedingungen hin, verursacht zum Beispiel durch ungünstige "
     "Wassertemperaturen, durch chronischen Sauerstoffmangel oder durch Vergiftungen des "
     "Gewässers. Der Taxelwert errechnet sich aus: K-Faktor = 100 x Gewicht in g : "
     "(Länge in cm)³",
     360, 1920, 6255, 1455, Std, D, W, Umbruch, "", "Was der Konditionsfaktor aussagt"},
    {"Label3", Bs,
     "Der Konditionsfaktor ist von Fischart zu Fischart verschieden. Die Werte, mit denen das "
     "Programm rechnet, sind Mittelwerte für durchschnittlich ernährte Fische; Abweichungen "
     "von etwa 15 % nach oben oder nach unten sind durchaus möglich. Die Mittelwerte wurden "
     "einschlägigen Veröffentlichungen entnommen.",
     360, 3600, 6255, 855, Std, D, W, Umbruch, "", "Woher die Werte stammen"},
    {"Ende", Art::Knopf, "Fenster schließen", 5520, 4680, 1215, 495, Schrift::Schmal, D, D, 0, "Fenster schließen", ""},
    {"Label5", Bs, Versionshinweis, 3480, 5280, 3255, 255, Std, D, W, Rechtsbuendig | Umbruch, "", "Versionshinweis"},
}};

constexpr std::string_view Anbieter = "Max Mustermann, Musterstraße 1, 12345 Musterstadt";

constexpr std::array<Steuerelement, 9> Bedingungen = {{
    {"Label1", Bs, "Nutzungsbedingungen, Haftung:", 360, 360, 2415, 255, Std, D, W, Umbruch, "", "Überschrift"},
    {"Label2", Bs,
     "Wenn Sie mit diesen Bedingungen nicht einverstanden sind, dann dürfen Sie die "
     "Anwendung/das Programm Taxelwert-Kalkulator nicht benutzen.",
     360, 840, 6255, 495, Std, D, W, Umbruch, "", "Einverständnis"},
    {"Label3", Bs,
     "Das Programm ist kostenlos. Es darf frei benutzt, kopiert und weitergegeben werden, "
     "solange es vollständig unverändert bleibt und stets kostenlos weitergegeben wird.",
     360, 1560, 6255, 495, Std, D, W, Umbruch, "", "Freie Nutzung"},
    {"Label4", Bs,
     "Jede andere Nutzung oder Verwertung über die engen gesetzlichen Grenzen, besonders die des "
     "Urheberrechts, hinaus bedarf der schriftlichen Zustimmung des Autors (Max Mustermann, "
     "Musterstraße 1, 12345 Musterstadt); sonst ist sie unzulässig und unter Umständen strafbar.",
     360, 2280, 6255, 615, Std, D, W, Umbruch, "", "Andere Nutzung"},
    {"Label5", Bs,
     "Für Schäden, die aus der Nutzung des Programms oder seiner Dateien entstehen "
     "(Datenverlust und Ähnliches), wird keine Haftung übernommen, insbesondere nicht für "
     "Folgeschäden an Hard- und Software. Ebenso wird keine Gewähr dafür übernommen, dass "
     "sich das Programm auf jedem Rechner fehlerfrei installieren lässt oder mit anderen "
     "Programmen und Dateien, die auf dem Rechner vorhanden sind, störungsfrei "
     "zusammenarbeitet.",
     360, 3120, 6255, 1215, Std, D, W, Umbruch, "", "Haftung"},
    {"Label6", Bs,
     "Der Taxelwert-Kalkulator wird Ihnen zur Verfügung gestellt mit freundlicher Empfehlung von:",
     360, 4560, 6255, 495, Std, D, W, Umbruch, "", "Empfehlung"},
    {"Label7", Bs, Anbieter, 360, 5280, 6255, 255, Std, D, W, Umbruch, "", "Anbieter"},
    {"Ende", Art::Knopf, "Fenster schließen", 5520, 5760, 1215, 495, Schrift::Schmal, D, D, 0, "Fenster schließen", ""},
    {"Label8", Bs, Versionshinweis, 3480, 6360, 3255, 255, Std, D, W, Rechtsbuendig | Umbruch, "", "Versionshinweis"},
}};
// clang-format on

} // namespace

TextFenster::TextFenster(Inhalt inhalt) {
    const bool info = inhalt == Inhalt::Info;
    setObjectName(info ? QStringLiteral("frmInfo") : QStringLiteral("frmBedingungen"));
    setWindowTitle(info ? QStringLiteral("Info") : QStringLiteral("Nutzungsbedingungen, Haftung"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(schrift(Schrift::Standard));
    faerbe(this, Desktopfarbe, Beschriftungstextfarbe);
    resize(twips(0, 0, 7065, info ? 5565 : 6675).size());

    const std::span<const Steuerelement> tabelle =
        info ? std::span<const Steuerelement>(Info) : std::span<const Steuerelement>(Bedingungen);
    for (const Steuerelement& e : tabelle)
        baueSteuerelement(e, this);

    auto* ende = findChild<QPushButton*>(QStringLiteral("Ende"), Qt::FindDirectChildrenOnly);
    connect(ende, &QPushButton::clicked, this, &QWidget::close);
    ende->setFocus();
}

void TextFenster::closeEvent(QCloseEvent* ereignis) {
    emit geschlossen(isActiveWindow());
    QWidget::closeEvent(ereignis);
}
