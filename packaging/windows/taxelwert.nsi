; German setup of Taxelwert for 64-bit Windows. It installs for all users into Program Files, or
; where the installation is, adds the Start-menu shortcut "Taxelwert" and an entry under
; Programs and Features, and runs silently with /S. Its pages: welcome, the terms of use, the
; folder, progress, and the finish page that can start Taxelwert. makensis gets PROGRAMM
; (Taxelwert.exe), SYMBOL (the icon), BILD (the pictures of the welcome and finish pages as
; tools/make-icons.py --setup-bild writes them, without their endings), WERTE (VERSION, APP_ID,
; HERAUSGEBER and COPYRIGHT as the build defines them, in UTF-8, which makensis would not take on
; its command line in every locale), LIZENZ (the terms as the terms window shows them, UTF-16LE),
; AUSGABE (the setup's file name), and PYTHON and VERSIONSBLOCK (Python and
; packaging/windows/versionsblock.py, which gives the uninstaller its own version block) on its
; command line.
;
; An update goes where the installation is: the welcome page says so and no folder is offered,
; and /D is not followed, so there stays one copy, one entry and one shortcut. Each uninstaller
; removes its own folder, and the entry and the shortcut only while they are its own.
;
; Neither the setup nor the uninstaller changes anything while Taxelwert runs, and the
; uninstaller never reports success with a file of the program left. Exit codes: 0 done,
; 1 cancelled by the user on a page, 2 stopped because Taxelwert runs (the user cancelled at the
; question to close it, or a silent run) or a file cannot be removed.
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
!define MUI_WELCOMEFINISHPAGE_BITMAP "${BILD}-100.bmp"
!include "${BILD}.nsh"
!define EINLEITUNG "Dieser Assistent richtet den Taxelwert-Kalkulator ${VERSION} auf diesem \
    Computer ein: den Rechner für den Konditionsfaktor von Fischen.$\r$\n$\r$\n"
!define SCHLUSS "Taxelwert darf während der Einrichtung nicht laufen.$\r$\n$\r$\n\
    Klicken Sie auf Weiter, um fortzufahren."
!define MUI_WELCOMEPAGE_TEXT "$Willkommen"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW zeigeWillkommen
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
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Taxelwert starten"
!define MUI_FINISHPAGE_RUN_FUNCTION starteAlsBenutzer
!define MUI_PAGE_CUSTOMFUNCTION_SHOW zeigeFertig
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
VIAddVersionKey /LANG=${LANG_GERMAN} "InternalName" "Taxelwert-Einrichtung"
VIAddVersionKey /LANG=${LANG_GERMAN} "OriginalFilename" "Taxelwert-${VERSION}-setup.exe"
; The uninstaller is built from the setup's own program head and so carries this block; these
; strings of it name the uninstaller instead (the versions, the publisher and the copyright stay).
!uninstfinalize '"${PYTHON}" "${VERSIONSBLOCK}" "%1" \
    "FileDescription=Deinstallation von Taxelwert" "InternalName=Taxelwert-Deinstallation" \
    "OriginalFilename=${DEINSTALLIEREN}"' = 0

; Returns until Taxelwert no longer runs. Interactively the user closes it and retries, or
; cancels and is told that nothing was changed; a silent run cannot ask and stops at once. Either
; way nothing is changed yet, and the exit code is 2, as for any stop because Taxelwert runs.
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
    MessageBox MB_OK|MB_ICONINFORMATION "${ABGEBROCHEN}"
    SetErrorLevel 2
    Quit
FunctionEnd
!macroend
!define ABGEBROCHEN "Die Einrichtung wurde abgebrochen. Es wurde nichts geändert."
!insertmacro WarteBisTaxelwertEndet ""
!undef ABGEBROCHEN
!define ABGEBROCHEN "Die Deinstallation wurde abgebrochen. Es wurde nichts geändert: \
    Taxelwert bleibt vollständig installiert."
!insertmacro WarteBisTaxelwertEndet "un."
!undef ABGEBROCHEN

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

