; German setup of Taxelwert for 64-bit Windows. It installs for all users into Program Files,
; adds the Start-menu shortcut "Taxelwert" and an entry under Programs and Features, and runs
; silently with /S. makensis gets PROGRAMM (Taxelwert.exe), SYMBOL (the icon), VERSION,
; HERAUSGEBER (the publisher, as in the program's version block) and AUSGABE (the setup's file
; name) on its command line.
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh

!define ABMELDEN "Software\Microsoft\Windows\CurrentVersion\Uninstall\Taxelwert"

Name "Taxelwert ${VERSION}"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\Taxelwert"
BrandingText "Taxelwert ${VERSION}"

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "Taxelwert"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Einrichtung von Taxelwert"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "${HERAUSGEBER}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "${HERAUSGEBER}"

Function .onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File "/oname=Taxelwert.exe" "${PROGRAMM}"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"
    CreateShortcut "$SMPROGRAMS\Taxelwert.lnk" "$INSTDIR\Taxelwert.exe"

    WriteRegStr HKLM "${ABMELDEN}" "DisplayName" "Taxelwert"
    WriteRegStr HKLM "${ABMELDEN}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${ABMELDEN}" "Publisher" "${HERAUSGEBER}"
    WriteRegStr HKLM "${ABMELDEN}" "URLInfoAbout" "https://www.taxelwert.example/"
    WriteRegStr HKLM "${ABMELDEN}" "DisplayIcon" "$INSTDIR\Taxelwert.exe,0"
    WriteRegStr HKLM "${ABMELDEN}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${ABMELDEN}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    WriteRegStr HKLM "${ABMELDEN}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
    WriteRegDWORD HKLM "${ABMELDEN}" "NoModify" 1
    WriteRegDWORD HKLM "${ABMELDEN}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${ABMELDEN}" "EstimatedSize" $0
SectionEnd

; Only what the setup put there is removed: the folder itself only when it is empty, so an
; installation into a folder of other files never takes those along.
Section "Uninstall"
    Delete "$SMPROGRAMS\Taxelwert.lnk"
    Delete "$INSTDIR\Taxelwert.exe"
    Delete "$INSTDIR\Deinstallieren.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${ABMELDEN}"
SectionEnd
