// What the setup test needs of Windows itself, run under Wine:
//   windows_helfer.exe /zeile "COMMAND LINE"   runs the line as Programs and Features runs the
//                                              commands of an uninstall entry: the whole line to
//                                              CreateProcess, unquoted options and all
//   windows_helfer.exe /eintrag VALUE          runs the line in VALUE of Taxelwert's entry
//   windows_helfer.exe /sperren FILE           holds FILE open without letting anyone delete it,
//                                              as a virus scanner or an open viewer may, until
//                                              it is ended
//   windows_helfer.exe /schliessen TITLE       closes the top-level window TITLE as its close
//                                              button does
//   windows_helfer.exe /texte TITLE            prints the texts of the visible controls of the
//                                              visible window whose title holds TITLE (a setup
//                                              names its pages differently) in UTF-8, one a
//                                              line: what a user reads on a setup page
//   windows_helfer.exe /klicke TITLE TEXT      clicks the button or box of that window whose
//                                              text is TEXT, its '&' marks left out
//   windows_helfer.exe /foto TITLE FILE.bmp    writes what the screen shows of the window whose
//                                              title holds TITLE to FILE.bmp, 24 bits a pixel
//   windows_helfer.exe /eltern PROGRAM         prints the file name of the process that started
//                                              the running PROGRAM (e.g. Taxelwert.exe), or "-"
//                                              when that process has ended
// The first two wait for the process and end with its exit code, so the test sees what a caller
// of that command sees; 125 and 126 stand for a fault of the helper itself.
#include <windows.h>

#include <shellapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr wchar_t Eintrag[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Taxelwert";

std::wstring ausDemEintrag(const wchar_t* wert) {
    DWORD groesse = 0;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, Eintrag, wert, RRF_RT_REG_SZ, nullptr, nullptr,
                     &groesse) != ERROR_SUCCESS)
        return {};
    std::wstring text(groesse / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_LOCAL_MACHINE, Eintrag, wert, RRF_RT_REG_SZ, nullptr, text.data(),
                     &groesse) != ERROR_SUCCESS)
        return {};
    text.resize(groesse / sizeof(wchar_t) - 1);
    return text;
}

int fuehreAus(std::wstring zeile) {
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION prozess{};
    if (!CreateProcessW(nullptr, zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                        &prozess)) {
        std::fprintf(stderr, "windows_helfer: CreateProcess failed with error %lu\n",
                     GetLastError());
        return 126;
    }
    WaitForSingleObject(prozess.hProcess, INFINITE);
    DWORD code = 126;
    GetExitCodeProcess(prozess.hProcess, &code);
    CloseHandle(prozess.hThread);
    CloseHandle(prozess.hProcess);
    return static_cast<int>(code);
}

int sperre(const wchar_t* datei) {
    HANDLE offen = CreateFileW(datei, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (offen == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "windows_helfer: cannot open the file, error %lu\n", GetLastError());
        return 126;
    }
    std::printf("gesperrt\n");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}

