; German setup of Taxelwert for 64-bit Windows. It installs for all users into Program Files, or
; where the installation is, adds the Start-menu shortcut "Taxelwert" and an entry under
; Programs and Features, and runs silently with /S. Its pages: welcome, the terms of use, the
; folder, progress, and the finish page that can start Taxelwert. makensis gets PROGRAMM
; (Taxelwert.exe), SYMBOL (the icon), BILD (the picture of the welcome and finish pages), WERTE
; (VERSION, APP_ID, HERAUSGEBER and COPYRIGHT as the build defines them, in UTF-8, which makensis
; would not take on its command line in every locale), LIZENZ (the terms as the terms window shows
; them, UTF-16LE) and AUSGABE (the setup's file name) on its command line.
;
; An update goes where the installation is: the welcome page says so and no folder is offered,
; and /D is not followed, so there stays one copy, one entry and one shortcut. Each uninstaller
; removes its own folder, and the entry and the shortcut only while they are its own.
;
; Neither the setup nor the uninstaller changes anything while Taxelwert runs, and the
; uninstaller never reports success with a file of the program left. Exit codes: 0 done,
; 1 cancelled by the user, 2 stopped because Taxelwert runs or a file cannot be removed.
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma
; The files keep no time of the build, so every build of one version gives the same setup.
SetDateSave off
; A file that cannot be written stops the setup rather than leave an old file behind.
AllowSkipFiles off

!include /CHARSET=UTF8 "${WERTE}"
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define ABMELDEN "Software\Microsoft\Windows\CurrentVersion\Uninstall\Taxelwert"
; Taxelwert holds a mutex of this name from its start until its last window closes (ui/main.cpp).
; "Global\" finds it in every session, so a run of another user counts too.
!define LAEUFT "Global\${APP_ID}"
!define DEINSTALLIEREN "Deinstallieren.exe"

Name "Taxelwert ${VERSION}"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\Taxelwert"
BrandingText "Taxelwert ${VERSION}"
; NSIS writes the space figures with a decimal point; the folder page shows its own (zeigeOrdner).
SpaceTexts none

; The installation that this setup updates: its folder, and its version as its entry names it.
Var Installiert
Var InstallierteVersion
Var Willkommen

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEFINISHPAGE_BITMAP "${BILD}"
!define EINLEITUNG "Dieser Assistent richtet den Taxelwert-Kalkulator ${VERSION} auf diesem \
    Computer ein: den Rechner für den Konditionsfaktor von Fischen.$\r$\n$\r$\n"
!define SCHLUSS "Taxelwert darf während der Einrichtung nicht laufen.$\r$\n$\r$\n\
    Klicken Sie auf Weiter, um fortzufahren."
!define MUI_WELCOMEPAGE_TEXT "$Willkommen"
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_TEXT "Nutzungsbedingungen, Haftung"
!define MUI_PAGE_HEADER_SUBTEXT "Bitte lesen Sie die Bedingungen, bevor Sie Taxelwert einrichten."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Wenn Sie mit diesen Bedingungen einverstanden sind, \
    klicken Sie auf Annehmen. Ohne Ihr Einverständnis dürfen Sie Taxelwert nicht benutzen."
!insertmacro MUI_PAGE_LICENSE "${LIZENZ}"
!define MUI_PAGE_CUSTOMFUNCTION_PRE ueberspringeOrdner
!define MUI_PAGE_CUSTOMFUNCTION_SHOW zeigeOrdner
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Taxelwert.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Taxelwert starten"
!insertmacro MUI_PAGE_FINISH
; NSIS's own label, "Wird entfernt aus:", does not fit its box.
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "Ordner:"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "Taxelwert"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Einrichtung von Taxelwert"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "${HERAUSGEBER}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "${COPYRIGHT}"
; The uninstaller carries the same block, so these name what both are part of.
VIAddVersionKey /LANG=${LANG_GERMAN} "InternalName" "Taxelwert-Einrichtung"
VIAddVersionKey /LANG=${LANG_GERMAN} "OriginalFilename" "Taxelwert-${VERSION}-setup.exe"

; Returns until Taxelwert no longer runs. Interactively the user closes it and retries, or
; cancels; a silent run cannot ask and stops at once. Either way nothing is changed yet.
!macro WarteBisTaxelwertEndet UN
Function ${UN}warteBisTaxelwertEndet
    nochmal:
    ; Access denied means the mutex exists too, held by a run of another user.
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${LAEUFT}") p.r0 ?e'
    Pop $1
    ${If} $0 P<> 0
        System::Call 'kernel32::CloseHandle(p r0)'
    ${ElseIf} $1 <> 5
        Return
    ${EndIf}
    ${If} ${Silent}
        SetErrorLevel 2
        Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Taxelwert läuft noch.$\r$\n$\r$\nBitte \
        schließen Sie alle Fenster von Taxelwert und klicken Sie dann auf Wiederholen." \
        IDRETRY nochmal
    SetErrorLevel 1
    Quit
FunctionEnd
!macroend
!insertmacro WarteBisTaxelwertEndet ""
!insertmacro WarteBisTaxelwertEndet "un."

; $0 without a trailing backslash, as NSIS hands over a folder to an uninstaller it copied away.
!macro OhneSchraegstrich UN
Function ${UN}ohneSchraegstrich
    StrCpy $1 $0 1 -1
    StrLen $2 $0
    ; "C:\" keeps its backslash: "C:" would be the current folder of drive C.
    ${If} $1 == "\"
    ${AndIf} $2 > 3
        StrCpy $0 $0 -1
    ${EndIf}
FunctionEnd
!macroend
!insertmacro OhneSchraegstrich ""
!insertmacro OhneSchraegstrich "un."

Function .onInit
    SetShellVarContext all
    SetRegView 64
    Call warteBisTaxelwertEndet
    ; An installation counts while its program is where its entry says.
    ReadRegStr $0 HKLM "${ABMELDEN}" "InstallLocation"
    Call ohneSchraegstrich
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\Taxelwert.exe"
        StrCpy $Installiert $0
        StrCpy $INSTDIR $0
        ReadRegStr $InstallierteVersion HKLM "${ABMELDEN}" "DisplayVersion"
        StrCpy $Willkommen "${EINLEITUNG}Taxelwert $InstallierteVersion ist in $Installiert \
            installiert und wird aktualisiert.$\r$\n$\r$\n${SCHLUSS}"
    ${Else}
        StrCpy $Willkommen "${EINLEITUNG}${SCHLUSS}"
    ${EndIf}
FunctionEnd

Function ueberspringeOrdner
    ${If} $Installiert != ""
        Abort
    ${EndIf}
FunctionEnd

; The space the program needs, as NSIS would say it but with a decimal comma: whole megabytes and
; the tenths, cut off as NSIS does.
Function zeigeOrdner
    SectionGetSize 0 $0
    IntOp $0 $0 * 10
    IntOp $0 $0 / 1024
    IntOp $1 $0 / 10
    IntOp $2 $0 % 10
    FindWindow $3 "#32770" "" $HWNDPARENT
    GetDlgItem $3 $3 1023
    SendMessage $3 ${WM_SETTEXT} 0 "STR:Benötigter Speicher: $1,$2 MB"
    ShowWindow $3 ${SW_SHOW}
FunctionEnd

Section
    ; Asked again: Taxelwert may have been started while the pages were shown.
    Call warteBisTaxelwertEndet
    SetOutPath "$INSTDIR"
    File "/oname=Taxelwert.exe" "${PROGRAMM}"
    WriteUninstaller "$INSTDIR\${DEINSTALLIEREN}"
    CreateShortcut "$SMPROGRAMS\Taxelwert.lnk" "$INSTDIR\Taxelwert.exe"

    WriteRegStr HKLM "${ABMELDEN}" "DisplayName" "Taxelwert"
    WriteRegStr HKLM "${ABMELDEN}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${ABMELDEN}" "Publisher" "${HERAUSGEBER}"
    WriteRegStr HKLM "${ABMELDEN}" "URLInfoAbout" "https://www.taxelwert.example/"
    WriteRegStr HKLM "${ABMELDEN}" "DisplayIcon" "$INSTDIR\Taxelwert.exe,0"
    WriteRegStr HKLM "${ABMELDEN}" "InstallLocation" "$INSTDIR"
    ; The uninstaller runs in its folder (_?=, which must come last and is not quoted), so the
    ; command's exit code is its own; copied away, as NSIS does without _?=, it would return 0 at
    ; once. It has a copy of itself remove it when it has ended.
    WriteRegStr HKLM "${ABMELDEN}" "UninstallString" \
        '"$INSTDIR\${DEINSTALLIEREN}" _?=$INSTDIR'
    WriteRegStr HKLM "${ABMELDEN}" "QuietUninstallString" \
        '"$INSTDIR\${DEINSTALLIEREN}" /S _?=$INSTDIR'
    WriteRegDWORD HKLM "${ABMELDEN}" "NoModify" 1
    WriteRegDWORD HKLM "${ABMELDEN}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${ABMELDEN}" "EstimatedSize" $0
SectionEnd

; Started as a copy in the temporary folder with /AUFRAEUMEN=process id by an uninstaller that
; ran in the installation folder: waits for that process to end, then removes the uninstaller and
; the folder if it is empty. The copy itself goes when Windows next starts.
Function un.raeumeAuf
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/AUFRAEUMEN=" $1
    ${If} ${Errors}
        Return
    ${EndIf}
    IntOp $1 $1 + 0
    System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i r1) p.r2'
    ${If} $2 P<> 0
        System::Call 'kernel32::WaitForSingleObject(p r2, i -1)'
        System::Call 'kernel32::CloseHandle(p r2)'
    ${EndIf}
    Delete "$INSTDIR\${DEINSTALLIEREN}"
    RMDir "$INSTDIR"
    Delete /REBOOTOK "$EXEPATH"
    SetErrorLevel 0
    Quit
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
    StrCpy $0 $INSTDIR
    Call un.ohneSchraegstrich
    StrCpy $INSTDIR $0
    Call un.raeumeAuf
    Call un.warteBisTaxelwertEndet
