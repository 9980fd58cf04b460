; Per-user installer for kalmur.exe: no administrator rights, one folder
; under the user's local application data, one Start-menu shortcut, one
; entry in Apps & features; the uninstaller takes all three away again.
; Installed over an earlier version, it replaces that one in its own folder
; under the same entry. Its pages speak Japanese on a Japanese Windows and
; English elsewhere.
;
; makensis -DPROGRAM=<kalmur.exe> -DVERSION=<x.y.z> -DOUTFILE=<setup.exe>
;          [-DINSTALLER_ICON=<.ico>] kalmur.nsi

!ifndef PROGRAM | VERSION | OUTFILE
  !error "PROGRAM, VERSION and OUTFILE must be defined"
!endif

; 64-bit: the program is 64-bit, and a 64-bit Wine alone runs only this stub.
Target amd64-unicode
Unicode true
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user
; The installed file gets the time it is installed at, not the build's:
; the installer holds no file time, and two builds give the same bytes.
SetDateSave off

; The product's name, its publisher and copyright: the same as kalmur.exe's.
!searchparse /file "${__FILEDIR__}/publisher.h" '#define KALMUR_PRODUCT "' PRODUCT '"'
!searchparse /file "${__FILEDIR__}/publisher.h" '#define KALMUR_PUBLISHER "' PUBLISHER '"'
!searchparse /file "${__FILEDIR__}/publisher.h" '#define KALMUR_COPYRIGHT "' COPYRIGHT '"'
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalmur"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; The exit code when the calculator still runs and the user (or /S) cancels.
!define EXIT_PROGRAM_RUNNING 2

!include MUI2.nsh
!include LogicLib.nsh

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; An upgrade goes where the installed version is, a folder the user chose included.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
!ifdef INSTALLER_ICON
  !define MUI_ICON "${INSTALLER_ICON}"
  !define MUI_UNICON "${INSTALLER_ICON}"
!endif

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} installer"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Japanese first, as in kalmur.exe's own version resource.
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"
!include /CHARSET=UTF8 "${__FILEDIR__}/messages.nsh"

; NSIS takes the language of the system's interface when it has it, and
; its first language, Japanese, when it does not, and tells .onInit only
; its choice: so the system is asked again, and English serves the
; systems in neither language better.
!define PRIMARY_LANGUAGE_MASK 0x3FF
!define PRIMARY_LANGUAGE_JAPANESE 0x11
!macro ENGLISH_UNLESS_JAPANESE
  System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
  IntOp $0 $0 & ${PRIMARY_LANGUAGE_MASK}
  ${If} $0 = ${PRIMARY_LANGUAGE_JAPANESE}
    StrCpy $LANGUAGE ${LANG_JAPANESE}
  ${Else}
    StrCpy $LANGUAGE ${LANG_ENGLISH}
  ${EndIf}
!macroend

; Windows (and Wine) refuses to open a program for writing while it runs,
; whichever version it is: so the installed kalmur.exe, and no other copy,
; tells whether the calculator runs. Checked before anything is changed, so
; that a cancel leaves the installed version whole.
!macro WAIT_UNTIL_CALCULATOR_CLOSED MESSAGE
  ${Do}
    ${IfNot} ${FileExists} "$INSTDIR\kalmur.exe"
      ${Break}
    ${EndIf}
    ClearErrors
    FileOpen $0 "$INSTDIR\kalmur.exe" a
    ${IfNot} ${Errors}
      FileClose $0
      ${Break}
    ${EndIf}
    ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${MESSAGE}" /SD IDCANCEL IDRETRY`
      SetErrorLevel ${EXIT_PROGRAM_RUNNING}
      Quit
    ${EndIf}
  ${Loop}
!macroend

; The shell folders ($SMPROGRAMS) are the user's own, not All Users'.
Function .onInit
  SetShellVarContext current
  !insertmacro ENGLISH_UNLESS_JAPANESE
FunctionEnd

Function un.onInit
  SetShellVarContext current
  !insertmacro ENGLISH_UNLESS_JAPANESE
FunctionEnd

Section "Kalmur"
  !insertmacro WAIT_UNTIL_CALCULATOR_CLOSED "$(CalculatorRunningInstall)"
  SetOutPath "$INSTDIR"
  File "/oname=kalmur.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut shows the program's own icon (MAINICON, the first in the file).
  CreateShortCut "${SHORTCUT}" "$INSTDIR\kalmur.exe" "" "$INSTDIR\kalmur.exe" 0 \
      SW_SHOWNORMAL "" "$(ShortcutDescription)"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kalmur.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there, by name: a folder chosen by the user
; may hold other files, so it is removed only when it is left empty.
Section "Uninstall"
  !insertmacro WAIT_UNTIL_CALCULATOR_CLOSED "$(CalculatorRunningUninstall)"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\kalmur.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