; Starts Taxelwert as the signed-in user rather than as a child of this setup, which runs with
; administrator rights a calculator never needs: the desktop's Explorer starts it, with its own
; token, through the Shell.Application object of the desktop's shell view (ShellWindows, the
; desktop's browser, its view, the view's automation object, its application: each interface
; from the one before, IShellDispatch2::ShellExecute at the end). Without an Explorer desktop it
; is not started at all, and the user is told where to find it.
!define CLSID_SHELLWINDOWS "{9BA05972-F6A8-11CF-A442-00A0C90A8F39}"
!define IID_ISHELLWINDOWS "{85CB6900-4D95-11CF-960C-0080C7F4EE85}"
!define IID_ISERVICEPROVIDER "{6D5140C1-7436-11CE-8034-00AA006009FA}"
!define SID_STOPLEVELBROWSER "{4C96BE40-915C-11CF-99D3-00AA004AE837}"
!define IID_ISHELLBROWSER "{000214E2-0000-0000-C000-000000000046}"
!define IID_IDISPATCH "{00020400-0000-0000-C000-000000000046}"
!define IID_ISHELLFOLDERVIEWDUAL "{E7A1AF80-4D96-11CF-960C-0080C7F4EE85}"
!define IID_ISHELLDISPATCH2 "{A4C6892C-3BA9-11D2-9DEA-00C04FB16162}"
; One step of that way, taken only while every step before it succeeded ($0 the HRESULT).
!macro ShellSchritt AUFRUF
    ${If} $0 = 0
        System::Call '${AUFRUF} i.r0'
    ${EndIf}
!macroend
!macro GibFrei SCHNITTSTELLE
    ${If} ${SCHNITTSTELLE} P<> 0
        System::Call '${SCHNITTSTELLE}->2()'
    ${EndIf}
!macroend
Function starteAlsBenutzer
    System::Store S
    System::Call 'ole32::CoInitialize(p 0) i.r9'
    ; The interfaces $R1 to $R9, released at the end where they were had.
    StrCpy $R1 0
    StrCpy $R2 0
    StrCpy $R3 0
    StrCpy $R4 0
    StrCpy $R5 0
    StrCpy $R6 0
    StrCpy $R7 0
    StrCpy $R8 0
    StrCpy $R9 0
    ; VARIANTs of 24 bytes: CSIDL_DESKTOP as VT_I4, an empty one, the folder as VT_BSTR and
    ; SW_SHOWNORMAL as VT_I4. A VARIANT passed by value goes as a pointer to it on x64.
    System::Call '*(i 3, i 0, l 0, l 0) p.r2'
    System::Call '*(l 0, l 0, l 0) p.r3'
    System::Call 'oleaut32::SysAllocString(w "$INSTDIR\Taxelwert.exe") p.r5'
    System::Call 'oleaut32::SysAllocString(w "$INSTDIR") p.r6'
    System::Call '*(i 8, i 0, p r6, l 0) p.r7'
    System::Call '*(i 3, i 0, i ${SW_SHOWNORMAL}, i 0, l 0) p.r8'
    StrCpy $0 0
    !insertmacro ShellSchritt 'ole32::CoCreateInstance(g "${CLSID_SHELLWINDOWS}", p 0, i 4, \
        g "${IID_ISHELLWINDOWS}", *p .R1)'
    ; IShellWindows::FindWindowSW(SWC_DESKTOP, SWFO_NEEDDISPATCH)
    !insertmacro ShellSchritt '$R1->15(p r2, p r3, i 8, *i .r4, i 1, *p .R2)'
    !insertmacro ShellSchritt '$R2->0(g "${IID_ISERVICEPROVIDER}", *p .R3)'
    ; IServiceProvider::QueryService
    !insertmacro ShellSchritt '$R3->3(g "${SID_STOPLEVELBROWSER}", g "${IID_ISHELLBROWSER}", *p .R4)'
    ; IShellBrowser::QueryActiveShellView
    !insertmacro ShellSchritt '$R4->15(*p .R5)'
    ; IShellView::GetItemObject(SVGIO_BACKGROUND)
    !insertmacro ShellSchritt '$R5->15(i 0, g "${IID_IDISPATCH}", *p .R6)'
    !insertmacro ShellSchritt '$R6->0(g "${IID_ISHELLFOLDERVIEWDUAL}", *p .R7)'
    ; IShellFolderViewDual::get_Application
    !insertmacro ShellSchritt '$R7->7(*p .R8)'
    !insertmacro ShellSchritt '$R8->0(g "${IID_ISHELLDISPATCH2}", *p .R9)'
    ; IShellDispatch2::ShellExecute(file, no arguments, the folder, the default verb, show)
    !insertmacro ShellSchritt '$R9->31(p r5, p r3, p r7, p r3, p r8)'
    StrCpy $1 $0
    !insertmacro GibFrei $R9
    !insertmacro GibFrei $R8
    !insertmacro GibFrei $R7
    !insertmacro GibFrei $R6
    !insertmacro GibFrei $R5
    !insertmacro GibFrei $R4
    !insertmacro GibFrei $R3
    !insertmacro GibFrei $R2
    !insertmacro GibFrei $R1
    System::Call 'oleaut32::SysFreeString(p r5)'
    System::Call 'oleaut32::SysFreeString(p r6)'
    System::Free $2
    System::Free $3
    System::Free $7
    System::Free $8
    ${If} $9 >= 0
        System::Call 'ole32::CoUninitialize()'
    ${EndIf}
    ${If} $1 <> 0
        MessageBox MB_OK|MB_ICONINFORMATION "Taxelwert ließ sich von hier aus nicht starten. \
            Sie finden es im Startmenü unter „Taxelwert“." /SD IDOK
    ${EndIf}
    System::Store L
