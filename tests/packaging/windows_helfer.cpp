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
// The first two wait for the process and end with its exit code, so the test sees what a caller
// of that command sees; 125 and 126 stand for a fault of the helper itself.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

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

} // namespace

int main() {
    int anzahl = 0;
    wchar_t** argumente = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    if (!argumente || anzahl != 3) {
        std::fprintf(stderr, "usage: windows_helfer.exe /zeile LINE | /eintrag VALUE | "
                             "/sperren FILE | /schliessen TITLE\n");
        return 125;
    }
    const std::wstring art = argumente[1];
    if (art == L"/sperren")
        return sperre(argumente[2]);
    if (art == L"/schliessen")
        return schliesse(argumente[2]);
    const std::wstring zeile = art == L"/eintrag" ? ausDemEintrag(argumente[2]) : argumente[2];
    if (zeile.empty() || (art != L"/eintrag" && art != L"/zeile")) {
        std::fprintf(stderr, "windows_helfer: no command line\n");
        return 125;
    }
    return fuehreAus(zeile);
}