int schliesse(const wchar_t* titel) {
    HWND fenster = FindWindowW(nullptr, titel);
    if (!fenster) {
        std::fprintf(stderr, "windows_helfer: no such window\n");
        return 126;
    }
    PostMessageW(fenster, WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
}

std::string alsUtf8(const std::wstring& text) {
    std::string utf8(
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

// The text of a control as the user reads it: without the '&' that marks its access key.
std::wstring gelesen(HWND steuerelement) {
    std::wstring text(GetWindowTextLengthW(steuerelement) + 1, L'\0');
    text.resize(GetWindowTextW(steuerelement, text.data(), static_cast<int>(text.size())));
    std::wstring ohne;
    for (wchar_t zeichen : text)
        if (zeichen != L'&')
            ohne += zeichen;
    return ohne;
}

struct Suche {
    std::wstring text;
    bool teil = false; // the text may stand anywhere in the window's, as in a page's title
    HWND gefunden = nullptr;
};

BOOL CALLBACK druckeText(HWND steuerelement, LPARAM) {
    if (IsWindowVisible(steuerelement) && GetWindowTextLengthW(steuerelement) > 0)
        std::printf("%s\n", alsUtf8(gelesen(steuerelement)).c_str());
    return TRUE;
}

BOOL CALLBACK finde(HWND fenster, LPARAM suche) {
    auto* s = reinterpret_cast<Suche*>(suche);
    if (!IsWindowVisible(fenster))
        return TRUE;
    const std::wstring text = gelesen(fenster);
    if (s->teil ? text.find(s->text) == std::wstring::npos : text != s->text)
        return TRUE;
    s->gefunden = fenster;
    return FALSE;
}

HWND fensterMit(const wchar_t* titel) {
    Suche suche{titel, true};
    EnumWindows(finde, reinterpret_cast<LPARAM>(&suche));
    return suche.gefunden;
}

int texte(const wchar_t* titel) {
    HWND fenster = fensterMit(titel);
    if (!fenster) {
        std::fprintf(stderr, "windows_helfer: no such window\n");
        return 126;
    }
    EnumChildWindows(fenster, druckeText, 0);
    return 0;
}

int klicke(const wchar_t* titel, const wchar_t* text) {
    HWND fenster = fensterMit(titel);
    Suche suche{text};
    if (fenster)
        EnumChildWindows(fenster, finde, reinterpret_cast<LPARAM>(&suche));
    if (!suche.gefunden) {
        std::fprintf(stderr, "windows_helfer: no such window or control\n");
        return 126;
    }
    // A box changes its mark first. The page learns of the click as from the control itself,
    // posted rather than sent, so a click that ends the page does not wait for the next one;
    // BM_CLICK would need the window in the foreground.
    const auto stil = GetWindowLongW(suche.gefunden, GWL_STYLE) & BS_TYPEMASK;
    if (stil == BS_AUTOCHECKBOX || stil == BS_CHECKBOX) {
        const auto markiert = SendMessageW(suche.gefunden, BM_GETCHECK, 0, 0);
        SendMessageW(suche.gefunden, BM_SETCHECK,
                     markiert == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    }
    PostMessageW(GetParent(suche.gefunden), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(suche.gefunden), BN_CLICKED),
                 reinterpret_cast<LPARAM>(suche.gefunden));
    return 0;
}

int foto(const wchar_t* titel, const wchar_t* datei) {
    HWND fenster = fensterMit(titel);
    RECT rahmen{};
    if (!fenster || !GetWindowRect(fenster, &rahmen)) {
        std::fprintf(stderr, "windows_helfer: no such window\n");
        return 126;
    }
    const LONG breite = rahmen.right - rahmen.left;
    const LONG hoehe = rahmen.bottom - rahmen.top;
    HDC bildschirm = GetDC(nullptr);
    HDC speicher = CreateCompatibleDC(bildschirm);
    HBITMAP bild = CreateCompatibleBitmap(bildschirm, breite, hoehe);
    HGDIOBJ vorher = SelectObject(speicher, bild);
    BitBlt(speicher, 0, 0, breite, hoehe, bildschirm, rahmen.left, rahmen.top, SRCCOPY);
    SelectObject(speicher, vorher);
    BITMAPINFOHEADER kopf{};
    kopf.biSize = sizeof kopf;
    kopf.biWidth = breite;
    kopf.biHeight = hoehe;
    kopf.biPlanes = 1;
    kopf.biBitCount = 24;
    kopf.biCompression = BI_RGB;
    const DWORD zeile = (static_cast<DWORD>(breite) * 3 + 3) & ~3u;
    std::vector<char> punkte(static_cast<size_t>(zeile) * static_cast<size_t>(hoehe));
    GetDIBits(speicher, bild, 0, static_cast<UINT>(hoehe), punkte.data(),
              reinterpret_cast<BITMAPINFO*>(&kopf), DIB_RGB_COLORS);
    DeleteObject(bild);
    DeleteDC(speicher);
    ReleaseDC(nullptr, bildschirm);
    BITMAPFILEHEADER dateiKopf{};
    dateiKopf.bfType = 0x4D42;
    dateiKopf.bfOffBits = sizeof dateiKopf + sizeof kopf;
    dateiKopf.bfSize = dateiKopf.bfOffBits + static_cast<DWORD>(punkte.size());
    FILE* aus = _wfopen(datei, L"wb");
    if (!aus) {
        std::fprintf(stderr, "windows_helfer: cannot write the picture\n");
        return 126;
    }
    std::fwrite(&dateiKopf, sizeof dateiKopf, 1, aus);
    std::fwrite(&kopf, sizeof kopf, 1, aus);
    std::fwrite(punkte.data(), 1, punkte.size(), aus);
    return std::fclose(aus) == 0 ? 0 : 126;
}

// Every running process: its id, its parent's and its file name.
std::vector<PROCESSENTRY32W> prozesse() {
    std::vector<PROCESSENTRY32W> liste;
    HANDLE schnappschuss = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (schnappschuss == INVALID_HANDLE_VALUE)
        return liste;
    PROCESSENTRY32W eintrag{};
    eintrag.dwSize = sizeof eintrag;
    for (BOOL weiter = Process32FirstW(schnappschuss, &eintrag); weiter;
         weiter = Process32NextW(schnappschuss, &eintrag))
        liste.push_back(eintrag);
    CloseHandle(schnappschuss);
    return liste;
}

int eltern(const wchar_t* programm) {
    const auto liste = prozesse();
    for (const auto& kind : liste) {
        if (_wcsicmp(kind.szExeFile, programm) != 0)
            continue;
        for (const auto& prozess : liste)
            if (prozess.th32ProcessID == kind.th32ParentProcessID) {
                std::printf("%s\n", alsUtf8(prozess.szExeFile).c_str());
                return 0;
            }
        std::printf("-\n");
        return 0;
    }
    std::fprintf(stderr, "windows_helfer: no such process\n");
    return 126;
}

} // namespace

int main() {
    int anzahl = 0;
    wchar_t** argumente = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    if (argumente && anzahl == 4 && argumente[1] == std::wstring(L"/klicke"))
        return klicke(argumente[2], argumente[3]);
    if (argumente && anzahl == 4 && argumente[1] == std::wstring(L"/foto"))
        return foto(argumente[2], argumente[3]);
    if (!argumente || anzahl != 3) {
        std::fprintf(stderr, "usage: windows_helfer.exe /zeile LINE | /eintrag VALUE | "
                             "/sperren FILE | /schliessen TITLE | /texte TITLE | "
                             "/klicke TITLE TEXT | /foto TITLE FILE.bmp | /eltern PROGRAM\n");
        return 125;
    }
    const std::wstring art = argumente[1];
    if (art == L"/texte")
        return texte(argumente[2]);
    if (art == L"/sperren")
        return sperre(argumente[2]);
    if (art == L"/schliessen")
        return schliesse(argumente[2]);
    if (art == L"/eltern")
        return eltern(argumente[2]);
    const std::wstring zeile = art == L"/eintrag" ? ausDemEintrag(argumente[2]) : argumente[2];
    if (zeile.empty() || (art != L"/eintrag" && art != L"/zeile")) {
        std::fprintf(stderr, "windows_helfer: no command line\n");
        return 125;
    }
    return fuehreAus(zeile);
}