FunctionEnd

; The picture of the welcome and finish pages drawn for the scale the page is shown at, the one
; nearest the height of its box (314 pixels at 100 %), shown as it is and centred in the box, with
; the picture's own colour around it. MUI2 would stretch one picture to the box, whose size
; Windows works out from the dialog font, so the ring would come out oval, and soft when larger.
; BOX is the picture's control, BITMAP MUI2's variable with its picture, which MUI2 frees.
!macro ZeigeBild BOX BITMAP
    Push ${BOX}
    Call zeigeBild
    Pop ${BITMAP}
!macroend
Function zeigeWillkommen
    !insertmacro ZeigeBild $mui.WelcomePage.Image $mui.WelcomePage.Image.Bitmap
FunctionEnd
Function zeigeFertig
    !insertmacro ZeigeBild $mui.FinishPage.Image $mui.FinishPage.Image.Bitmap
FunctionEnd
Function zeigeBild
    Exch $0
    Push $1
    Push $2
    System::Call '*(i, i, i, i) p.r1'
    System::Call 'user32::GetClientRect(p r0, p r1)'
    System::Call '*$1(i, i, i, i .r2)'
    System::Free $1
    IntOp $2 $2 * 100
    IntOp $2 $2 / 314
    StrCpy $1 "$PLUGINSDIR\modern-wizard.bmp"
    ${If} $2 >= 188
        File "/oname=$PLUGINSDIR\bild.bmp" "${BILD}-200.bmp"
    ${ElseIf} $2 >= 163
        File "/oname=$PLUGINSDIR\bild.bmp" "${BILD}-175.bmp"
    ${ElseIf} $2 >= 138
        File "/oname=$PLUGINSDIR\bild.bmp" "${BILD}-150.bmp"
    ${ElseIf} $2 >= 113
        File "/oname=$PLUGINSDIR\bild.bmp" "${BILD}-125.bmp"
    ${EndIf}
    ${If} $2 >= 113
        StrCpy $1 "$PLUGINSDIR\bild.bmp"
    ${EndIf}
    ; Centred, the box keeps its size, and shows its background colour where the picture does
    ; not reach, and clips it where it is larger.
    ${NSD_AddStyle} $0 ${SS_CENTERIMAGE}
    SetCtlColors $0 "" "${BILDFARBE}"
    System::Call 'user32::LoadImageW(p 0, w r1, i ${IMAGE_BITMAP}, i 0, i 0, \
        i ${LR_LOADFROMFILE}) p.r1'
    SendMessage $0 ${STM_SETIMAGE} ${IMAGE_BITMAP} $1 $2
    System::Call 'gdi32::DeleteObject(p r2)'
    StrCpy $0 $1
    Pop $2
    Pop $1
    Exch $0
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