FunctionEnd

; Stops before anything is removed, naming the file $0 that cannot go.
!macro Bleibt DATEI
    StrCpy $0 "${DATEI}"
    DetailPrint "Nicht entfernt: $0"
    MessageBox MB_OK|MB_ICONSTOP "Die Datei „$0“ lässt sich nicht entfernen.$\r$\n$\r$\n\
        Taxelwert bleibt vollständig installiert. Schließen Sie, was die Datei benutzt, und \
        deinstallieren Sie Taxelwert dann noch einmal." /SD IDOK
    SetErrorLevel 2
    Abort "Taxelwert wurde nicht deinstalliert."
!macroend

; Only what the setup put there is removed, the program first: while it cannot be removed,
; nothing else is, so the installation stays whole and its entry can remove it later. The folder
; itself goes only when it is empty, so an installation into a folder of other files never takes
; those along.
Section "Uninstall"
    Call un.warteBisTaxelwertEndet
    Delete "$INSTDIR\Taxelwert.exe"
    ${If} ${FileExists} "$INSTDIR\Taxelwert.exe"
        !insertmacro Bleibt "$INSTDIR\Taxelwert.exe"
    ${EndIf}
    ; An uninstaller running in place cannot remove its own file; a copy does that after its end.
    ; How is no matter for the details the user may read.
    GetFullPathName $1 "$INSTDIR\${DEINSTALLIEREN}"
    ${If} $1 == $EXEPATH
        SetDetailsPrint none
        System::Call 'kernel32::GetCurrentProcessId() i.r2'
        GetTempFileName $3
        Rename "$3" "$3.exe"
        ClearErrors
        CopyFiles /SILENT "$EXEPATH" "$3.exe"
        ${IfNot} ${Errors}
            Exec '"$3.exe" /AUFRAEUMEN=$2 _?=$INSTDIR'
        ${EndIf}
        SetDetailsPrint both
        ${If} ${Errors}
            !insertmacro Bleibt "$INSTDIR\${DEINSTALLIEREN}"
        ${EndIf}
    ${Else}
        ; Started without _?=, NSIS runs a copy and ends the first process: it may take a moment.
        StrCpy $4 0
        ${Do}
            Delete "$INSTDIR\${DEINSTALLIEREN}"
            ${IfNot} ${FileExists} "$INSTDIR\${DEINSTALLIEREN}"
                ${ExitDo}
            ${EndIf}
            IntOp $4 $4 + 1
            ${If} $4 > 50
                !insertmacro Bleibt "$INSTDIR\${DEINSTALLIEREN}"
            ${EndIf}
            Sleep 100
        ${Loop}
        RMDir "$INSTDIR"
    ${EndIf}
    ; The entry and the shortcut belong to the installation the entry names; a copy elsewhere,
    ; moved or left behind, leaves them to it.
    ReadRegStr $0 HKLM "${ABMELDEN}" "InstallLocation"
    Call un.ohneSchraegstrich
    ${If} $0 == ""
    ${OrIf} $0 == $INSTDIR
        Delete "$SMPROGRAMS\Taxelwert.lnk"
        DeleteRegKey HKLM "${ABMELDEN}"
    ${EndIf}
SectionEnd
